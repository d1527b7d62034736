#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Greys out while disabled, unless it has a picture for that. A title too wide for it shrinks to fit.
class Button : public Widget {
public:
    explicit Button(SpriteFrame normal = {}, SpriteFrame pressed = {}, SpriteFrame disabled = {});

    const SpriteFrame& normalFrame() const { return normal_; }
    void setNormalFrame(SpriteFrame frame);
    bool isNinePatch() const { return isNinePatch_; }
    void setNinePatch(bool ninePatch) { isNinePatch_ = ninePatch; }
    void setPressZoom(float extraScale) { pressZoom_ = extraScale; } // 0.1 until set

    const std::string& title() const { return title_.text(); }
    void setTitle(std::string title) { title_.setText(std::move(title)); }
    const TextStyle& titleStyle() const { return title_.style(); }
    void setTitleStyle(const TextStyle& style) { title_.setStyle(style); }

protected:
    Ref<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& source) override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    SpriteFrame normal_, pressed_, disabled_;
    TextLayout title_;
    float pressZoom_ = 0.1f;
    bool isNinePatch_ = false;
};

} // namespace engine
