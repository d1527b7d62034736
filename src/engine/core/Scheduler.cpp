/*
 * Keeps a list of tasks for each kind, and for listeners one for each event. advance() runs
 * actions, then updates, then timers, and sweeps the lists only afterwards. A task ends when its
 * owner becomes null, so a callback can end any task while a list is being walked. Posted
 * functions wait in a queue apart, the one part guarded by a mutex; the lists themselves must stay
 * on one thread.
 */
#include "engine/core/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr double kDueTolerance = 1e-5; // sixty frames of 1/60 s in single precision must make a second

// Climbs until it meets `root` or runs out of parents; a node counts as within itself.
bool isWithin(const Node* node, const Node* root) {
    while (node && node != root)
        node = node->parent();
    return node != nullptr;
}

// By index, since a callback may add tasks; those wait for the next pass.
template <class Call>
void forEachActive(const std::vector<std::shared_ptr<Task>>& tasks, const Node* only, Call call) {
    for (size_t i = 0, count = tasks.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        if (Task& task = *tasks[i]; task.owner && task.owner->isActive() && (!only || isWithin(task.owner, only)))
            call(task);
}

// Closures die only once the list is whole again: their captures' destructors may reach the scheduler.
void dropEnded(std::vector<std::shared_ptr<Task>>& tasks) {
    // Moving a task out leaves a null pointer behind for erase() to remove. The ended tasks are
    // released when this vector goes, on return.
    std::vector<std::shared_ptr<Task>> ended;
    for (std::shared_ptr<Task>& task : tasks)
        if (!task->owner)
            ended.push_back(std::move(task));
    if (!ended.empty())
        std::erase(tasks, nullptr);
}

} // namespace

void Scheduler::add(std::shared_ptr<Task> task) {
    // A timer added by an action or update is reached by the timer pass of the same frame; this
    // makes it sit that one out, so the dt already under way does not count towards its age.
    task->firstFrame = frame_ + 1;
    switch (task->kind) {
    case Task::Kind::Action: return actions_.push_back(std::move(task));
    case Task::Kind::Update: return updates_.push_back(std::move(task));
    case Task::Kind::Timer: return timers_.push_back(std::move(task));
    case Task::Kind::Listener: return listeners_[task->key].push_back(task);
    }
}

void Scheduler::advance(float dt, const Node* only) {
    ++frame_;
    if (!only)
        dt *= timeScale_;
    forEachActive(actions_, only, [&](Task& task) {
        // A negative result means that the action is still running.
        if (task.action->advance(*task.owner, dt) >= 0)
            task.owner = nullptr;
    });
    forEachActive(updates_, only, [&](Task& task) { task.owner->update(dt); });
    forEachActive(timers_, only, [&](Task& task) { advanceTimer(task, dt); });

    for (Tasks* tasks : {&actions_, &updates_, &timers_})
        dropEnded(*tasks);
    for (auto& entry : listeners_)
        dropEnded(entry.second);
}

void Scheduler::advanceTimer(Task& timer, float dt) const {
    if (frame_ < timer.firstFrame)
        return;
    timer.age += dt;
    if (timer.age + kDueTolerance < timer.due)
        return;
    // Moves on from the due time, not from the age, so lateness does not pile up: due at 1 with an
    // interval of 1 and run at 1.03, it is next due at 2. It runs at most once a frame, so runs
    // that were missed follow one by one in later frames.
    timer.due += timer.interval;
    if (timer.runsLeft != Task::kForever && --timer.runsLeft == 0)
        timer.owner = nullptr;
    // Gets the length of this frame, not the time since the last run. The closure survives even
    // the last run, since the task stays listed until the sweep.
    timer.onTimer(dt);
}

void Scheduler::post(std::function<void()> function) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(function));
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(postedMutex_);
        // Taken out under the lock but run without it: a function that posts would otherwise lock
        // the mutex a second time, and would add to the list being walked.
        due.swap(posted_);
    }
    for (const auto& function : due)
        function();
}

void Scheduler::emit(std::string_view event, void* payload) {
    // Looked up without creating an entry, so an event that nobody listens to costs only the
    // search.
    if (const auto found = listeners_.find(event); found != listeners_.end())
        forEachActive(found->second, nullptr, [&](Task& listener) { listener.onEvent(payload); });
}

} // namespace engine
