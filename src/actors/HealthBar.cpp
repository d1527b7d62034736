/*
 * Lays a fill over a centred frame and shortens it from the right, its left edge staying half a
 * width from the origin.
 */
#include "actors/HealthBar.h"

using namespace engine;

Ref<HealthBar> HealthBar::create(const std::string& frameImage, const std::string& fillImage) {
    const SpriteFrame frame = imageFile(frameImage), fill = imageFile(fillImage);
    if (!frame || !fill)
        return nullptr;
    auto bar = make<HealthBar>();
    bar->add(make<Sprite>(frame))->setAnchor(anchor::kBottom);
    bar->fullWidth = fill.size.width;
    bar->fill = bar->add(make<Sprite>(fill));
    bar->fill->setAnchor(anchor::kBottomLeft);
    bar->fill->setX(-bar->fullWidth / 2);
    return bar;
}

void HealthBar::updateHp(float fraction) {
    // Measured from the uncut width, so cuts never add up: 80 at 0.25 shows 20.
    fill->setTextureRect({0, 0, fullWidth * fraction, fill->frame().size.height});
}
