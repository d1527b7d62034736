/*
 * Draws a frame, or a rectangle cut from it, stretched to the node's size.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Canvas.h"

namespace engine {

Sprite::Sprite(SpriteFrame frame) {
    setAnchor(anchor::kCenter);
    setFrame(std::move(frame));
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    // Needs the new frame_ in place, and undoes any part chosen before.
    setTextureRect({0, 0, frame_.size.width, frame_.size.height});
}

void Sprite::setTextureRect(Rect rect) {
    // Flips y: in a frame 100 high, a part from 10 to 40 below the top starts 60 above the bottom.
    shownPart_ = {rect.x, frame_.size.height - rect.top(), rect.width, rect.height};
    setSize(rect.size());
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.drawFramePart(frame_, shownPart_, {0, 0, size().width, size().height}, toWorld,
                         {color(), isAdditive_ ? Blend::Additive : Blend::Normal});
}

} // namespace engine
