/*
 * Fits the design area to a window. The policy and the proportions of frame_ decide how many
 * design points are visible, and viewport() centres that area on surface_ in pixels; scale and
 * touch positions are worked out from the two. No side of either size may be zero, since they are
 * divided by.
 */
#include "engine/core/View.h"

#include <cmath>

namespace engine {

void View::setDesignResolution(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
}

Size View::visibleSize() const {
    // One side is kept and the other follows the frame. A design of 1000 by 600 in a frame of 2000
    // by 1000 shows 1000 by 500 with the width fixed, or 1200 by 600 with the height fixed.
    const Size ofFixedWidth{design_.width, std::round(design_.width * frame_.height / frame_.width)};
    const Size ofFixedHeight{std::round(design_.height * frame_.width / frame_.height), design_.height};
    switch (policy_) {
    case ResolutionPolicy::FixedWidth: return ofFixedWidth;
    case ResolutionPolicy::FixedHeight: return ofFixedHeight;
    default: return design_;
    }
}

Rect View::viewport() const {
    const Size visible = visibleSize();
    const float across = surface_.width / visible.width, up = surface_.height / visible.height;
    if (policy_ == ResolutionPolicy::Stretch)
        return {0, 0, surface_.width, surface_.height};
    // The larger scale covers the surface and the smaller fits inside it. For 1000 by 600 on 2000
    // by 1000, Fill takes 2 and gives 2000 by 1200 from y = -100, cut off above and below; the
    // smaller gives 1667 by 1000 from x = 166, with bars at the sides.
    const float scale = policy_ == ResolutionPolicy::Fill ? std::max(across, up) : std::min(across, up);
    const float width = std::round(visible.width * scale), height = std::round(visible.height * scale);
    return {std::floor((surface_.width - width) / 2), std::floor((surface_.height - height) / 2), width, height};
}

float View::pixelsPerPoint() const {
    return viewport().width / visibleSize().width;
}

Vec2 View::toDesign(Vec2 pixelFromTopLeft) const {
    const Rect area = viewport();
    const Size visible = visibleSize();
    // Pixels count down from the top and the viewport up from the bottom, so y is flipped before
    // the offset comes off. A point in the bars lands outside the visible size.
    return {(pixelFromTopLeft.x - area.x) / area.width * visible.width,
            (surface_.height - pixelFromTopLeft.y - area.y) / area.height * visible.height};
}

} // namespace engine
