#pragma once

#include "bake/sound/Layer.h"
#include "bake/sound/Wave.h"

#include <cstdint>
#include <optional>

namespace bake {

// What the ingredients around a generator do to it.
struct Shaping {
    float pitch = 1; // times every frequency
    float slow = 1;  // times every duration
};

bool isGeneratorSetting(std::string_view key);

// The raw sound of "noise", "tone", "ring", "pluck", "grains" or "throat", at a loudness of 1; nothing for any other
// name. An equal seed gives an equal wave.
std::optional<Wave> generate(const Layer& layer, Shaping shaping, uint32_t seed);

} // namespace bake
