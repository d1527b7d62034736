#pragma once

#include "engine/input/InputEvents.h"
#include "engine/scene/Node.h"

#include <array>
#include <map>
#include <optional>
#include <set>

namespace engine {

// The host queues input here; the next step delivers it. Positions are in design points.
class Input {
public:
    void touch(const Touch& touch);
    void key(Key key, bool isDown); // a key that is down already is dropped
    void wheel(Vec2 position, float notchesUp);
    void releaseAll(); // cancels every finger and releases every key

    // Whether the game obeys the keys meant for its developers. A player's window turns them off.
    void setDeveloperKeys(bool enabled) { hasDeveloperKeys_ = enabled; }
    bool hasDeveloperKeys() const { return hasDeveloperKeys_; }

    // For the runtime. The overlay is asked first; the scene is null while it is held.
    void deliver(Node& overlay, Node* scene);

private:
    using Roots = std::array<Node*, 2>;

    void deliverTouch(Roots roots, const Touch& touch);

    std::vector<std::function<void(Roots)>> queue_;
    std::map<int, Weak<Node>> claims_; // by finger
    std::map<int, Vec2> fingersDown_;
    std::set<Key> keysDown_;
    bool hasDeveloperKeys_ = true;
};

// "Left", "S", "1", "Escape", "Return": the names a keyboard's keys go by.
std::optional<Key> keyFromName(std::string_view name);

} // namespace engine
