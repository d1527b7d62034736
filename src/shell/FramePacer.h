#pragma once

#include <chrono>

namespace shell {

// Caps the frame rate, whether the display's vertical sync is faster, equal or absent.
class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds that it should advance the game by.
    float awaitFrame(float interval);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now(), lastFrame_ = due_;
};

} // namespace shell
