/*
 * Pairs a sprite frame with the choice of drawing it plainly or as a nine-patch.
 */
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Image : public Widget {
public:
    explicit Image(SpriteFrame frame = {});

    const SpriteFrame& frame() const { return frame_; }
    // Resizes the widget to the new frame, unless setSize has already fixed its size.
    void setFrame(SpriteFrame frame);
    bool isNinePatch() const { return isNinePatch_; }
    void setNinePatch(bool ninePatch) { isNinePatch_ = ninePatch; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
    Ref<Widget> createCloneInstance() const override;

private:
    SpriteFrame frame_;
    bool isNinePatch_ = false;
};

} // namespace engine
