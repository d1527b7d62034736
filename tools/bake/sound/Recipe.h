#pragma once

#include "bake/sound/Wave.h"

#include <map>
#include <string>

namespace bake {

using Ingredients = std::map<std::string, std::string>; // name to recipe

struct Finish {
    float level = -18; // the loudness, in decibels below full scale
    float room = 0.1f;
};

// Makes a whole effect, levelled and trimmed. A layer named "finish" overrides `finish`. The name seeds the noise, so
// one recipe never gives two sounds the same wave. Mistakes throw std::runtime_error.
Wave cook(const std::string& name, const std::string& recipe, const Ingredients& ingredients, Finish finish);

} // namespace bake
