/*
 * Keeps one text measured and painted into a texture, and redoes either only when needed. A
 * changed text or style drops both results. Drawing asks for the size first, because that also
 * fills in the ink bounds, which decide whether there is anything to show. While the scale keeps
 * changing, the existing picture is stretched; once it holds still, a picture of the wrong density
 * is painted again.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/text/Typesetter.h"

#include <cmath>

namespace engine {

namespace {

// A text that pulses or zooms keeps its picture; one that has come to rest at a new size gets a sharp one.
constexpr int kFramesToSettle = 6;
constexpr float kLargestPictureSide = 4096;

bool isAlike(float a, float b) {
    return std::abs(a - b) <= 0.002f * b;
}

} // namespace

void TextLayout::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate();
}

void TextLayout::setStyle(const TextStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    invalidate();
}

void TextLayout::invalidate() {
    isMeasured_ = false;
    picture_ = {};
}

Size TextLayout::size() const {
    if (!isMeasured_) {
        const typesetter::Setting setting = typesetter::measure(text_, style_);
        size_ = setting.size;
        // The typesetter measures down from the top, drawing goes up from the bottom. In a text 40
        // high, ink from 4 to 34 gets its lower edge at 6.
        ink_ = {setting.ink.x, size_.height - setting.ink.top(), setting.ink.width, setting.ink.height};
        isMeasured_ = true;
    }
    return size_;
}

void TextLayout::draw(Canvas& canvas, const Transform& toWorld, Color tint) {
    const float height = size().height;
    if (ink_.width <= 0 || ink_.height <= 0 || tint.a == 0 || !canvas.isInView(toWorld.apply(ink_)))
        return;

    // The hypot is the vertical scale of the transform. The cap keeps the longer side of the ink
    // within the limit: 2000 points allow a density of 2.048. The inner max keeps the upper bound
    // from falling below the lower one, which clamp requires.
    const float wanted = std::clamp(canvas.pixelsPerPoint() * std::hypot(toWorld.c, toWorld.d), 0.1f,
                                    std::max(0.1f, kLargestPictureSide / std::max(ink_.width, ink_.height)));
    // Any change starts the count again, so the seventh draw in a row at one density is the first
    // settled one.
    steadyFrames_ = wanted == lastDensity_ ? std::min(steadyFrames_ + 1, kFramesToSettle) : 0;
    lastDensity_ = wanted;
    const bool isSettled = steadyFrames_ == kFramesToSettle;
    if (!picture_) {
        // One that starts out tiny is about to grow.
        const bool isGrowing = !isSettled && wanted < canvas.pixelsPerPoint() / 2;
        rasterise(isGrowing ? canvas.pixelsPerPoint() : wanted);
    } else if (isSettled && !isAlike(picture_.texture->pixelsPerPoint(), wanted)) {
        rasterise(wanted);
    }

    Transform placed = toWorld;
    // Painting puts the baseline on a whole row counted from the top of the text, so the top
    // corner has to land on a whole pixel as well. This helps only an unstretched picture whose
    // rows are level.
    if (toWorld.b == 0 && isAlike(picture_.texture->pixelsPerPoint(), wanted)) {
        const Vec2 corner = toWorld.apply(Vec2{0, height}), shift = canvas.snapped(corner) - corner;
        placed.tx += shift.x;
        placed.ty += shift.y;
    }
    canvas.drawFrame(picture_, pictureArea_, placed, {tint});
}

void TextLayout::rasterise(float density) {
    constexpr int kMargin = 2; // for anti-aliasing and the snapped baseline
    const auto before = [&](float points) { return static_cast<int>(std::floor(points * density)) - kMargin; };
    // The extra pixel makes up for rounding the start down. At density 2, ink from 0.7 with width
    // 10.2 covers pixels 1.4 to 21.8; the window starts at -1 and is 26 wide.
    const auto span = [&](float points) { return static_cast<int>(std::ceil(points * density)) + 2 * kMargin + 1; };
    const PixelRect window{before(ink_.x), before(size_.height - ink_.top()), span(ink_.width), span(ink_.height)};
    // Holds copies, so the texture can call it without depending on this layout or its later
    // changes.
    const auto paint = [text = text_, style = style_, density, window] {
        return typesetter::paint(text, style, density, window);
    };
    const Size pixelSize{static_cast<float>(window.width), static_cast<float>(window.height)};
    picture_ = wholeTexture(std::make_shared<Texture>(pixelSize, density, paint));
    pictureArea_ = {window.x / density, size_.height - (window.y + window.height) / density, picture_.size.width,
                    picture_.size.height};
}

} // namespace engine
