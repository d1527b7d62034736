/*
 * Draws a button from up to three pictures with a title over its middle. The state picks the
 * picture, and pressing zooms picture and title together about the center. Cloning starts from an
 * empty button and then copies the pictures, title and settings.
 */
#include "engine/widgets/Button.h"

#include "engine/render/Canvas.h"

namespace engine {

namespace {

constexpr float kWidestTitle = 0.86f; // of the button, leaving its rim clear
constexpr Color kDisabledTitle{185, 185, 185};

} // namespace

Button::Button(SpriteFrame normal, SpriteFrame pressed, SpriteFrame disabled)
    : pressed_(std::move(pressed)), disabled_(std::move(disabled)) {
    setTouchable(true);
    setNormalFrame(std::move(normal));
}

void Button::setNormalFrame(SpriteFrame frame) {
    normal_ = std::move(frame);
    setContentSize(normal_.size);
}

void Button::draw(Canvas& canvas, const Transform& toWorld) {
    const Vec2 middle = size().center();
    const auto scaledAboutMiddle = [&](float scale, Vec2 ownMiddle) {
        // Scales, then moves `ownMiddle` onto the button's middle: with middles 20 and 50 and a
        // scale of 1.1, the shift is 28, and 22 + 28 = 50.
        return toWorld * Transform{scale, 0, 0, scale, middle.x - ownMiddle.x * scale, middle.y - ownMiddle.y * scale};
    };
    const float zoom = isPressed() ? 1 + pressZoom_ : 1;
    // Disabled wins over pressed, and a missing picture falls back to the normal one.
    const SpriteFrame& frame = !isEnabled() && disabled_ ? disabled_ : isPressed() && pressed_ ? pressed_ : normal_;
    const Paint paint{.color = color(), .isGrey = !isEnabled() && !disabled_};
    if (isNinePatch_)
        canvas.drawNinePatch(frame, Rect::of(size()), scaledAboutMiddle(zoom, middle), paint);
    else
        canvas.drawFrame(frame, Rect::of(size()), scaledAboutMiddle(zoom, middle), paint);

    // Also keeps a zero text width out of the division below.
    if (title().empty())
        return;
    const Size text = title_.size();
    // Only ever shrinks: a button 200 wide leaves 172 for the title, so one of 215 is drawn at
    // 0.8.
    const float fit = size().width > 0 ? std::min(1.0f, size().width * kWidestTitle / text.width) : 1;
    title_.draw(canvas, scaledAboutMiddle(zoom * fit, text.center()),
                (isEnabled() ? kWhite : kDisabledTitle).withAlpha(opacity()));
}

Ref<Widget> Button::createCloneInstance() const {
    return make<Button>();
}

void Button::copySpecialProperties(const Widget& source) {
    // Throws if the source is not a Button.
    const auto& button = dynamic_cast<const Button&>(source);
    normal_ = button.normal_;
    pressed_ = button.pressed_;
    disabled_ = button.disabled_;
    title_ = button.title_;
    pressZoom_ = button.pressZoom_;
    isNinePatch_ = button.isNinePatch_;
}

} // namespace engine
