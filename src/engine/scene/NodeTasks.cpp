/*
 * Keeps a node's scheduled work as shared Task records: its update, keyed timers, tagged actions
 * and event listeners. addTask hands a record to the runtime's scheduler and keeps it in tasks_ as
 * well. Ending a task clears its owner instead of removing it, and a later addTask sweeps the
 * ended records out of tasks_.
 */
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

using Kind = Task::Kind;

std::shared_ptr<Task> newTask(Kind kind, std::string key = {}) {
    return std::make_shared<Task>(Task{kind, std::move(key)});
}

std::function<void(float)> ignoringTime(std::function<void()> callback) {
    return [callback = std::move(callback)](float) { callback(); };
}

} // namespace

Task& Node::addTask(std::shared_ptr<Task> task) {
    // Ended records are erased here and not in endTasks, so tasks_ can hold some with a null owner
    // in between. That is why hasActions tests owner as well as kind.
    std::erase_if(tasks_, [](const auto& held) { return !held->owner; });
    task->owner = this;
    runtime().scheduler().add(task);
    return *tasks_.emplace_back(std::move(task));
}

void Node::endTasks(const std::function<bool(const Task&)>& matches) {
    for (const auto& task : tasks_)
        if (matches(*task))
            task->owner = nullptr;
}

void Node::setUpdating(bool updating) {
    // Ending the old task first means that a repeated setUpdating(true) leaves one live update
    // task, not two.
    endTasks([](const Task& task) { return task.kind == Kind::Update; });
    if (updating)
        addTask(newTask(Kind::Update));
}

void Node::addTimer(std::string key, float firstDelay, float interval, int times, std::function<void(float)> callback) {
    // A key names at most one live timer on a node. The cancel has to come before the add, or it
    // would end the new timer too, and before key is moved from.
    cancel(key);
    Task& timer = addTask(newTask(Kind::Timer, std::move(key)));
    timer.due = firstDelay;
    timer.interval = interval;
    timer.runsLeft = times;
    timer.onTimer = std::move(callback);
}

void Node::after(std::string key, float delay, std::function<void()> callback) {
    repeat(std::move(key), delay, 0, 1, std::move(callback));
}

void Node::every(std::string key, float interval, std::function<void()> callback) {
    // The interval also serves as the first delay, so the first call comes one interval from now
    // and not at once.
    repeat(std::move(key), interval, interval, Task::kForever, std::move(callback));
}

void Node::repeat(std::string key, float firstDelay, float interval, int times, std::function<void()> callback) {
    addTimer(std::move(key), firstDelay, interval, times, ignoringTime(std::move(callback)));
}

void Node::everyFrame(std::string key, std::function<void(float dt)> callback) {
    addTimer(std::move(key), 0, 0, Task::kForever, std::move(callback));
}

void Node::cancel(std::string_view key) {
    endTasks([&](const Task& task) { return task.kind == Kind::Timer && task.key == key; });
}

void Node::run(Action action, int tag) {
    Task& task = addTask(newTask(Kind::Action));
    task.action = std::move(action);
    task.tag = tag;
    // Started only once it is stored, so that whatever start changes is changed in the task's own
    // action.
    task.action->start(*this);
}

void Node::stopAction(int tag) {
    endTasks([&](const Task& task) { return task.kind == Kind::Action && task.tag == tag; });
}

void Node::stopAllActions() {
    endTasks([](const Task& task) { return task.kind == Kind::Action; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_, [](const auto& task) { return task->owner && task->kind == Kind::Action; });
}

void Node::listen(std::string event, std::function<void(void* payload)> listener) {
    addTask(newTask(Kind::Listener, std::move(event))).onEvent = std::move(listener);
}

} // namespace engine
