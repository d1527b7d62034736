/*
 * Draws a skeleton's current pose slot by slot, back to front. Skeleton::draw makes a PosePainter
 * for each call, and drawSlot draws the slot's region, cut at the animation's floor where it
 * reaches below it, and then the ribbons tied to that slot. The painter keeps the bone transforms
 * it has worked out, so it serves one pose only: changing the pose during its life would leave it
 * with stale bones.
 */
#include "engine/render/Canvas.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

using Data = SkeletonData;

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

// Draws one pose: corners are worked out in skeleton space and moved into the world last.
class PosePainter {
public:
    PosePainter(Canvas& canvas, const SkeletonPose& pose, const std::shared_ptr<Texture>& texture,
                const Transform& toWorld, Color tint)
        : canvas_(canvas), pose_(pose), frame_{texture}, toWorld_(toWorld), tint_(tint),
          bones_(pose.data->bones.size()) {}

    void drawSlot(int index) {
        const Data::SlotData& slot = pose_.data->slots[index];
        const Blend blend = slot.isAdditive ? Blend::Additive : Blend::Normal;
        if (const Data::Attachment* shown = pose_.attachmentOf(index); shown && !shown->isBox) {
            // Light keeps its own colour when the figure is tinted.
            const Color tint = slot.isAdditive ? kWhite.withAlpha(tint_.a) : tint_;
            if (const Color color = pose_.slotColor(index) * shown->color * tint; color.a > 0)
                drawRegion(*shown, bone(slot.bone), {color, blend});
        }
        // This stands outside the check above, so a streak goes on fading while its slot shows
        // nothing or something else.
        if (pose_.animation)
            for (const Data::Ribbon& ribbon : pose_.animation->ribbons)
                if (ribbon.slot == index)
                    drawRibbon(ribbon, blend);
    }

private:
    // Works out a bone on first use and keeps it, so slots and children that share a bone cost one
    // calculation. The recursion ends at a root, where boneToSkeleton brings in the pose's scale;
    // children inherit it through their parent and must not apply it again. The reference stays
    // valid because bones_ is never resized.
    const Transform& bone(int index) {
        std::optional<Transform>& known = bones_[index];
        if (known)
            return *known;
        const int parent = pose_.data->bones[index].parent;
        return known.emplace(parent < 0 ? pose_.boneToSkeleton(index) : bone(parent) * pose_.boneToParent(index));
    }

    void drawRegion(const Data::Attachment& region, const Transform& toSkeleton, Paint paint) {
        if (pose_.animation && pose_.animation->floor) {
            // The floor is in the file's units while toSkeleton already includes the pose's scale,
            // so a floor of 10 at scale 2 is compared as 20.
            const float floor = *pose_.animation->floor * pose_.scale;
            if (toSkeleton.apply(region.area).y < floor)
                return drawAbove(floor, region, toSkeleton, paint);
        }
        frame_.pixels = region.pixels;
        frame_.size = region.area.size();
        frame_.trim = {0, 0, region.area.width, region.area.height};
        // The pose's scale is divided out, which leaves the scale of the bones alone, capped at 1.
        // At pose scale 2, a bone scaled by 0.5 gives 1 / 2 = 0.5.
        paint.passingScale = std::min(1.0f, largestScaleOf(toSkeleton) / pose_.scale);
        canvas_.drawFrame(frame_, region.area, toWorld_ * toSkeleton, paint, region.outline);
    }

    // Cuts the region's whole rectangle at the floor, without using its outline, and draws what
    // remains as triangles. A region wholly below the floor leaves no corners and draws nothing.
    void drawAbove(float floor, const Data::Attachment& region, const Transform& toSkeleton, const Paint& paint) {
        const Rect &area = region.area, &pixels = region.pixels;
        // The corners run round the rectangle from the top left. Positions grow upwards and pixels
        // downwards, so area.top() pairs with pixels.y.
        const std::array corners{Vertex{toSkeleton.apply(Vec2{area.x, area.top()}), {pixels.x, pixels.y}},
                                 Vertex{toSkeleton.apply(Vec2{area.right(), area.top()}), {pixels.right(), pixels.y}},
                                 Vertex{toSkeleton.apply(Vec2{area.right(), area.y}), {pixels.right(), pixels.top()}},
                                 Vertex{toSkeleton.apply(Vec2{area.x, area.y}), {pixels.x, pixels.top()}}};
        std::vector<Vertex> outline;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vertex &from = corners[i], &to = corners[(i + 1) % corners.size()];
            if (from.position.y >= floor)
                outline.push_back({toWorld_.apply(from.position), from.pixel, paint.color});
            // An edge that crosses the floor adds the crossing point. From y 4 to y -4 with the
            // floor at 0, t is -4 / -8 = 0.5, the middle of the edge. The divisor cannot be zero,
            // since the two ends lie on different sides.
            if ((from.position.y >= floor) != (to.position.y >= floor)) {
                const float t = (floor - from.position.y) / (to.position.y - from.position.y);
                outline.push_back(
                    {toWorld_.apply(mix(from.position, to.position, t)), mix(from.pixel, to.pixel, t), paint.color});
            }
        }
        // A fan from the first corner covers the shape, because a rectangle cut by one line stays
        // convex.
        for (size_t i = 2; i < outline.size(); ++i)
            canvas_.drawTriangles(frame_.texture.get(), std::array{outline[0], outline[i - 1], outline[i]},
                                  paint.blend);
    }

    // The picture's right edge lies on the blade and its top edge along the path of the tip.
    void drawRibbon(const Data::Ribbon& ribbon, Blend blend) {
        const Data::Attachment* picture = pose_.attachment(ribbon.choice);
        if (!picture)
            return;
        const Rect& pixels = picture->pixels;
        const Color color = picture->color.withAlpha(tint_.a);
        const auto across = [&](const Data::Ribbon::Sample& sample) {
            // With a life of 0.5, a sample from 0.25 seconds ago has age 0.5 and takes the middle
            // of the picture. The clamp holds a strip's older end at the left edge once its life
            // is over.
            const float age = std::clamp((pose_.time - sample.time) / ribbon.life, 0.0f, 1.0f);
            const float u = pixels.right() - age * pixels.width;
            return std::pair{Vertex{toWorld_.apply(sample.base * pose_.scale), {u, pixels.top()}, color},
                             Vertex{toWorld_.apply(sample.tip * pose_.scale), {u, pixels.y}, color}};
        };
        // Relies on samples being in time order, as the loop stops at the first one still to come.
        // Each strip joins a sample to the one before it, hence the start at 1.
        for (size_t i = 1; i < ribbon.samples.size() && ribbon.samples[i].time <= pose_.time; ++i) {
            if (ribbon.samples[i].time < pose_.time - ribbon.life)
                continue;
            const auto [oldBase, oldTip] = across(ribbon.samples[i - 1]);
            const auto [base, tip] = across(ribbon.samples[i]);
            canvas_.drawTriangles(frame_.texture.get(), std::array{oldBase, oldTip, tip, oldBase, tip, base}, blend);
        }
    }

    Canvas& canvas_;
    const SkeletonPose& pose_;
    SpriteFrame frame_;
    Transform toWorld_;
    Color tint_;
    std::vector<std::optional<Transform>> bones_;
};

} // namespace

void Skeleton::draw(Canvas& canvas, const Transform& toWorld) {
    if (!texture_)
        return;
    PosePainter painter(canvas, pose_, texture_, toWorld, color());
    for (size_t slot = 0; slot < data_->slots.size(); ++slot)
        painter.drawSlot(static_cast<int>(slot));
}

} // namespace engine
