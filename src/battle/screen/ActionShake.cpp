/*
 * Shakes a node by adding smoothed noise to its position at each step of a timed action. The
 * strength fades by the action's progress, and the window's height decides once, at construction,
 * whether the node also moves vertically.
 */
#include "battle/screen/ActionShake.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

constexpr float kSpeed = 6;
constexpr float kTallWindow = 900; // from here on the background's lower edge could show
constexpr int kVerticalStride = 57;

// A hash of n, in (-1, 1].
float noise(int n) {
    // Unsigned, so that the products below wrap around instead of overflowing.
    const uint32_t m = (static_cast<uint32_t>(n) << 13) ^ static_cast<uint32_t>(n);
    return static_cast<float>(1.0 - ((m * (m * m * 60493 + 19990303) + 1376312589) & 0x7fffffff) / 1073741824.0);
}

} // namespace

Action ActionShake::create(float duration, float strength) {
    return std::make_unique<ActionShake>(duration, strength);
}

ActionShake::ActionShake(float duration, float strength)
    : TimedAction(duration), strength_(strength), bothAxes_(windowSize().height < kTallWindow) {}

void ActionShake::apply(Node& target, float progress) {
    // Each step starts from a new random place, so successive offsets do not form one smooth path.
    const float place = kSpeed * progress + (random::unit() * 2000 - 1000);
    // Stays 1 up to half of the progress, then falls evenly: 0.5 at three quarters, 0 at the end.
    const float damping = 1 - std::clamp(2 * progress - 1, 0.0f, 1.0f);
    const auto cell = static_cast<int>(place);
    const float fraction = place - static_cast<float>(cell);
    // Blends the noise of two neighbouring cells. The stride makes the vertical offset read other
    // cells than the horizontal one.
    const auto offset = [&](int stride) {
        const float value = noise(stride * cell) * (1 - fraction) + noise(stride * (cell + 1)) * fraction;
        return strength_ * damping * (2 * value - 1);
    };
    target.setPosition(target.position() + Vec2{offset(1), bothAxes_ ? offset(kVerticalStride) : 0});
}
