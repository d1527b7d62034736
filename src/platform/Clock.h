#pragma once

#include <ctime>

namespace platform {

// The wall clock, which a test can replace.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::time_t now() const = 0;
};

} // namespace platform
