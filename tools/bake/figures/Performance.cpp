/*
 * Combines an animation's tracks, waves and footsteps into poses and samples them over time. at()
 * starts from the keys, puts layers, waves and steps on top in that order, and lets place() turn
 * the pose into a placement, so its result depends on the time alone. frames() calls it for each
 * sample and then makes swinging parts lag, which needs the frames in order because the spring
 * carries its speed along. The figure and the motion are held by reference and must outlive the
 * object.
 */
#include "bake/figures/Performance.h"

#include <cmath>
#include <utility>

namespace bake {

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr float kCut = 0.002f;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// The spring that pulls a swinging part's tip after the body.
constexpr float kStiffness = 190, kDamping = 15, kWidestSwing = 45;

// Scale is blended by its distance from 1: a layer of 1.2 multiplies by 1.1 at weight 0.5, and by
// 0.8 at -1, the trough of a wave.
void addOnTop(PartPose& base, const PartPose& layer, float weight) {
    base.offset += layer.offset * weight;
    base.turn += layer.turn * weight;
    base.scale = {base.scale.x * (1 + (layer.scale.x - 1) * weight), base.scale.y * (1 + (layer.scale.y - 1) * weight)};
}

} // namespace

std::vector<float> sampleTimes(float start, float end, const std::vector<float>& keyTimes) {
    std::vector<float> times{start, end};
    // A key at 0.5 gives samples at 0.498 and 0.5, so a sudden change there takes 2 ms instead of
    // a whole frame.
    for (const float key : keyTimes)
        if (key - kCut > start && key <= end)
            times.insert(times.end(), {key - kCut, key});
    const std::vector<float> fixed = times;
    for (int frame = 1; start + static_cast<float>(frame) * kFrameTime < end; ++frame) {
        const float time = start + static_cast<float>(frame) * kFrameTime;
        // A regular frame that nearly meets one of those samples gives way: frame 30, at 0.5 s, is
        // dropped in favour of the key.
        if (std::ranges::none_of(fixed, [&](float other) { return std::abs(other - time) < kCut; }))
            times.push_back(time);
    }
    std::ranges::sort(times);
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

Performance::Performance(const Figure& figure, const Motion& motion) : figure_(figure), motion_(motion) {
    tracks_.emplace_back(figure, motion.keys, Track::Subject::Parts);
    for (const Timed& layer : motion.layers)
        tracks_.emplace_back(figure, layer, Track::Subject::Parts);
    for (const Json& wave : motion.waves)
        addWave(wave, false);
    if (!motion.isStill)
        for (const Json& wave : figure.settings.items("always"))
            addWave(wave, true);
    if (!motion.steps.isNull())
        motion.steps.allowOnly({"stride", "lift", "ground", "roll", "cycles", "feet"});
}

// "2 0.25 tail=12 body=0,4": two cycles, a quarter of a cycle late, reaching that pose at each crest.
void Performance::addWave(const Json& source, bool isPerSecond) {
    float cycles = 0, phase = 0;
    int poseStart = 0;
    // %n is not counted in the result, so 2 means that both numbers were read. It stores where the
    // pose text begins.
    if (std::sscanf(source.string().c_str(), "%f %f %n", &cycles, &phase, &poseStart) != 2)
        source.fail("a wave is \"cycles phase pose\"");
    // A loop needs whole cycles to close without a jump: 0.4 per second over 3 s makes 1.2,
    // rounded to 1. A slower wave still gets one cycle.
    if (isPerSecond)
        cycles = motion_.isLoop ? std::max(1.0f, std::round(cycles * motion_.length)) : cycles * motion_.length;
    waves_.push_back({Track::readPose(figure_, source.string().substr(poseStart), source), cycles, phase});
}

// Each foot slides back along the ground, then swings forward through the air.
void Performance::addSteps(float time, Pose& pose) const {
    const Json& steps = motion_.steps;
    const float stride = steps.at("stride").number(), ground = steps.number("ground", 0.5f);
    for (const auto& [name, delay] : steps.members("feet")) {
        const float cycle = time / motion_.length * steps.number("cycles", 1) - delay.number();
        const float phase = cycle - std::floor(cycle);
        const float flight = std::max(0.0f, (phase - ground) / (1 - ground));
        // With a stride of 40 and ground 0.5, the foot is at +20 at phase 0, at 0 at phase 0.25
        // and at -20 at phase 0.5. Then it is carried forward, highest at phase 0.75.
        const float along = phase < ground ? 1 - phase / ground : engine::eased(engine::Ease::Smooth, flight);
        const float height = std::sin(flight * kTau / 2);
        PartPose& foot = pose[figure_.part(name, delay)];
        foot.offset += {stride * (along - 0.5f), steps.at("lift").number() * height};
        foot.turn -= steps.number("roll", 0) * height * 2 * (1 - flight);
    }
}

Placement Performance::at(float time) const {
    Pose pose = tracks_.front().at(time);
    for (size_t track = 1; track < tracks_.size(); ++track) {
        const Pose layer = tracks_[track].at(time);
        for (size_t i = 0; i < pose.size(); ++i) {
            addOnTop(pose[i], layer[i], 1);
            // Offsets, turns and scales combine, but for alpha, hold and drawing the last track
            // that sets one wins.
            pose[i].alpha = layer[i].alpha ? layer[i].alpha : pose[i].alpha;
            pose[i].hold = layer[i].hold ? layer[i].hold : pose[i].hold;
            pose[i].draw = layer[i].draw ? layer[i].draw : pose[i].draw;
        }
    }
    for (const Wave& wave : waves_) {
        const float height = std::sin(kTau * (time / motion_.length * wave.cycles - wave.phase));
        for (size_t i = 0; i < pose.size(); ++i) {
            addOnTop(pose[i], wave.crest[i], height);
            // The trough leaves the alpha as it is and the crest multiplies it by the wave's
            // value, so a value of 0.6 gives a factor of 0.8 halfway.
            if (const std::optional<float> dimmest = wave.crest[i].alpha)
                pose[i].alpha =
                    pose[i].alpha.value_or(figure_.parts[i].alpha) * std::lerp(1.0f, *dimmest, (height + 1) / 2);
        }
    }
    if (!motion_.steps.isNull())
        addSteps(time, pose);
    return place(figure_, pose);
}

std::vector<Performance::Frame> Performance::frames() const {
    std::vector<float> keyTimes;
    for (const Track& track : tracks_)
        std::ranges::copy(track.keyTimes(), std::back_inserter(keyTimes));
    std::vector<Frame> frames;
    for (const float time : sampleTimes(0, motion_.length, keyTimes))
        frames.push_back({time, at(time)});
    // Lineage order matters: a swinging part that hangs on another must follow its parent after
    // that one has been turned.
    for (const int part : figure_.lineage)
        if (figure_.parts[part].swing)
            addSwing(part, frames);
    return frames;
}

void Performance::addSwing(int part, std::vector<Frame>& frames) const {
    const Vec2 restTip = figure_.parts[part].swing.value_or(Vec2{});
    Vec2 tip = frames.front().placement[part].toFigure.apply(restTip), velocity;
    // A loop is run in first, so that its end meets its start.
    for (int rehearsals = motion_.isLoop ? 3 : 0; rehearsals >= 0; --rehearsals) {
        float lastTime = 0;
        for (Frame& frame : frames) {
            Placed& placed = frame.placement[part];
            const float dt = frame.time - std::exchange(lastTime, frame.time);
            // The damping is below the critical 2 * sqrt(190), about 27.6, so the tip overshoots
            // before it settles.
            velocity += ((placed.toFigure.apply(restTip) - tip) * kStiffness - velocity * kDamping) * dt;
            tip += velocity * dt;
            if (rehearsals > 0)
                continue;
            // Only the sideways part of the lag turns the part, so it never flips over.
            const Vec2 lag = placed.toFigure.inverted().apply(tip) - restTip;
            // The lag across the rest direction, as a share of the part's length. For restTip (20,
            // 0) and a lag of (0, 10) it is 0.5, which tanh makes 0.46 of the widest swing, about
            // 21 degrees.
            const float sideways =
                (restTip.x * lag.y - restTip.y * lag.x) / (restTip.x * restTip.x + restTip.y * restTip.y);
            // Mirroring reverses the sense of an angle measured in the part's own coordinates, so
            // the sign is turned back.
            placed.rotation +=
                kWidestSwing * std::tanh(sideways) * (placed.scale.x * placed.scale.y < 0 ? -1.0f : 1.0f);
            refreshTransforms(figure_, frame.placement);
        }
    }
}

} // namespace bake
