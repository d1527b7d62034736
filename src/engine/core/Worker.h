#pragma once

#include <functional>
#include <memory>

namespace engine {

// One thread that runs jobs in order. It starts with the first job; jobs not begun at destruction are dropped.
class Worker {
public:
    Worker();
    ~Worker();

    void add(std::function<void()> job);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
