/*
 * Runs queued jobs one at a time on a background thread, with one mutex guarding the queue and the
 * thread's start.
 */
#include "engine/core/Worker.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace engine {

struct Worker::State {
    std::mutex mutex;
    std::condition_variable_any hasJob;
    std::deque<std::function<void()>> jobs;
    // Last member, so destroyed first: its destructor requests the stop and joins while the mutex
    // and queue still exist.
    std::jthread thread;

    void run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // wait() also returns true on a stop if jobs remain, hence the second test.
        while (hasJob.wait(lock, stop, [&] { return !jobs.empty(); }) && !stop.stop_requested()) {
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }
};

Worker::Worker() : state_(std::make_unique<State>()) {}
Worker::~Worker() = default;

void Worker::add(std::function<void()> job) {
    const std::lock_guard lock(state_->mutex);
    state_->jobs.push_back(std::move(job));
    if (!state_->thread.joinable())
        state_->thread = std::jthread([state = state_.get()](const std::stop_token& stop) { state->run(stop); });
    state_->hasJob.notify_one();
}

} // namespace engine
