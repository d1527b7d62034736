#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <span>

namespace engine {

class DrawList;

enum class Blend { Normal, Additive };

struct Vertex {
    Vec2 position; // in world coordinates
    Vec2 pixel;    // on the texture, from its top-left corner
    Color color;
};

struct Paint {
    Color color;
    Blend blend = Blend::Normal;
    bool isGrey = false;
    // The part of the transform's scale that is only a passing phase of an animation. No reduced copy is made for it:
    // making one stalls the frame, and using one splits the batch.
    float passingScale = 1;
};

float largestScaleOf(const Transform& transform);

// The most corners that a frame's outline may have.
constexpr size_t kMostOutlineCorners = 16;

// What nodes draw on. Consecutive draws are batched.
class Canvas {
public:
    // `worldToSurface` only scales and moves.
    Canvas(DrawList& list, const Transform& worldToSurface);

    // Three vertices a triangle; without a texture they are flat colour.
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal);
    // Draws the frame over `area`, given in the space that `toWorld` maps from. An `outline`, a convex polygon on the
    // texture that holds all the frame shows, spares a software driver the clear pixels around it.
    void drawFrame(const SpriteFrame& frame, const Rect& area, const Transform& toWorld, const Paint& paint,
                   std::span<const Vec2> outline = {});
    // The same for `part` of the frame, in points from its bottom-left corner.
    void drawFramePart(const SpriteFrame& frame, const Rect& part, const Rect& area, const Transform& toWorld,
                       const Paint& paint, std::span<const Vec2> outline = {});
    void drawNinePatch(const SpriteFrame& frame, const Rect& area, const Transform& toWorld, const Paint& paint);
    void fillRect(const Rect& area, const Transform& toWorld, Color color);

    // Until the matching popClip, only what lies inside (or, inverted, outside) the convex polygon is drawn. Nests.
    void pushClip(std::span<const Vec2> worldPolygon, bool inverted);
    void popClip();
    // Whether anything within these world bounds could be seen.
    bool isInView(const Rect& worldBounds) const;

    float pixelsPerPoint() const { return toSurface_.a; }
    // The nearest corner of a screen pixel.
    Vec2 snapped(Vec2 world) const;

private:
    DrawList& list_;
    Transform toSurface_;
};

} // namespace engine
