/*
 * Splits recipe text into layers and reads their settings as numbers or curves. parseLayers keeps
 * each value as text, so a malformed number throws only when curve or number asks for it. A curve
 * made here has at least one point, which at and number rely on.
 */
#include "bake/sound/Layer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace bake {

float Curve::at(float progress) const {
    if (points.size() == 1)
        return points[0];
    const float place = progress * (points.size() - 1);
    // The cap keeps a progress of 1 on the last segment, where index + 1 still exists. With
    // 200>900>300, a progress of 0.75 gives place 1.5 and index 1, so 900 - 600 * 0.5 = 600.
    const size_t index = std::min<size_t>(place, points.size() - 2);
    return points[index] + (points[index + 1] - points[index]) * (place - index);
}

float Layer::number(const std::string& key, float fallback) const {
    return curve(key, fallback).points.front();
}

Curve Layer::curve(const std::string& key, float fallback) const {
    const auto setting = settings.find(key);
    if (setting == settings.end())
        return {{fallback}};
    Curve curve;
    const char* end = setting->second.data() + setting->second.size();
    for (const char* text = setting->second.data();; ++text) {
        // Each pass parses into a fresh point, and the loop's ++text then steps over the
        // separator. An empty value or a trailing ">" leaves nothing to parse and throws.
        const auto parsed = std::from_chars(text, end, curve.points.emplace_back());
        text = parsed.ptr;
        if (parsed.ec != std::errc{} || (text != end && *text != '>' && *text != ','))
            throw std::runtime_error("\"" + key + "=" + setting->second + "\" is not a number or a curve");
        if (text == end)
            return curve;
    }
}

std::vector<Layer> parseLayers(const std::string& recipe) {
    std::vector<Layer> layers(1);
    std::istringstream words(recipe);
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (word == "+")
            layers.emplace_back();
        else if (layers.back().name.empty())
            layers.back().name = word;
        else if (word.starts_with('@'))
            layers.back().settings["at"] = word.substr(1);
        else if (equals != std::string::npos)
            layers.back().settings[word.substr(0, equals)] = word.substr(equals + 1);
        else
            throw std::runtime_error("\"" + word + "\" is not a setting; is a \"+\" missing?");
    }
    return layers;
}

} // namespace bake
