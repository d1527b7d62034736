#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre: make<Sprite>(imageFile("arrow.png")).
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame = {});

    const SpriteFrame& frame() const { return frame_; }
    void setFrame(SpriteFrame frame);
    // Shows only this part of the frame (points from its top-left corner) and takes its size. Width 0 is legal.
    void setTextureRect(Rect rect);
    void setAdditive(bool additive) { isAdditive_ = additive; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    SpriteFrame frame_;
    Rect shownPart_; // from the bottom-left corner
    bool isAdditive_ = false;
};

} // namespace engine
