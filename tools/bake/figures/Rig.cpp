/*
 * Turns a pose into the position, angle and transform of the parts. place() first fills in
 * positions, scales, alphas and drawings, then propagate() sets the angles from the root outwards.
 * After that reach() bends one planted limb at a time, followed by another propagate() so that
 * whatever hangs on the limb comes along. The loops rely on the figure's lineage, where parents
 * and frames come before the parts that use them.
 */
#include "bake/figures/Rig.h"

#include <cmath>

namespace bake {

namespace {

// A part turning edge-on must keep a transform that can be inverted.
constexpr float kThinnest = 0.02f;

float thickened(float scale) {
    return std::abs(scale) < kThinnest ? std::copysign(kThinnest, scale) : scale;
}

float lengthOf(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

// Works from the root outwards. A part with a frame takes its angle from that part instead of its parent, unless a
// limb's reach has settled it.
void propagate(const Figure& figure, const Pose& pose, const std::vector<bool>& isSettled, Placement& placement) {
    std::vector<float> totalTurn(placement.size());
    for (const int i : figure.lineage) {
        const Part& part = figure.parts[i];
        const float inherited = part.parent < 0 ? 0 : totalTurn[part.parent];
        // Subtracting what the part inherits leaves it at the frame's angle plus its own turns.
        // With a parent turned by 30 in all and a frame at 0, the rotation is -30. So a foot keeps
        // level with its ground while the shin above it turns.
        if (!isSettled[i])
            placement[i].rotation = part.turn + pose[i].turn + (part.frame < 0 ? 0 : totalTurn[part.frame] - inherited);
        totalTurn[i] = inherited + placement[i].rotation;
    }
    refreshTransforms(figure, placement);
}

Vec2 restPlace(const Figure& figure, int index) {
    return index < 0 ? Vec2{} : figure.parts[index].at + restPlace(figure, figure.parts[index].parent);
}

void reach(const Figure& figure, int end, const PartPose& pose, float hold, Placement& placement) {
    const Part& part = figure.parts[end];
    const int lower = part.parent, upper = figure.parts[lower].parent, anchor = figure.parts[upper].parent;
    // The mark is in the coordinates of the part it is planted on. Without a grip it is the place
    // where the end rests relative to that part.
    const Vec2 mark = part.grip.value_or(restPlace(figure, end) - restPlace(figure, part.plant)) + pose.offset;
    const Vec2 target = placement[anchor].toFigure.inverted().apply(placement[part.plant].toFigure.apply(mark)) -
                        placement[upper].position;

    const Vec2 first = placement[lower].position, second = part.at;
    const float a = lengthOf(first), b = lengthOf(second), distance = std::max(lengthOf(target), 1.0f);
    // A limb without a bend of its own folds to the side it is bent to at rest.
    const float restBend = first.x * second.y - first.y * second.x > 0 ? -1 : 1;
    // The cosine rule gives the angle at the upper joint. For lengths 30 and 40 and a distance of
    // 50 it is acos(0.6), about 53 degrees. At a distance of 80 the value exceeds 1 and is
    // clamped, so a limb that is too short points straight at its mark.
    const float opening =
        std::acos(std::clamp((a * a + distance * distance - b * b) / (2 * a * distance), -1.0f, 1.0f));
    const float heading = engine::radians(degreesOf(target)) + (part.bend != 0 ? part.bend : restBend) * opening;
    const Vec2 knee{a * std::cos(heading), a * std::sin(heading)};

    const float upperTurn = degreesOf(knee) - degreesOf(first);
    const float lowerTurn = degreesOf(target - knee) - degreesOf(second) - upperTurn;
    // A partial hold goes the short way round: from 170 to -170 degrees is a turn of 20, not -340.
    placement[upper].rotation += hold * wrapDegrees(upperTurn - placement[upper].rotation);
    placement[lower].rotation += hold * wrapDegrees(lowerTurn - placement[lower].rotation);
}

} // namespace

float degreesOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) / engine::radians(1);
}

float wrapDegrees(float angle) {
    return std::remainder(angle, 360.0f);
}

Transform Placed::toParent() const {
    const float cos = std::cos(engine::radians(rotation)), sin = std::sin(engine::radians(rotation));
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

void refreshTransforms(const Figure& figure, Placement& placement) {
    for (const int i : figure.lineage) {
        const int parent = figure.parts[i].parent;
        placement[i].toFigure = (parent < 0 ? Transform{} : placement[parent].toFigure) * placement[i].toParent();
    }
}

Placement place(const Figure& figure, const Pose& pose) {
    Placement placement(figure.parts.size());
    for (const int i : figure.lineage) {
        const Part& part = figure.parts[i];
        Placed& placed = placement[i];
        // The offset of a planted part moves its mark in reach() instead. Added here as well, it
        // would pull the part off the end of the limb, whose length is taken from part.at.
        placed.position = part.plant < 0 ? part.at + pose[i].offset : part.at;
        placed.scale = {thickened(part.scale.x * pose[i].scale.x), thickened(part.scale.y * pose[i].scale.y)};
        placed.alpha = std::clamp(pose[i].alpha.value_or(part.alpha), 0.0f, 1.0f) *
                       (part.parent < 0 ? 1 : placement[part.parent].alpha);
        placed.draw = pose[i].draw.value_or(part.draw);
    }
    std::vector<bool> isSettled(placement.size());
    propagate(figure, pose, isSettled, placement);
    for (const int i : figure.lineage) {
        const Part& part = figure.parts[i];
        // Unless the pose says otherwise, a planted part without a grip holds fully and one with a
        // grip is free.
        const float hold = pose[i].hold.value_or(part.grip ? 0 : 1);
        if (part.plant < 0 || hold <= 0)
            continue;
        reach(figure, i, pose[i], hold, placement);
        // propagate() leaves settled angles alone. Otherwise it would undo the reach.
        isSettled[part.parent] = isSettled[figure.parts[part.parent].parent] = true;
        propagate(figure, pose, isSettled, placement);
    }
    return placement;
}

} // namespace bake
