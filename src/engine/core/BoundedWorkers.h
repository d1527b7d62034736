#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

// A few threads that run jobs in the order they were added, where each job takes a share of a budget (of memory,
// say) that it holds for as long as its result does. A job waits until its share fits beside those still held; one
// larger than the whole budget runs once no share is held. Jobs not begun at destruction are dropped.
class BoundedWorkers {
    struct State;

public:
    // Held by a job's result; giving it up lets the next jobs start.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

    private:
        friend class BoundedWorkers;
        Share(std::shared_ptr<State> state, size_t amount) : state_(std::move(state)), amount_(amount) {}
        void release();

        std::shared_ptr<State> state_;
        size_t amount_ = 0;
    };

    BoundedWorkers(unsigned threads, size_t budget);
    ~BoundedWorkers();
    BoundedWorkers(const BoundedWorkers&) = delete;
    BoundedWorkers& operator=(const BoundedWorkers&) = delete;

    void add(size_t share, std::function<void(Share)> job);

private:
    std::shared_ptr<State> state_; // outlives the workers for the shares still held
    struct Threads;
    std::unique_ptr<Threads> threads_;
};

} // namespace engine
