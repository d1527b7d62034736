#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/Handles.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;

// One element of the scene tree: a transform, children, and the timers, actions and listeners that live and die with
// it. Any callback may remove its own node or replace the whole screen: a removed node is kept until the frame ends.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Run by make() once the node is fully constructed and owned, so it may call virtuals and take Weak handles.
    virtual bool init() { return true; }

    // Tree. Equal z keeps insertion order; negative z draws behind the parent. Adding null adds nothing.
    template <class T>
    T* add(Ref<T> child, int z = 0) {
        T* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    // Exits the subtree and ends its timers and actions for good.
    void removeFromParent();
    void removeAllChildren();
    bool isRemoved() const;
    Node* parent() const;
    const std::vector<Ref<Node>>& children() const; // in drawing order
    Node* childWithTag(int tag) const;
    // A direct child of that name and type, or null.
    template <class T = Node>
    T* child(std::string_view name) const {
        return dynamic_cast<T*>(childNamed(name));
    }
    // The same at any depth: direct children first, then each child's subtree in turn. Hidden nodes count.
    template <class T = Node>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(descendantNamed(name));
    }

    const std::string& name() const;
    void setName(std::string name);
    int tag() const; // -1 until set
    void setTag(int tag);
    int z() const;
    void setZ(int z);

    // Placement. Children are placed from the parent's bottom-left corner.
    Vec2 position() const;
    float x() const;
    float y() const;
    void setPosition(Vec2 position);
    void setX(float x);
    void setY(float y);
    Vec2 anchor() const;
    void setAnchor(Vec2 anchor);
    Size size() const;
    virtual void setSize(Size size);
    float scaleX() const;
    float scaleY() const;
    void setScale(float scale);
    void setScale(float x, float y);
    void setScaleX(float scale);
    void setScaleY(float scale);
    float rotation() const;
    void setRotation(float degreesClockwise);
    float skewY() const;
    void setSkewY(float degrees); // 180 mirrors the subtree, exactly

    Transform toParent() const;
    Transform toWorld() const;
    Rect bounds() const; // in the parent's coordinates
    Rect worldBounds() const;

    // Look. Colour and opacity do not reach the children.
    bool isVisible() const;
    void setVisible(bool visible);
    bool isShown() const;       // this node and all its ancestors are visible
    Color color() const;        // its alpha is the opacity
    void setColor(Color color); // leaves the opacity alone
    uint8_t opacity() const;
    void setOpacity(uint8_t opacity);

    // Enter and exit are recursive and safe to repeat. An exited node is still drawn, but its timers, actions,
    // animation and listeners wait.
    void enter();
    void exit();
    bool isRunning() const;
    // Holds this node's own timers, actions, update and listeners, not its children's. Entering resumes it.
    void pause();
    void resume();
    bool isPaused() const;

    // Called once a frame while updates are enabled, hidden or not.
    virtual void update(float /*dt*/) {}
    void setUpdating(bool updating);

    // Timers. Using a key again replaces its callback and restarts it; a delay of 0 means the next frame.
    void after(std::string key, float delay, std::function<void()> callback);
    void every(std::string key, float interval, std::function<void()> callback);
    void repeat(std::string key, float firstDelay, float interval, int times, std::function<void()> callback);
    void everyFrame(std::string key, std::function<void(float dt)> callback);
    void cancel(std::string_view key);
    bool hasTimer(std::string_view key) const;

    // Actions run in the order they were started; see engine/actions/Actions.h.
    void run(Action action, int tag = -1);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;

    // Listeners. Touches and keys go in reverse drawing order.
    void listen(std::string event, std::function<void(void* payload)> listener);
    void setTouchHandler(TouchHandler handler);
    void setKeyHandler(KeyHandler handler);

    // Draws this node and its children; `parentToWorld` is the parent's toWorld().
    virtual void drawTree(Canvas& canvas, const Transform& parentToWorld);

protected:
    virtual void onEnter() {} // after the children have entered
    virtual void onExit() {}
    virtual void onRemoved() {} // this node or an ancestor was taken off its parent
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) {}

private:
    void adopt(Ref<Node> child, int z);
    Node* childNamed(std::string_view name) const;
    Node* descendantNamed(std::string_view name) const;
};

} // namespace engine
