#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

// A value that changes over the length of a sound, written "200>900>300": evenly spaced points, joined straight.
struct Curve {
    std::vector<float> points;

    float at(float progress) const;
};

// One line of a recipe, "swish @0.1 pitch=1.2": an ingredient and its settings. Mistakes throw std::runtime_error.
struct Layer {
    std::string name;
    std::map<std::string, std::string> settings; // "@0.1" is short for "at=0.1"

    float number(const std::string& key, float fallback) const;
    Curve curve(const std::string& key, float fallback) const;
};

// Layers are joined by "+".
std::vector<Layer> parseLayers(const std::string& recipe);

} // namespace bake
