#pragma once

#include "bake/core/Job.h"
#include "bake/svg/Palette.h"

namespace bake {

struct SvgElement {
    std::string tag; // empty for plain text
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<SvgElement> children;

    std::string attribute(const std::string& name, const std::string& fallback = {}) const;
};

using SvgDefinitions = std::map<std::string, SvgElement>;

SvgElement readSvg(const fs::path& file);
// Adds what stands directly in the file's <defs>.
void collectDefinitions(const SvgElement& root, SvgDefinitions& definitions);

// Ids with these prefixes are defined outside any file; see SharedDefinitions.h.
constexpr std::string_view kEmblemPrefix = "emblem-", kFigurePrefix = "figure-";

// Turns our shorthand (docs/figures.md) into plain SVG, preceded by the definitions it refers to. Every id in it
// starts with `idPrefix`. Throws std::runtime_error for an unknown colour or reference.
std::string plainSvg(const SvgElement& element, const SvgDefinitions& definitions, const Palette& palette, int skin = 1,
                     const std::string& idPrefix = {});

} // namespace bake
