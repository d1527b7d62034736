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
struct Task;

// One element of the scene tree: a transform, children, and the timers, actions and listeners that live and die with
// it. Any callback may remove its own node or replace the whole screen: a removed node is kept until the frame ends.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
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
    bool isRemoved() const { return isRemoved_; }
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; } // in drawing order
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

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; } // -1 until set
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);

    // Placement. Children are placed from the parent's bottom-left corner.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float skewY() const { return skewY_; }
    void setSkewY(float degrees) { skewY_ = degrees; } // 180 mirrors the subtree, exactly

    Transform toParent() const;
    Transform toWorld() const;
    Rect bounds() const; // in the parent's coordinates
    Rect worldBounds() const;

    // Look. Colour and opacity do not reach the children.
    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    bool isShown() const;                                              // this node and all its ancestors are visible
    Color color() const { return color_; }                             // its alpha is the opacity
    void setColor(Color color) { color_ = color.withAlpha(color_.a); } // leaves the opacity alone
    uint8_t opacity() const { return color_.a; }
    void setOpacity(uint8_t opacity) { color_.a = opacity; }

    // Enter and exit are recursive and safe to repeat. An exited node is still drawn, but its timers, actions,
    // animation and listeners wait.
    void enter();
    void exit();
    bool isRunning() const { return isRunning_; }
    // Holds this node's own timers, actions, update and listeners, not its children's.
    void pause() { isPaused_ = true; }
    void resume() { isPaused_ = false; }
    bool isPaused() const { return isPaused_; }

    bool isActive() const { return isRunning_ && !isPaused_; }

    // Called once a frame while updates are enabled, hidden or not.
    virtual void update(float /*dt*/) {}
    void setUpdating(bool updating);

    // Timers. Using a key again replaces its callback and restarts it; a delay of 0 means the next frame.
    void after(std::string key, float delay, std::function<void()> callback);
    void every(std::string key, float interval, std::function<void()> callback);
    void repeat(std::string key, float firstDelay, float interval, int times, std::function<void()> callback);
    void everyFrame(std::string key, std::function<void(float dt)> callback);
    void cancel(std::string_view key);

    // Actions run in the order they were started; see engine/actions/Actions.h.
    void run(Action action, int tag = -1);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const;

    // Listeners. Touches and keys go in reverse drawing order.
    void listen(std::string event, std::function<void(void* payload)> listener);
    void setTouchHandler(TouchHandler handler) { touchHandler_ = std::move(handler); }
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    // For Input. A node that does not admit a touch keeps it from its descendants too.
    virtual bool admitsTouchAt(Vec2 /*world*/) const { return isVisible_; }
    virtual bool handleTouch(const Touch& touch);
    virtual bool handleWheel(Vec2 /*world*/, float /*notchesUp*/) { return touchHandler_ != nullptr; }
    bool handleKey(const KeyEvent& event);

    // Draws this node and its children; `parentToWorld` is the parent's toWorld().
    virtual void drawTree(Canvas& canvas, const Transform& parentToWorld);

protected:
    virtual void onEnter() {} // after the children have entered
    virtual void onExit() {}
    virtual void onRemoved() {} // this node or an ancestor was taken off its parent
    virtual void onChildAdded() {}
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWorld*/) {}

private:
    void adopt(const Ref<Node>& child, int z);
    Node* childNamed(std::string_view name) const;
    Node* descendantNamed(std::string_view name) const;
    void markRemoved(bool removed);
    Task& addTask(std::shared_ptr<Task> task);
    void endTasks(const std::function<bool(const Task&)>& matches);
    void addTimer(std::string key, float firstDelay, float interval, int times, std::function<void(float)> callback);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<Task>> tasks_;
    TouchHandler touchHandler_;
    KeyHandler keyHandler_;
    std::string name_;
    Vec2 position_, anchor_, scale_{1, 1};
    Size size_;
    float rotation_ = 0, skewY_ = 0;
    Color color_;
    int tag_ = -1, z_ = 0;
    bool isVisible_ = true, isRunning_ = false, isPaused_ = false, isRemoved_ = false;
};

} // namespace engine
