#pragma once

#include "engine/core/Task.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {

// Drives every node's actions, per-frame update and timers, and runs posted functions.
class Scheduler {
public:
    // Slows updates, timers, actions and skeletons alike.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // Runs on the main thread after this frame's timers; one posted by a posted function runs next frame. Safe from
    // any thread.
    void post(std::function<void()> function);

    void add(std::shared_ptr<Task> task);
    // With `only` set, just that node and its descendants advance, at full speed.
    void advance(float dt, const Node* only);
    void runPosted();
    void emit(std::string_view event, void* payload);

private:
    using Tasks = std::vector<std::shared_ptr<Task>>;

    void advanceTimer(Task& timer, float dt) const;

    Tasks actions_, updates_, timers_;
    std::map<std::string, Tasks, std::less<>> listeners_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    float timeScale_ = 1;
    long frame_ = 0;
};

} // namespace engine
