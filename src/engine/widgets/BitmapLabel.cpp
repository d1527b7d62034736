/*
 * Sizes itself to its text as measured by the font, again at each change; without a font it has
 * zero size and draws nothing.
 */
#include "engine/widgets/BitmapLabel.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile)
    : fontFile_(fontFile), font_(BitmapFont::load(fontFile)) {
    setText(std::move(text));
}

void BitmapLabel::setText(std::string text) {
    text_ = std::move(text);
    setContentSize(font_ ? font_->measure(text_) : Size{});
}

void BitmapLabel::draw(Canvas& canvas, const Transform& toWorld) {
    if (font_)
        font_->draw(canvas, text_, toWorld, color());
}

Ref<Widget> BitmapLabel::createCloneInstance() const {
    return make<BitmapLabel>(text_, fontFile_);
}

} // namespace engine
