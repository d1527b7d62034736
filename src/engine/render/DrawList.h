#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/OpacityMap.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct GpuVertex {
    Vec2 position; // in pixels, from the surface's bottom-left corner
    Vec2 onPage;
    Color color; // premultiplied; with alpha 0 it adds light, so blending never has to change
};

// Counter-clockwise from the bottom left.
constexpr std::array<Vec2, 4> cornersOf(const Rect& r) {
    return {Vec2{r.x, r.y}, {r.right(), r.y}, {r.right(), r.top()}, {r.x, r.top()}};
}

// Of no size when the two do not meet.
constexpr Rect overlapOf(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.right(), b.right()) - x), std::max(0.0f, std::min(a.top(), b.top()) - y)};
}

// The upright bounds of both.
constexpr Rect unionOf(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// A surface-sized texture that the painter keeps from frame to frame. While the backdrops at the bottom of the
// scene stand still, it holds them drawn together, and the frame copies it instead of blending them anew.
struct StillBackdrops {
    unsigned page = 0; // 0 when there is none
    Size size;
    unsigned pagesChanged = 0; // how often the texture pages could have begun to show something else
};

// One frame's drawing, in surface pixels, gathered into as few draw calls and as little overdraw as it allows.
class DrawList {
public:
    static constexpr int kUnclipped = 0;

    struct Material {
        unsigned page = 0; // 0 is flat colour
        bool isGrey = false;
        bool isBlended = true;
        int clip = kUnclipped;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        std::vector<GpuVertex> vertices;
        Rect bounds;
        std::vector<Rect> pieces; // the bounds of each shape in it

        void add(const Rect& piece, std::span<const GpuVertex> pieceVertices);
        bool touches(const Rect& area) const;
    };

    struct Mask {
        std::vector<Vec2> polygon;
        bool isInverted;
    };

    struct ClipRegion {
        Rect box;
        std::vector<Mask> masks; // what a box cannot express
        int parent = kUnclipped;
    };

    // A large upright picture. It is cut along a grid on the screen: clear cells are skipped, and opaque ones are
    // drawn without blending and spare the backdrops behind them. On a software driver, overdraw is the whole cost.
    struct Backdrop {
        Material material;
        Color color;
        Rect area;
        Transform toPixels, toPage; // surface to texture, and texture to page
        Rect pixels;
        const OpacityMap* opacity;

        bool operator==(const Backdrop&) const = default;
    };

    void begin(const Rect& viewport);
    void addTriangles(Material material, std::span<const GpuVertex> vertices);
    void addQuad(Material material, const std::array<GpuVertex, 4>& corners);
    void addBackdrop(Backdrop backdrop);
    void pushClip(std::vector<Vec2> polygon, bool isInverted);
    void popClip() { clip_ = clips_[clip_].parent; }
    const Rect& visibleBox() const { return clips_[clip_].box; }

    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // In drawing order; good until the next begin().
    std::span<const Batch> finish(const StillBackdrops& still = {});
    const ClipRegion& clip(int index) const { return clips_[index]; }
    // What must first be drawn onto the still backdrops' page, when it no longer shows them; null when it does.
    const DrawList* stillBackdropsToDraw() const { return isStillDrawn_ ? nullptr : still_.get(); }
    std::span<const Batch> batches() const { return std::span(batches_).first(batchCount_); }

private:
    struct Shape {
        Material material;
        Rect bounds;
        size_t firstVertex, vertexCount;
    };

    struct PlacedBackdrop : Backdrop {
        size_t shapesBefore;
        std::vector<GpuVertex> solid, blended;
    };

    void useStillBackdrops(const StillBackdrops& still);
    void cutBackdrops();
    void cut(PlacedBackdrop& backdrop);
    void batchBackdrops(std::span<const PlacedBackdrop> neighbours);
    void batch(const Material& material, const Rect& bounds, std::span<const GpuVertex> vertices);

    std::vector<GpuVertex> vertices_;
    std::vector<Shape> shapes_;
    std::vector<PlacedBackdrop> backdrops_;
    std::vector<ClipRegion> clips_;
    int clip_ = kUnclipped;

    float cellSide_ = 0;
    int columns_ = 0;
    std::vector<bool> coveredCells_;

    std::vector<Batch> batches_; // kept between frames for their storage
    size_t batchCount_ = 0;

    // The bottom backdrops of the last frame, and those that the still page shows, drawn by `still_`.
    std::vector<Backdrop> lastBottom_, stillBottom_;
    StillBackdrops stillPage_;
    std::unique_ptr<DrawList> still_;
    // Blending an opaque texel gives the texel, so where a state change costs more than blending, solid cells join
    // the blended ones.
    bool drawsSolidApart_ = true;
    bool isStillDrawn_ = true;
    std::unique_ptr<OpacityMap> stillOpacity_;
};

} // namespace engine
