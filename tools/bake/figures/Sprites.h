#pragma once

#include "bake/figures/Rig.h"

namespace bake {

// One picture of an animation's "fx", which shows from its first key to its last.
struct FxSprite {
    Track track;
    std::string draw, color;
    int on = 0; // the part it is attached to
    bool isBehind = false;
    float delay = 0;
    Placed holder; // where its group put it, in that part's space

    Placed at(float time) const; // `time` on the sprite's own clock
};

// Unfolds the named effects, copies and scatter of an animation into single sprites.
std::vector<FxSprite> expandEffects(const Figure& figure, const Motion& motion);

} // namespace bake
