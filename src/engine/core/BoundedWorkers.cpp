/*
 * Runs queued jobs on a fixed set of threads, starting the front one only when its share fits the
 * budget. add() queues a job under the mutex and wakes the threads; the thread that takes it adds
 * its share to `held` and passes it on as a Share, whose release subtracts it and wakes them
 * again. The queue, the count and the condition live in one State that the owner, the threads and
 * the Shares use together.
 */
#include "engine/core/BoundedWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

struct BoundedWorkers::State {
    struct Job {
        size_t share;
        std::function<void(Share)> run;
    };

    const size_t budget;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    size_t held = 0;

    explicit State(size_t budget) : budget(budget) {}

    // Only the front job is looked at, so a small one never overtakes a large one. With a budget
    // of 100 and 60 held, a share of 40 starts and one of 41 waits; with nothing held, even 500
    // starts.
    bool canStartNext() const { return !jobs.empty() && (held == 0 || held + jobs.front().share <= budget); }
};

struct BoundedWorkers::Threads {
    std::vector<std::jthread> all;
};

BoundedWorkers::Share::Share(Share&& other) noexcept
    : state_(std::move(other.state_)), amount_(std::exchange(other.amount_, 0)) {}

BoundedWorkers::Share& BoundedWorkers::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        release();
        state_ = std::move(other.state_);
        amount_ = std::exchange(other.amount_, 0);
    }
    return *this;
}

BoundedWorkers::Share::~Share() {
    release();
}

void BoundedWorkers::Share::release() {
    if (!state_)
        return;
    {
        const std::lock_guard lock(state_->mutex);
        state_->held -= amount_;
    }
    state_->changed.notify_all();
    // A Share without a state has nothing to give back, so a second release does nothing and the
    // amount is never subtracted twice.
    state_ = nullptr;
    amount_ = 0;
}

BoundedWorkers::BoundedWorkers(unsigned threads, size_t budget)
    : state_(std::make_shared<State>(budget)), threads_(std::make_unique<Threads>()) {
    // At least one thread is made, or a count of 0 would leave the jobs lying in the queue.
    for (unsigned i = 0; i < std::max(threads, 1u); ++i)
        threads_->all.emplace_back([this](const std::stop_token& stop) {
            State& state = *state_;
            std::unique_lock lock(state.mutex);
            while (state.changed.wait(lock, stop, [&] { return state.canStartNext(); })) {
                State::Job job = std::move(state.jobs.front());
                state.jobs.pop_front();
                state.held += job.share;
                // The job runs unlocked: other threads can take jobs meanwhile, and the job may
                // drop its Share, which locks this same mutex.
                lock.unlock();
                job.run(Share(state_, job.share));
                lock.lock();
            }
        });
}

BoundedWorkers::~BoundedWorkers() {
    for (std::jthread& thread : threads_->all)
        thread.request_stop();
    // Destroying a jthread joins it, so this waits for the jobs still running.
    threads_.reset();
}

void BoundedWorkers::add(size_t share, std::function<void(Share)> job) {
    {
        const std::lock_guard lock(state_->mutex);
        state_->jobs.push_back({share, std::move(job)});
    }
    state_->changed.notify_all();
}

} // namespace engine
