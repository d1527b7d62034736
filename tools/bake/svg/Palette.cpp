/*
 * Keeps named colours and replaces $names in attribute text by their #rrggbb values. fill finds
 * the names and lookUp resolves them; a name that ends in .dark or .light and has no entry is
 * derived from the colour before the dot. toned does the same for one colour, which may also be
 * given directly in hex.
 */
#include "bake/svg/Palette.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bake {

namespace {

bool isHexColor(const std::string& text) {
    return text.size() == 7 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

// Shadows lean towards violet and highlights towards warm white, so that every figure stands in the same light.
std::string derive(const std::string& color, const std::string& tone) {
    if (!isHexColor(color))
        throw std::runtime_error("\"" + color + "\" is not a colour of the form #rrggbb");
    const auto channel = [&](int index) {
        // Channel 1 of "#a0b1c2" is the two digits from position 3, "b1", or 177.
        return static_cast<float>(std::stoi(color.substr(1 + 2 * index, 2), {}, 16));
    };
    const float r = channel(0), g = channel(1), b = channel(2);
    const auto format = [](float red, float green, float blue) {
        const auto byte = [](float value) { return std::min(255, static_cast<int>(value)); };
        return fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
    };
    const float brightness = (0.3f * r + 0.6f * g + 0.1f * b) / 255;
    if (tone == "dark") {
        // Brighter colours keep more of themselves, from 0.6 for black to 0.76 for white. Grey
        // #808080 has a brightness of about 0.5 and keeps 0.68, which gives #5b4f65.
        const float kept = 0.6f + 0.16f * brightness;
        return format(r * kept + 4, g * (kept - 0.06f), b * kept + 14);
    }
    if (tone != "light")
        throw std::runtime_error("a colour has the tones dark and light, not " + tone);
    // Moves each channel towards 255, 248 and 235, further for bright colours. For #808080 the
    // lift is about 0.36 and the result #bab8b3. The sum can pass 255, hence the cap in byte.
    const float lift = 0.16f + 0.4f * brightness;
    return format(r * 1.1f + (255 - r) * lift, g * 1.1f + (248 - g) * lift, b * 1.1f + (235 - b) * lift);
}

} // namespace

void Palette::add(const Json::Members& entries) {
    for (const auto& [name, color] : entries) {
        if (!isHexColor(color.string()))
            color.fail("expected a colour of the form #rrggbb");
        set(name, color.string());
    }
}

// A new base colour drops the tones stored for the old one, so a tone of one's own has to be set
// after its base name.
void Palette::set(const std::string& name, const std::string& color) {
    colors_[name] = color;
    colors_.erase(name + ".dark");
    colors_.erase(name + ".light");
}

std::string Palette::lookUp(const std::string& name) const {
    if (const auto found = colors_.find(name); found != colors_.end())
        return found->second;
    // Splitting at the last dot lets tones stack: steel.dark.light is the highlight of steel's
    // shadow.
    const size_t dot = name.rfind('.');
    if (dot == name.npos)
        throw std::runtime_error("the palette has no entry $" + name);
    return derive(lookUp(name.substr(0, dot)), name.substr(dot + 1));
}

std::string Palette::toned(const std::string& color, const std::string& tone) const {
    return color.starts_with('$') ? lookUp(color.substr(1) + "." + tone) : derive(color, tone);
}

std::string Palette::fill(const std::string& text) const {
    const size_t start = text.find('$');
    if (start == text.npos)
        return text;
    // A name runs to a space, semicolon, comma or closing bracket, or to the end of the text,
    // where npos is cut down to the size. A dot doesn't end it, so $steel.dark is one name. The
    // rest is filled by recursion.
    const size_t end = std::min(text.find_first_of(" ;,)", start), text.size());
    return text.substr(0, start) + lookUp(text.substr(start + 1, end - start - 1)) + fill(text.substr(end));
}

} // namespace bake
