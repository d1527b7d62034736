/*
 * Turns what nodes draw, in world space or their own, into vertices in surface pixels with
 * premultiplied colour, and hands them to the DrawList for clipping and batching. Frames and
 * nine-patches all go through drawFramePart. It drops what cannot be seen, picks a texture copy to
 * suit the scale on the surface, then chooses between a backdrop, an outline fan and a plain quad.
 */
#include "engine/render/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kSmallestBackdropArea = 256 * 256;
// Linear filtering stays smooth up to about this many texels a pixel.
constexpr float kMostTexelsPerPixel = 2;
constexpr int kMostHalvings = 3;

// Additive paint gets alpha 0 but keeps its colour scaled by the real alpha, so what lies behind
// is not dimmed and one blend state serves both kinds.
Color premultiplied(Color color, Blend blend) {
    return (color * Color{color.a, color.a, color.a}).withAlpha(blend == Blend::Additive ? 0 : color.a);
}

// The transform that lays one rectangle over the other.
Transform mapping(const Rect& from, const Rect& to) {
    const float across = to.width / from.width, up = to.height / from.height;
    return {across, 0, 0, up, to.x - from.x * across, to.y - from.y * up};
}

// A texture's rows run downwards.
Rect flipped(const Rect& r) {
    return {r.x, r.top(), r.width, -r.height};
}

int halvingsFor(float scale) {
    int halvings = 0;
    for (; scale * kMostTexelsPerPixel < 1 && halvings < kMostHalvings; scale *= 2)
        ++halvings;
    return halvings;
}

// The four lines that cut a length into two fixed edges and a middle.
std::array<float, 4> ninePatchCuts(float start, float length, float edge) {
    return {start, start + edge, start + length - edge, start + length};
}

// A fan of triangles over the outline, whose corners are given in texture pixels.
void drawOutlined(DrawList& list, const DrawList::Material& material, Color color, std::span<const Vec2> outline,
                  const Transform& pixelsToSurface, const Transform& pixelsToPage) {
    // Room for 14 triangles, the most that 16 corners make. The size is not checked here, so the
    // caller must keep to kMostOutlineCorners.
    std::array<GpuVertex, 3 * (kMostOutlineCorners - 2)> fan;
    const auto corner = [&](size_t i) {
        return GpuVertex{pixelsToSurface.apply(outline[i]), pixelsToPage.apply(outline[i]), color};
    };
    size_t count = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        for (const size_t at : {size_t{0}, i - 1, i})
            fan[count++] = corner(at);
    list.addTriangles(material, std::span(fan).first(count));
}

} // namespace

float largestScaleOf(const Transform& t) {
    return std::sqrt(std::max(t.a * t.a + t.b * t.b, t.c * t.c + t.d * t.d));
}

Canvas::Canvas(DrawList& list, const Transform& worldToSurface) : list_(list), toSurface_(worldToSurface) {}

void Canvas::drawTriangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend) {
    // The list takes page 0 for flat colour, so a texture without a page has to return early or it
    // would be drawn as a plain shape.
    const Texture::Placement placement = texture ? texture->place() : Texture::Placement{};
    if (texture && !placement.page)
        return;
    const auto converted = [&](const Vertex& vertex) {
        return GpuVertex{toSurface_.apply(vertex.position), placement.toPage.apply(vertex.pixel),
                         premultiplied(vertex.color, blend)};
    };
    // Each triangle goes in by itself, so that it is culled and batched by its own bounds. One or
    // two vertices left over are ignored.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3)
        list_.addTriangles({placement.page},
                           std::array{converted(vertices[i]), converted(vertices[i + 1]), converted(vertices[i + 2])});
}

void Canvas::drawFrame(const SpriteFrame& frame, const Rect& area, const Transform& toWorld, const Paint& paint,
                       std::span<const Vec2> outline) {
    drawFramePart(frame, {0, 0, frame.size.width, frame.size.height}, area, toWorld, paint, outline);
}

void Canvas::drawFramePart(const SpriteFrame& frame, const Rect& part, const Rect& area, const Transform& toWorld,
                           const Paint& paint, std::span<const Vec2> outline) {
    // Only the trim is backed by texture pixels. The size test also guards the divisions in
    // mapping: if the overlap has a size, so do `part` and the trim.
    const Rect shown = overlapOf(part, frame.trim);
    if (!frame || paint.color.a == 0 || shown.width <= 0 || shown.height <= 0)
        return;
    const Transform toSurface = toSurface_ * toWorld * mapping(part, area);
    const Rect bounds = toSurface.apply(shown);
    if (bounds.width <= 0 || bounds.height <= 0 || !bounds.intersects(list_.visibleBox()))
        return;

    // Points run up while texture rows run down: for pixels from y 10 to 30, the bottom of the
    // trim lands on 30 and its top on 10.
    const Transform toPixels = mapping(frame.trim, flipped(frame.pixels));
    // Surface pixels per texel, without the animation's share. At 0.25 with a passing scale of 0.5
    // this counts as 0.5, and the full picture is kept.
    const int halvings = halvingsFor(largestScaleOf(toSurface * toPixels.inverted()) / paint.passingScale);
    const Texture::Placement placement = frame.texture->placeReduced(frame.pixels, halvings);
    if (!placement.page)
        return;
    const DrawList::Material material{placement.page, paint.isGrey};
    const Color color = premultiplied(paint.color, paint.blend);

    // The list cuts a backdrop along an upright grid and looks up its opacity in full-size texture
    // pixels, so a turned, skewed or reduced picture cannot be one.
    if (toSurface.b == 0 && toSurface.c == 0 && halvings == 0 &&
        bounds.width * bounds.height >= kSmallestBackdropArea) {
        return list_.addBackdrop({material, color, bounds, toPixels * toSurface.inverted(), placement.toPage,
                                  frame.pixels, &frame.texture->opacity()});
    }
    // The outline leaves room for filtering the full picture; a reduced copy spreads further.
    if (outline.size() >= 3 && outline.size() <= kMostOutlineCorners && halvings == 0 && shown == frame.trim)
        return drawOutlined(list_, material, color, outline, toSurface * toPixels.inverted(), placement.toPage);
    const Transform toPage = placement.toPage * toPixels;
    std::array<GpuVertex, 4> corners;
    std::ranges::transform(cornersOf(shown), corners.begin(), [&](Vec2 corner) {
        return GpuVertex{toSurface.apply(corner), toPage.apply(corner), color};
    });
    list_.addQuad(material, corners);
}

void Canvas::drawNinePatch(const SpriteFrame& frame, const Rect& area, const Transform& toWorld, const Paint& paint) {
    if (!frame || area.width <= 0 || area.height <= 0)
        return;
    // A sliver of middle is always left to stretch.
    const auto edgeOf = [&](float side) { return frame.border > 0 ? std::min(frame.border, side * 0.49f) : side / 3; };
    const Size edge{edgeOf(frame.size.width), edgeOf(frame.size.height)};
    const auto fromX = ninePatchCuts(0, frame.size.width, edge.width);
    const auto fromY = ninePatchCuts(0, frame.size.height, edge.height);
    // Edges keep their size while there is room. A frame 60 wide without a border has edges of 20:
    // over 100 the middle grows to 60, while over 30 the edges shrink to 15 and drawFramePart
    // drops the empty middle.
    const auto toX = ninePatchCuts(area.x, area.width, std::min(edge.width, area.width / 2));
    const auto toY = ninePatchCuts(area.y, area.height, std::min(edge.height, area.height / 2));
    for (size_t y = 0; y < 3; ++y)
        for (size_t x = 0; x < 3; ++x)
            drawFramePart(frame, {fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]},
                          {toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]}, toWorld, paint);
}

void Canvas::fillRect(const Rect& area, const Transform& toWorld, Color color) {
    if (color.a == 0)
        return;
    std::array<GpuVertex, 4> corners;
    std::ranges::transform(cornersOf(area), corners.begin(), [&](Vec2 corner) {
        return GpuVertex{toSurface_.apply(toWorld.apply(corner)), {}, premultiplied(color, Blend::Normal)};
    });
    list_.addQuad({}, corners);
}

void Canvas::pushClip(std::span<const Vec2> worldPolygon, bool inverted) {
    std::vector<Vec2> polygon;
    for (const Vec2 point : worldPolygon)
        polygon.push_back(toSurface_.apply(point));
    list_.pushClip(std::move(polygon), inverted);
}

void Canvas::popClip() {
    list_.popClip();
}

// Compares boxes only. An inverted clip leaves the box as it was and a round one counts as its
// bounds, so this can be true of something hidden.
bool Canvas::isInView(const Rect& worldBounds) const {
    return toSurface_.apply(worldBounds).intersects(list_.visibleBox());
}

// At 2 pixels a point and no offset, 10.3 becomes 20.6, rounds to 21 and comes back as 10.5.
Vec2 Canvas::snapped(Vec2 world) const {
    const Vec2 pixel = toSurface_.apply(world);
    return toSurface_.inverted().apply(Vec2{std::round(pixel.x), std::round(pixel.y)});
}

} // namespace engine
