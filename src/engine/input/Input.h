#pragma once

#include "engine/input/InputEvents.h"

#include <optional>
#include <string_view>

namespace engine {

// The host queues input here; the next step delivers it. Positions are in design points.
class Input {
public:
    void touch(const Touch& touch);
    void key(Key key, bool isDown); // a key that is down already is dropped
    void wheel(Vec2 position, float notchesUp);
    void releaseAll(); // cancels every finger and releases every key
};

// "Left", "S", "1", "Escape", "Return": the names a keyboard's keys go by.
std::optional<Key> keyFromName(std::string_view name);

} // namespace engine
