/*
 * Adds what a figure can be hit on and what it strikes with. The body box follows the body through
 * the sampled frames, while one attack box is shared by the hits and moved, stretched and switched
 * on for each of them. A hit's area comes from boxes in the figure or from the space a striking
 * part sweeps, which is measured by asking the performance for extra moments. Parts with an edge
 * also leave a ribbon along their path.
 */
#include "bake/figures/SkeletonBuilder.h"

#include <cmath>

namespace bake {

namespace {

constexpr float kShortestWindow = 0.05f - 0.001f; // a shorter hit, or gap between hits, could fall between frames
constexpr float kTrailLife = 0.13f;
constexpr float kTrailLead = 0.04f; // a blade is seen moving a moment before it bites
constexpr float kTrailStep = 1.0f / 300;

Rect united(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// The attack box is a unit square that its bone stretches.
void addBoxKey(AnimationCurves& curves, float time, const Rect& box) {
    curves.addBone("attack_box", time, {.position = {box.x, box.y}, .scale = {box.width, box.height}});
}

} // namespace

void SkeletonBuilder::addBoxSlots() {
    using Depth = SkeletonFile::Depth;
    if (const Json* body = figure_.settings.find("body")) {
        file_.addBone("body_box", kFigureBone);
        file_.addSlot("body_box", "body_box", Depth::Behind, false, "box");
        file_.addBox("body_box", "box", readRect(*body));
    }
    file_.addBone("attack_box", kFigureBone);
    // The slot holds a box at all times: the collapsed one at rest, and the live one only while a
    // hit lasts.
    file_.addSlot("attack_box", "attack_box", Depth::Behind, false, "collapsed");
    file_.addBox("attack_box", "collapsed", {});
    file_.addBox("attack_box", "live", {0, 0, 1, 1});
}

void SkeletonBuilder::addBodyBox(const Frames& frames, AnimationCurves& curves) const {
    // The same test as in addBoxSlots(), since without the setting there is no such bone to move.
    if (!figure_.settings.find("body"))
        return;
    // The box is shifted by as much as the body's joint has left its rest place, and neither turns
    // nor scales with the body.
    for (const auto& [time, placement] : frames)
        curves.addBone("body_box", time,
                       {.position = placement[body_].toFigure.apply(Vec2{}) - figure_.parts[body_].at});
}

// [from, to, ...]: each further item is a box, or the name of a part that strikes.
void SkeletonBuilder::addHits(const Motion& motion, const Performance& performance, AnimationCurves& curves) {
    float lastEnd = -1;
    for (const auto& [hit, stretch] : motion.hits) {
        // With a stretch of 1.5, a hit written as 0.2 to 0.3 lasts from 0.3 to 0.45.
        const float from = hit.at(0).number() * stretch, to = hit.at(1).number() * stretch;
        // Starting lastEnd at -1 lets the first hit pass the gap test, so its start is only held
        // to be above 0.
        if (to - from < kShortestWindow || from - lastEnd < kShortestWindow || from <= 0 || to > motion.length + 0.001f)
            hit.fail("hits lie within their animation, in order, and they and their gaps last at least 0.05 s");
        lastEnd = to;

        std::vector<Rect> boxes;
        std::optional<Rect> swept;
        for (size_t i = 2; i < hit.items().size(); ++i) {
            if (!hit.at(i).isString()) {
                boxes.push_back(readRect(hit.at(i)));
                continue;
            }
            const int part = figure_.part(hit.at(i).string(), hit);
            // Measured even when the hit also has boxes, which then win over the area. The part
            // still gets its checks and its trail.
            const Rect area = sweptArea(part, from, to, performance, hit);
            swept = united(swept.value_or(area), area);
            if (figure_.parts[part].edge)
                addTrail(part, std::max(0.0f, from - kTrailLead), to, performance, curves);
        }
        if (boxes.empty() && !swept)
            hit.fail("a hit needs a box or a part");
        // A single box, or the swept area, is doubled so that there is a key at both ends of the
        // hit. Three boxes from 0.3 to 0.45 get keys at 0.3, 0.375 and 0.45.
        if (boxes.size() < 2)
            boxes.resize(2, boxes.empty() ? swept.value_or(Rect{}) : Rect(boxes.front()));
        for (size_t i = 0; i < boxes.size(); ++i)
            addBoxKey(curves, std::lerp(from, to, static_cast<float>(i) / static_cast<float>(boxes.size() - 1)),
                      boxes[i]);
        curves.addSlot("attack_box", from, "live", 1);
        // The end may exceed the animation by the tolerance above, and the key must not.
        curves.addSlot("attack_box", std::min(to, motion.length), "collapsed", 1);
    }
    for (const auto& [trail, stretch] : motion.trails) {
        const int part = figure_.part(trail.at(2).string(), trail);
        if (!figure_.parts[part].edge)
            trail.fail("the part has no \"edge\" to leave a trail");
        addTrail(part, trail.at(0).number() * stretch, trail.at(1).number() * stretch, performance, curves);
    }
}

Rect SkeletonBuilder::sweptArea(int part, float from, float to, const Performance& performance, const Json& where) {
    const Part& striking = figure_.parts[part];
    if (striking.draw.empty() && !striking.edge)
        where.fail("the part has neither a drawing nor an edge to strike with");
    // A part without a drawing strikes with the box around its edge. Otherwise the drawing's area
    // in the first skin counts, whatever skin is worn.
    const Rect shape = striking.draw.empty() ? united({striking.edge->first.x, striking.edge->first.y},
                                                      {striking.edge->second.x, striking.edge->second.y})
                                             : attach(striking.name, striking.draw, striking.color, striking.shade);
    std::optional<Rect> area;
    for (const float time : sampleTimes(from, to, {})) {
        const Rect now = performance.at(time)[part].toFigure.apply(shape);
        // The union starts from the first area, because an empty Rect would draw the figure's
        // origin into it.
        area = united(area.value_or(now), now);
    }
    return area.value_or(Rect{});
}

void SkeletonBuilder::addTrail(int part, float from, float to, const Performance& performance,
                               AnimationCurves& curves) {
    const Part& blade = figure_.parts[part];
    // Callers make sure that the part has an edge. addRig() makes the trail slot for just those
    // parts.
    const auto [baseOfEdge, tipOfEdge] = blade.edge.value_or(std::pair<Vec2, Vec2>{});
    // Sampled more closely than the frames, so that a fast swing gives a smooth arc: at 1200
    // degrees a second a blade turns 20 degrees in a frame, but only 4 in one of these steps. Even
    // the shortest trail gets two steps.
    const int steps = std::max(2, static_cast<int>((to - from) / kTrailStep));
    std::vector<std::array<float, 5>> samples;
    for (int step = 0; step <= steps; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(steps),
                    time = std::lerp(from, to, progress);
        const Transform toFigure = performance.at(time)[part].toFigure;
        const Vec2 tip = toFigure.apply(tipOfEdge) * scale_;
        // The streak starts as a point at the tip and widens to the whole edge.
        const Vec2 base = tip + (toFigure.apply(baseOfEdge) * scale_ - tip) * std::min(1.0f, (time - from) / 0.05f);
        samples.push_back({time, base.x, base.y, tip.x, tip.y});
    }
    attach(blade.name + "-trail", "trail", blade.color);
    curves.addRibbon(blade.name + "-trail", "trail", kTrailLife, samples);
}

} // namespace bake
