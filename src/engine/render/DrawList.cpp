/*
 * Collects a frame's shapes and backdrops in the order they are drawn, then gathers them into
 * batches, moving a shape forward only past what it does not overlap. A frame runs from begin,
 * through the adding and clipping calls, to finish. Materials refer to clips by index, so a popped
 * clip stays in the list until the next begin.
 */
#include "engine/render/DrawList.h"

#include <cmath>
#include <functional>

namespace engine {

namespace {

template <class Points, class Position = std::identity>
Rect boundsOf(const Points& points, Position position = {}) {
    Vec2 low{INFINITY, INFINITY}, high = -low;
    for (const auto& point : points) {
        const Vec2 p = std::invoke(position, point);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Such a polygon is fully described by its box, so pushClip needs no mask for it. The comparison
// is exact: the slightest turn calls for a mask.
bool isUprightRectangle(std::span<const Vec2> polygon) {
    if (polygon.size() != 4)
        return false;
    for (size_t i = 0; i < polygon.size(); ++i)
        if (const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i]; edge.x != 0 && edge.y != 0)
            return false;
    return true;
}

} // namespace

// The first piece must replace the bounds, because a batch reused from an earlier frame still
// holds its old ones.
void DrawList::Batch::add(const Rect& piece, std::span<const GpuVertex> pieceVertices) {
    bounds = pieces.empty() ? piece : unionOf(bounds, piece);
    pieces.push_back(piece);
    vertices.insert(vertices.end(), pieceVertices.begin(), pieceVertices.end());
}

// The overall bounds only rule a batch out quickly; the pieces decide, so a shape in the gap
// between two of them is not blocked.
bool DrawList::Batch::touches(const Rect& area) const {
    // From the newest piece, which is the likeliest to belong to the same figure.
    return bounds.intersects(area) &&
           std::any_of(pieces.rbegin(), pieces.rend(), [&](const Rect& piece) { return piece.intersects(area); });
}

DrawList::DrawList() = default;
DrawList::~DrawList() = default;

void DrawList::begin(const Rect& viewport) {
    vertices_.clear();
    shapes_.clear();
    backdrops_.clear();
    clips_.assign(1, {viewport});
    clip_ = kUnclipped;
    batchCount_ = 0;
}

void DrawList::addTriangles(Material material, std::span<const GpuVertex> vertices) {
    const Rect bounds = boundsOf(vertices, &GpuVertex::position);
    if (!bounds.intersects(visibleBox()))
        return;
    material.clip = clip_;
    shapes_.push_back({material, bounds, vertices_.size(), vertices.size()});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::addQuad(Material material, const std::array<GpuVertex, 4>& corners) {
    addTriangles(material, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void DrawList::addBackdrop(Backdrop backdrop) {
    backdrop.material.clip = clip_;
    backdrop.area = overlapOf(backdrop.area, visibleBox());
    if (backdrop.area.width > 0 && backdrop.area.height > 0)
        backdrops_.push_back({backdrop, shapes_.size()});
}

void DrawList::pushClip(std::vector<Vec2> polygon, bool isInverted) {
    // Starting from a copy of the current region carries its box and masks along, which is what
    // makes clips nest. An inverted clip cannot narrow the box, as what lies outside its polygon
    // stays visible.
    ClipRegion region = clips_[clip_];
    region.parent = clip_;
    if (!isInverted)
        region.box = polygon.empty() ? Rect{} : overlapOf(region.box, boundsOf(polygon));
    if (isInverted || !isUprightRectangle(polygon))
        region.masks.push_back({std::move(polygon), isInverted});
    clip_ = static_cast<int>(clips_.size());
    clips_.push_back(std::move(region));
}

std::span<const DrawList::Batch> DrawList::finish(const StillBackdrops& still) {
    isStillDrawn_ = true;
    if (still.page)
        useStillBackdrops(still);
    cutBackdrops();
    auto backdrop = backdrops_.begin();
    // Runs one step past the last shape to reach the backdrops added after it. A backdrop added
    // after three shapes has shapesBefore 3 and comes out just ahead of shape 3.
    for (size_t i = 0; i <= shapes_.size(); ++i) {
        const auto first = backdrop;
        while (backdrop != backdrops_.end() && backdrop->shapesBefore == i)
            ++backdrop;
        batchBackdrops({first, backdrop});
        if (i < shapes_.size()) {
            const Shape& shape = shapes_[i];
            batch(shape.material, shape.bounds, std::span(vertices_).subspan(shape.firstVertex, shape.vertexCount));
        }
    }
    return batches();
}

// Nothing of an earlier backdrop is left under a solid cell, so the solid cells of all can go first, together.
void DrawList::batchBackdrops(std::span<const PlacedBackdrop> neighbours) {
    for (const PlacedBackdrop& backdrop : neighbours) {
        Material unblended = backdrop.material;
        unblended.isBlended = !drawsSolidApart_;
        batch(unblended, backdrop.area, backdrop.solid);
    }
    for (const PlacedBackdrop& backdrop : neighbours)
        batch(backdrop.material, backdrop.area, backdrop.blended);
}

// Joins the earliest batch of the same material that nothing drawn since lies in the way of. The lower a shape sinks,
// the less it stands in the way of those after it.
void DrawList::batch(const Material& material, const Rect& bounds, std::span<const GpuVertex> vertices) {
    if (vertices.empty())
        return;
    Batch* joined = nullptr;
    // The material is compared before the overlap, since a batch that lies in the way can still be
    // joined itself: new vertices go on top of its own. With batches A and B, a new shape of A's
    // material joins A if it misses B's pieces, and otherwise starts a third batch.
    for (size_t i = batchCount_; i-- > 0;) {
        if (batches_[i].material == material)
            joined = &batches_[i];
        if (batches_[i].touches(bounds))
            break;
    }
    if (joined)
        return joined->add(bounds, vertices);
    if (batchCount_ == batches_.size())
        batches_.emplace_back();
    Batch& fresh = batches_[batchCount_++];
    fresh.material = material;
    fresh.vertices.clear();
    fresh.pieces.clear();
    fresh.add(bounds, vertices);
}

} // namespace engine
