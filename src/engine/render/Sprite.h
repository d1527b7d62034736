#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre: make<Sprite>(imageFile("arrow.png")).
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame = {});

    const SpriteFrame& frame() const;
    void setFrame(SpriteFrame frame);
    // Shows only this part of the frame (points from its top-left corner) and takes its size. Width 0 is legal.
    void setTextureRect(Rect rect);
    void setAdditive(bool additive);
};

} // namespace engine
