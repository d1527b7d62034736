#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

// Greys out while disabled, unless it has a picture for that. A title too wide for it shrinks to fit.
class Button : public Widget {
public:
    explicit Button(SpriteFrame normal = {}, SpriteFrame pressed = {}, SpriteFrame disabled = {});

    const SpriteFrame& normalFrame() const;
    void setNormalFrame(SpriteFrame frame);
    void setPressedFrame(SpriteFrame frame);
    bool isNinePatch() const;
    void setNinePatch(bool ninePatch);
    void setPressZoom(float extraScale); // 0.1 until set

    const std::string& title() const;
    void setTitle(std::string title);
    const TextStyle& titleStyle() const;
    void setTitleStyle(const TextStyle& style);

protected:
    Ref<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget& source) override;
};

} // namespace engine
