/*
 * Shows a percentage as a pie slice of a picture: draw turns it into an angle and covers that with
 * triangles from the middle to the edge.
 */
#include "engine/render/RadialProgress.h"

#include "engine/render/Canvas.h"

#include <array>
#include <cmath>

namespace engine {

RadialProgress::RadialProgress(SpriteFrame frame) : frame_(std::move(frame)) {
    setAnchor(anchor::kCenter);
    setSize(frame_.size);
}

void RadialProgress::setPercent(float percent) {
    // Written so that NaN becomes 0 as well.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

// A fan from the middle of the picture to its edge, one triangle for each eighth of a turn.
void RadialProgress::draw(Canvas& canvas, const Transform& toWorld) {
    if (!frame_)
        return;
    const auto vertex = [&](Vec2 fromMiddle) { // -1 to 1 on both axes
        const Rect &area = frame_.trim, &pixels = frame_.pixels;
        const Vec2 half = fromMiddle * 0.5f;
        return Vertex{toWorld.apply(area.center() + Vec2{half.x * area.width, half.y * area.height}),
                      pixels.center() + Vec2{half.x * pixels.width, -half.y * pixels.height}, color()};
    };
    const auto onEdge = [&](float degrees) {
        // 0 degrees points up, and reversing flips only x. Dividing by the longer side then pushes
        // the ray out to the edge: 45 degrees gives (0.71, 0.71) and ends at the corner (1, 1).
        const Vec2 ray{std::sin(radians(isReversed_ ? -degrees : degrees)), std::cos(radians(degrees))};
        return vertex(ray * (1 / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    constexpr float kEighth = 45;
    const float sweep = percent_ * 360 / 100;
    // At 30 percent the sweep is 108, drawn as 0 to 45, 45 to 90 and 90 to 108.
    for (int slice = 0; slice * kEighth < sweep; ++slice) {
        const float from = slice * kEighth, to = std::min(from + kEighth, sweep);
        canvas.drawTriangles(frame_.texture.get(), std::array{vertex({}), onEdge(from), onEdge(to)});
    }
}

} // namespace engine
