#pragma once

#include "engine/render/Pixels.h"
#include "engine/text/TextLayout.h"

// The engine's one use of Pango. Lines are set at a fixed scale without hinting, so a text measures and wraps the
// same in every window.
namespace engine::typesetter {

struct Setting {
    Size size;
    float fontSize = 0; // after shrinking to fit
    Vec2 origin;        // of the lines, right and down from the top-left corner
    Rect ink;           // all that is painted, likewise; accents and italics may overhang `size`
};

// Remembers its answers.
Setting measure(const std::string& text, const TextStyle& style);
// Paints `window`, which is in pixels from the top-left corner of the text.
Pixels paint(const std::string& text, const TextStyle& style, float pixelsPerPoint, PixelRect window);

} // namespace engine::typesetter
