/*
 * Keeps a polygon in the node's own space and, on drawing, carries it into world space and holds
 * it as the canvas's clip while the base class draws.
 */
#include "engine/render/Clip.h"

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"

#include <cmath>

namespace engine {

namespace {

// More than this cannot be told from a circle.
constexpr int kMostSegments = 128;

} // namespace

void Clip::setRect(Rect rect) {
    const auto corners = cornersOf(rect);
    outline_.assign(corners.begin(), corners.end());
}

// The corners lie on the circle, so the shape is slightly smaller than it: 4 segments give a
// square standing on its corner.
void Clip::setCircle(Vec2 center, float radius, int segments) {
    segments = std::clamp(segments, 3, kMostSegments);
    outline_.clear();
    for (int i = 0; i < segments; ++i) {
        const float angle = radians(360.0f * i / segments);
        outline_.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

void Clip::drawTree(Canvas& canvas, const Transform& parentToWorld) {
    const Transform transform = parentToWorld * toParent();
    std::vector<Vec2> polygon;
    for (const Vec2 point : outline_)
        polygon.push_back(transform.apply(point));
    canvas.pushClip(polygon, isInverted_);
    Node::drawTree(canvas, parentToWorld);
    canvas.popClip();
}

} // namespace engine
