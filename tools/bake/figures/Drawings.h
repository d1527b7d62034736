#pragma once

#include "bake/svg/Markup.h"
#include "engine/core/Geometry.h"

#include <map>
#include <optional>

namespace bake {

// The top-level groups of a figure's SVG files, by id. Later files replace drawings of earlier ones.
class Drawings {
public:
    struct Drawing {
        SvgElement group;
        size_t file;
        std::optional<engine::Vec2> joint; // in SVG coordinates; absent when drawn around its own origin
        bool isAdditive;
        float sharpness;
        std::optional<engine::Rect> crop; // around its joint, in SVG coordinates
    };

    // `shared` holds what the file may use besides its own <defs>.
    void load(const fs::path& file, SvgDefinitions shared);
    const Drawing* find(const std::string& name) const;
    // The ids that the file of that stem defines, less any skin number.
    std::vector<std::string> namesOf(const std::string& stem) const;
    const fs::path& fileOf(const std::string& name) const { return files_[find(name)->file].path; }

    // Plain SVG for one drawing in one skin (counted from 1), with its joint at the origin: colours filled in, outlines
    // and cel shading added. Every id in it starts with `idPrefix`.
    std::string markup(const std::string& name, int skin, const Palette& palette, const std::string& idPrefix) const;

private:
    struct File {
        fs::path path;
        SvgDefinitions definitions;
    };

    std::vector<File> files_;
    std::map<std::string, Drawing> drawings_;
};

} // namespace bake
