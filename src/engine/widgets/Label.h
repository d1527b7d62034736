/*
 * Shows text whose size comes from its layout rather than from the node, with an optional width
 * limit that scales it down.
 */
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace engine {

// make<Label>("Level 7", TextStyle{.size = 24, .color = kYellow})
class Label : public Widget {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return layout_.text(); }
    void setText(std::string text) { layout_.setText(std::move(text)); }
    const TextStyle& style() const { return layout_.style(); }
    void setStyle(const TextStyle& style) { layout_.setStyle(style); }
    void setTextColor(Color color);
    void setArea(Size area);
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    // A text wider than this shrinks to fit; 0 lifts the limit.
    void setMaxWidth(float width) { maxWidth_ = width; }

    // The layout's size after shrinking, so what is reported matches what draw shows; the size
    // stored in Node is not consulted.
    Size size() const override;
    // Changes the style's area and does not reach Widget::setSize, so the reported size can still
    // differ from the one given.
    void setSize(Size size) override { setArea(size); }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
    Ref<Widget> createCloneInstance() const override;

private:
    float fittingScale() const;

    TextLayout layout_;
    float maxWidth_ = 0;
};

} // namespace engine
