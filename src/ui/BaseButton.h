#pragma once

#include "engine/widgets/Button.h"

// The game's one button: the engine's, with a click sound.
class BaseButton : public engine::Button {
public:
    using Button::Button;

    static engine::Ref<BaseButton> create(engine::SpriteFrame normal = {}, engine::SpriteFrame pressed = {},
                                          engine::SpriteFrame disabled = {});

    void setText(std::string text, engine::Color color, const std::string& fontName, float fontSize);
    void setTextOutlineColor(engine::Color color, float size);
    // Does nothing while the button is hidden or disabled.
    void releaseUpEvent() override;

    std::string clickSound;

protected:
    engine::Ref<engine::Widget> createCloneInstance() const override { return create(); }
    void copySpecialProperties(const engine::Widget& source) override;
};
