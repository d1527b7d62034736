#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <string>

namespace engine {

class Canvas;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font = "Arial";
    float size = 30;
    Color color = kWhite;
    Color outlineColor = kClear;
    float outlineWidth = 0;
    bool isItalic = false;
    bool isBold = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    // Width 0 means no wrapping; height 0 means wrap and grow. Text too tall for its area, or with a word too wide for
    // it, shrinks to fit.
    Size area;

    bool operator==(const TextStyle&) const = default;
};

// A shaped text, shared by everything that shows one. It is measured when its size is first asked for and rasterised
// when first drawn, at the window's density; both again only after a change.
class TextLayout {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    Size size() const;
    // With the bottom-left corner at the origin of the space that `toWorld` maps from.
    void draw(Canvas& canvas, const Transform& toWorld, Color tint);

private:
    void invalidate();
    void rasterise(float density);

    std::string text_;
    TextStyle style_;
    mutable bool isMeasured_ = false;
    mutable Size size_;
    mutable Rect ink_;
    SpriteFrame picture_;
    Rect pictureArea_;
    float lastDensity_ = 0;
    int steadyFrames_ = 0;
};

// Starts loading the fonts on another thread, so that the first text does not wait for them.
void prepareFonts();
// Picks the regional glyph forms and line-break rules: "ja", "zh-tw", "th".
void setTextLanguage(const std::string& tag);

} // namespace engine
