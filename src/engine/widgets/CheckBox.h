/*
 * Holds the two pictures, their scales and the checked flag that a press toggles.
 */
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

class CheckBox : public Widget {
public:
    CheckBox(SpriteFrame box, SpriteFrame tick);

    void onToggle(std::function<void(bool checked)> listener) { toggleListener_ = std::move(listener); }
    // The widget's size follows the scaled box alone, and only until setSize fixes it; the tick
    // may be larger.
    void setPictureScales(float box, float tick);

    void releaseUpEvent() override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    SpriteFrame box_, tick_;
    std::function<void(bool)> toggleListener_;
    float boxScale_ = 1, tickScale_ = 1;
    bool isChecked_ = false;
};

} // namespace engine
