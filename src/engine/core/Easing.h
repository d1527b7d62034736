/*
 * Finds an easing by name and bends progress t, from 0 to 1, along its curve. Each curve gives 0
 * at the start and 1 at the end.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The easings of skeleton keys, shared by the runtime and the baker.
enum class Ease { Linear, Step, In, Out, Smooth, Snap, Back };

constexpr std::optional<Ease> easeNamed(std::string_view name) {
    // In the order of Ease, because the index found is cast straight to the value.
    constexpr std::array<std::string_view, 7> kNames{"linear", "step", "in", "out", "smooth", "snap", "back"};
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

constexpr float eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::Step: return t < 1 ? 0 : 1;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Snap: return 1 - rest * rest * rest * rest;
    // Overshoots and returns: at t = 0.5 it gives 1 - 0.25 * (1.35 - 1.7) = 1.0875, so callers
    // must cope with results above 1.
    case Ease::Back: return 1 - rest * rest * (2.7f * rest - 1.7f);
    }
    return t;
}

} // namespace engine
