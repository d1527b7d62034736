#include "shell/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace shell {

namespace {

// A frame this close to its interval counts as on time, so that the timer's jitter never shows in the motion.
constexpr float kTolerance = 0.1f;

} // namespace

float FramePacer::awaitFrame(float interval) {
    using Seconds = std::chrono::duration<float>;
    // Time lost in a slow frame is not made up by hurrying the next ones.
    due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(Seconds(interval)), Clock::now());
    std::this_thread::sleep_until(due_);

    const Clock::time_point now = Clock::now();
    const float elapsed = Seconds(now - lastFrame_).count();
    lastFrame_ = now;
    return std::abs(elapsed - interval) < interval * kTolerance ? interval : elapsed;
}

} // namespace shell
