#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/SpriteFrame.h"

#include <span>

namespace engine {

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
};

// What nodes draw on. Consecutive draws are batched.
class Canvas {
public:
    // Three vertices a triangle; without a texture they are flat colour.
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal);
    // Draws the frame over `area`, given in the space that `toWorld` maps from.
    void drawFrame(const SpriteFrame& frame, const Rect& area, const Transform& toWorld, const Paint& paint);
    void drawNinePatch(const SpriteFrame& frame, const Rect& area, const Transform& toWorld, const Paint& paint);
    void fillRect(const Rect& area, const Transform& toWorld, Color color);

    // Until the matching popClip, only what lies inside (or, inverted, outside) the convex polygon is drawn. Nests.
    void pushClip(std::span<const Vec2> worldPolygon, bool inverted);
    void popClip();
    // Whether anything within these world bounds could be seen.
    bool isInView(const Rect& worldBounds) const;
};

} // namespace engine
