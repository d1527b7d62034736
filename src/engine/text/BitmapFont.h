#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Canvas;

// One line of glyphs from a picture; docs/formats.md describes the file.
class BitmapFont {
public:
    // Parsed once and shared; null when the file is missing or broken.
    static std::shared_ptr<const BitmapFont> load(const std::string& file);

    Size measure(std::string_view text) const;
    void draw(Canvas& canvas, std::string_view text, const Transform& toWorld, Color tint) const;
};

} // namespace engine
