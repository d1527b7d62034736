#pragma once

#include "bake/figures/Drawings.h"

namespace bake {

using engine::Rect;
using engine::Transform;
using engine::Vec2;

// A bone, and the picture on it if it has one. docs/figures.md explains every field.
struct Part {
    std::string name;
    int parent = -1;
    Vec2 at;
    float turn = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    std::string draw;
    std::string color;
    float shade = 1;
    int frame = -1;
    int plant = -1;
    std::optional<Vec2> grip;
    float bend = 0;
    std::optional<Vec2> swing;
    std::optional<std::pair<Vec2, Vec2>> edge;
};

// A shaded part keeps a little more blue, like every shadow in the game.
constexpr float blueOfShade(float shade) {
    return 0.3f + 0.7f * shade;
}

// A piece of an animation's source, and the factor by which borrowing has stretched its times.
struct Timed {
    Json source;
    float stretch = 1;
};

struct Motion {
    Json source; // for error messages
    float length = 0;
    bool isLoop = false;
    bool isStill = false;
    std::optional<float> floor;
    Timed keys;
    Json steps;
    std::vector<Json> waves;
    std::vector<Timed> layers, hits, trails, effects;
};

struct Skin {
    std::string name;
    Palette palette;
};

// One figure or effect with all its plans folded in.
struct Figure {
    fs::path file;
    std::string name;
    Json settings;
    Drawings drawings;
    std::vector<Skin> skins;  // at least one
    std::vector<Part> parts;  // back to front
    std::vector<int> lineage; // the parts again, each after its parent and its frame
    std::map<std::string, Json> poses, effects;
    std::vector<std::pair<std::string, Motion>> animations;

    static Figure load(const fs::path& file, const fs::path& content);

    int findPart(std::string_view partName) const; // -1 when there is none
    // Both blame `where` for a name that does not exist.
    int part(std::string_view partName, const Json& where) const;
    const Drawings::Drawing& drawing(const std::string& drawingName, const Json& where) const;
    // The plain SVG of a drawing, with `color` (empty for the figure's glow) standing for $fx.
    std::string markup(const std::string& drawingName, size_t skin, const std::string& color,
                       const std::string& idPrefix = {}) const;
};

// The JSON files that a figure is made of, plans first and its own last.
std::vector<std::pair<fs::path, Json>> figureSources(const fs::path& file, const fs::path& content);

Vec2 readPoint(const Json& value); // [x, y], or one number for both
Rect readRect(const Json& value);
void readParts(Figure& figure, const Json::Members& parts);

} // namespace bake
