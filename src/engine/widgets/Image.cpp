/*
 * Stretches one sprite frame over the widget's whole size, as a plain picture or a nine-patch,
 * greyed when disabled.
 */
#include "engine/widgets/Image.h"

#include "engine/render/Canvas.h"

namespace engine {

Image::Image(SpriteFrame frame) {
    setFrame(std::move(frame));
}

void Image::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.size);
}

void Image::draw(Canvas& canvas, const Transform& toWorld) {
    const Paint paint{.color = color(), .isGrey = !isEnabled()};
    if (isNinePatch_)
        canvas.drawNinePatch(frame_, Rect::of(size()), toWorld, paint);
    else
        canvas.drawFrame(frame_, Rect::of(size()), toWorld, paint);
}

// Carries over only what Image adds; Widget::clone then copies size, colour and the rest.
Ref<Widget> Image::createCloneInstance() const {
    Ref<Image> copy = make<Image>(frame_);
    copy->isNinePatch_ = isNinePatch_;
    return copy;
}

} // namespace engine
