#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    TouchPhase phase;
    int finger;
    Vec2 position; // in world coordinates

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// Returning true from Began claims the finger: nothing behind sees it, and the rest of that touch comes here.
using TouchHandler = std::function<bool(const Touch&)>;

enum class Key { Back, Left, Right, Up, Down, Space, Enter, Digit1, Digit2, Digit3, Digit4, A, D, N, R, S, W, Z };

struct KeyEvent {
    Key key;
    bool isDown;
};

// Returning true stops the event.
using KeyHandler = std::function<bool(const KeyEvent&)>;

} // namespace engine
