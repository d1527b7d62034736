#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <string>

namespace engine {

// Something a node has asked to have called. The node and the scheduler share it, so a callback that cancels itself
// or removes its node still has a closure to return into.
struct Task {
    enum class Kind { Action, Update, Timer, Listener };
    static constexpr int kForever = -1;

    Kind kind;
    std::string key;       // a timer's key or a listener's event
    Node* owner = nullptr; // null once the task has ended

    Action action;
    int tag = -1;

    std::function<void(float dt)> onTimer;
    double age = 0, due = 0, interval = 0;
    int runsLeft = kForever;
    long firstFrame = 0;

    std::function<void(void* payload)> onEvent;
};

} // namespace engine
