#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <map>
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

private:
    struct Glyph {
        SpriteFrame frame;
        Vec2 offset; // from the pen, on the bottom of the line
        float advance;
    };

    void parse(const std::string& description, const std::string& folder);
    const Glyph* glyph(char character) const;

    std::map<int, Glyph> glyphs_;
    float lineHeight_ = 0;
};

} // namespace engine
