/*
 * Passes text and style to a TextLayout and shrinks the result at drawing time when it is wider
 * than the limit. Style setters copy the current style, change their part and set it whole.
 */
#include "engine/widgets/Label.h"

namespace engine {

Label::Label(std::string text, const TextStyle& style) {
    layout_.setText(std::move(text));
    layout_.setStyle(style);
}

void Label::setTextColor(Color color) {
    TextStyle changed = style();
    changed.color = color;
    setStyle(changed);
}

void Label::setArea(Size area) {
    TextStyle changed = style();
    changed.area = area;
    setStyle(changed);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    TextStyle changed = style();
    changed.hAlign = horizontal;
    changed.vAlign = vertical;
    setStyle(changed);
}

// With a limit of 200, a 400-wide text gets 200 / 400 = 0.5 and a 100-wide one stays at 1. The
// inner max keeps an empty text from dividing by zero.
float Label::fittingScale() const {
    return maxWidth_ > 0 ? std::min(1.0f, maxWidth_ / std::max(1.0f, layout_.size().width)) : 1;
}

Size Label::size() const {
    return layout_.size() * fittingScale();
}

void Label::draw(Canvas& canvas, const Transform& toWorld) {
    const float scale = fittingScale();
    layout_.draw(canvas, toWorld * Transform{.a = scale, .d = scale}, color());
}

Ref<Widget> Label::createCloneInstance() const {
    Ref<Label> copy = make<Label>(text(), style());
    copy->maxWidth_ = maxWidth_;
    return copy;
}

} // namespace engine
