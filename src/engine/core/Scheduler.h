#pragma once

#include <functional>

namespace engine {

// Drives every node's actions, per-frame update and timers, and runs posted functions.
class Scheduler {
public:
    // Slows updates, timers, actions and skeletons alike.
    void setTimeScale(float scale);
    float timeScale() const;

    // Runs on the main thread after this frame's timers; one posted by a posted function runs next frame. Safe from
    // any thread.
    void post(std::function<void()> function);
};

} // namespace engine
