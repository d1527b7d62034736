/*
 * Flattens the nested effects of a motion into a list of single sprites, each with its own track,
 * drawing and holder. Starting from the root part, expand works out the surroundings of each copy,
 * hands them down into a named effect, or adds a sprite where the entry has a drawing of its own.
 * Placement, delay and stretch build up on the way in, while colour, part and side are taken from
 * the innermost entry that sets them.
 */
#include "bake/figures/Sprites.h"

#include <cmath>

namespace bake {

namespace {

// An outermost entry has depth 1. The limit is what ends the recursion when an effect uses itself,
// directly or through others.
constexpr int kDeepestEffect = 8;

// What the groups around an entry have decided for it.
struct Surroundings {
    std::string color;
    int on = 0;
    bool isBehind = false;
    float delay = 0;
    float stretch = 1;
    Placed holder;
    int depth = 0;
};

// Holders are scaled evenly, or mirrored, so nesting two gives a third.
Placed nest(const Placed& outer, Placed inner) {
    inner.position = outer.toParent().apply(inner.position);
    // Mirroring one axis reverses the sense of turning: an outer turn of 30 with scale -1,1 and an
    // inner turn of 20 give 10, not 50.
    inner.rotation = outer.rotation + (outer.scale.x * outer.scale.y < 0 ? -inner.rotation : inner.rotation);
    inner.scale = {outer.scale.x * inner.scale.x, outer.scale.y * inner.scale.y};
    return inner;
}

// From -1 to 1, evenly spread for any number of copies and the same in every bake.
float scatter(int copy, float irrational) {
    // Keeps the fraction of a growing multiple. With 0.61803, copy 0 gives 0.118, which becomes
    // -0.76, and copy 1 gives 0.736, which becomes 0.47.
    return 2 * std::fmod(0.5f + static_cast<float>(copy + 1) * irrational, 1.0f) - 1;
}

Vec2 pointOr(const Json& entry, const char* key, Vec2 fallback) {
    return entry.find(key) ? readPoint(entry.at(key)) : fallback;
}

Surroundings surroundingsOfCopy(const Figure& figure, const Json& entry, int copy, Surroundings around) {
    const auto n = static_cast<float>(copy);
    const Vec2 spread = pointOr(entry, "scatter", {});
    // One factor for both axes, from 1 - vary to 1 + vary, so a copy changes size but keeps its
    // shape.
    const float vary = 1 + entry.number("vary", 0) * scatter(copy, 0.41421f);
    Placed holder;
    holder.position = pointOr(entry, "at", {}) + pointOr(entry, "step", {}) * n +
                      Vec2{spread.x * scatter(copy, 0.61803f), spread.y * scatter(copy, 0.75488f)};
    holder.rotation = entry.number("turn", 0) + entry.number("fan", 0) * n;
    holder.scale = pointOr(entry, "scale", {1, 1}) * vary;

    around.holder = nest(around.holder, holder);
    // The delay runs on the clock of the surrounding group, so it is worked out before this
    // entry's own "slow" is applied. With a stretch of 2, time 0.1 and every 0.05, copy 2 is
    // delayed by a further (0.1 + 0.1) * 2 = 0.4.
    around.delay += (entry.number("time", 0) + entry.number("every", 0) * n) * around.stretch;
    around.stretch *= entry.number("slow", 1);
    around.color = entry.string("color", around.color);
    around.isBehind = entry.boolean("behind", around.isBehind);
    if (const Json* on = entry.find("on"))
        around.on = figure.part(on->string(), *on);
    ++around.depth;
    return around;
}

void expand(const Figure& figure, const Json& entry, const Surroundings& outer, std::vector<FxSprite>& sprites) {
    entry.allowOnly({"use", "draw", "keys", "time", "slow", "at", "turn", "scale", "color", "on", "behind", "count",
                     "every", "step", "fan", "scatter", "vary"});
    for (int copy = 0; copy < static_cast<int>(entry.number("count", 1)); ++copy) {
        const Surroundings around = surroundingsOfCopy(figure, entry, copy, outer);
        if (const Json* use = entry.find("use")) {
            const auto effect = figure.effects.find(use->string());
            if (effect == figure.effects.end() || around.depth > kDeepestEffect)
                use->fail("unknown effect \"" + use->string() + "\", or it uses itself");
            for (const Json& inner : effect->second.items())
                expand(figure, inner, around, sprites);
        } else {
            figure.drawing(entry.at("draw").string(), entry);
            // The stretch goes into the key times of the track, while the delay stays apart, since
            // the track runs on the sprite's own clock.
            sprites.push_back({Track(figure, {entry.at("keys"), around.stretch}, Track::Subject::Sprite),
                               entry.at("draw").string(), around.color, around.on, around.isBehind, around.delay,
                               around.holder});
        }
    }
}

} // namespace

Placed FxSprite::at(float time) const {
    // A sprite's track has a single pose. Where its keys set no alpha or drawing, it is opaque and
    // shows the drawing of its entry.
    const PartPose pose = track.at(time).front();
    return nest(holder, {pose.offset, pose.turn, pose.scale, pose.alpha.value_or(1), pose.draw.value_or(draw)});
}

std::vector<FxSprite> expandEffects(const Figure& figure, const Motion& motion) {
    std::vector<FxSprite> sprites;
    for (const Timed& entry : motion.effects)
        expand(figure, entry.source, {.on = figure.findPart("root"), .stretch = entry.stretch}, sprites);
    return sprites;
}

} // namespace bake
