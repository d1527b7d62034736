/*
 * Both text setters read the current title style, change a few fields and write it back, so either
 * may be called first without undoing the other's work. A click plays its sound before the
 * engine's own release handling runs.
 */
#include "ui/BaseButton.h"

#include "services/SoundUtils.h"

using namespace engine;

Ref<BaseButton> BaseButton::create(SpriteFrame normal, SpriteFrame pressed, SpriteFrame disabled) {
    return make<BaseButton>(std::move(normal), std::move(pressed), std::move(disabled));
}

void BaseButton::setText(std::string text, Color color, const std::string& fontName, float fontSize) {
    TextStyle style = titleStyle();
    style.color = color;
    style.font = fontName;
    style.size = fontSize;
    style.isBold = true;
    setTitle(std::move(text));
    setTitleStyle(style);
}

void BaseButton::setTextOutlineColor(Color color, float size) {
    TextStyle style = titleStyle();
    // The outline is drawn opaque, whatever alpha the caller's colour carries.
    style.outlineColor = color.withAlpha(255);
    style.outlineWidth = size;
    setTitleStyle(style);
}

void BaseButton::releaseUpEvent() {
    if (!isVisible() || !isEnabled())
        return;
    if (!clickSound.empty())
        SoundUtils::playSound(clickSound);
    Button::releaseUpEvent();
}

void BaseButton::copySpecialProperties(const Widget& source) {
    Button::copySpecialProperties(source);
    // This casts a reference, so a source that is not a BaseButton throws std::bad_cast.
    clickSound = dynamic_cast<const BaseButton&>(source).clickSound;
}
