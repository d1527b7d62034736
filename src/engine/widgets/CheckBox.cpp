/*
 * Draws a box with a tick over it and flips its state on a completed press, telling the toggle
 * listener before the click listener.
 */
#include "engine/widgets/CheckBox.h"

#include "engine/render/Canvas.h"

namespace engine {

CheckBox::CheckBox(SpriteFrame box, SpriteFrame tick) : box_(std::move(box)), tick_(std::move(tick)) {
    setTouchable(true);
    setContentSize(box_.size);
}

void CheckBox::setPictureScales(float box, float tick) {
    boxScale_ = box;
    tickScale_ = tick;
    setContentSize(box_.size * box);
}

void CheckBox::releaseUpEvent() {
    isChecked_ = !isChecked_;
    // The flag is already flipped, so the listener gets the new state; calling a copy lets it
    // replace itself through onToggle while it runs.
    if (const auto listener = toggleListener_)
        listener(isChecked_);
    Widget::releaseUpEvent();
}

void CheckBox::draw(Canvas& canvas, const Transform& toWorld) {
    const auto drawCentred = [&](const SpriteFrame& frame, float scale) {
        const Size shown = frame.size * scale;
        // Both pictures share the widget's centre: a 20-wide tick on a 40-wide box starts at 20 -
        // 10 = 10.
        const Vec2 corner = size().center() - shown.center();
        canvas.drawFrame(frame, {corner.x, corner.y, shown.width, shown.height}, toWorld,
                         {.color = color(), .isGrey = !isEnabled()});
    };
    drawCentred(box_, boxScale_);
    if (isChecked_)
        drawCentred(tick_, tickScale_);
}

} // namespace engine
