#pragma once

#include "bake/figures/Track.h"

namespace bake {

// Where a part ends up at one moment.
struct Placed {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1; // with its ancestors'
    std::string draw;
    Transform toFigure;

    Transform toParent() const;
};

using Placement = std::vector<Placed>; // one for each part

// Applies a pose, and bends the limbs of planted feet and gripping hands to reach their marks.
Placement place(const Figure& figure, const Pose& pose);
// Brings every toFigure up to date after a part has been turned.
void refreshTransforms(const Figure& figure, Placement& placement);

float degreesOf(Vec2 direction);
float wrapDegrees(float angle); // into -180 to 180

} // namespace bake
