#pragma once

#include "bake/figures/Rig.h"

namespace bake {

// One animation of a figure: its keys, layers, waves and footsteps combined.
class Performance {
public:
    struct Frame {
        float time;
        Placement placement;
    };

    Performance(const Figure& figure, const Motion& motion);

    Placement at(float time) const;
    // The whole animation, closely sampled, with swinging parts lagging behind the body.
    std::vector<Frame> frames() const;

private:
    struct Wave {
        Pose crest;
        float cycles, phase;
    };

    void addWave(const Json& source, bool isPerSecond);
    void addSteps(float time, Pose& pose) const;
    void addSwing(int part, std::vector<Frame>& frames) const;

    const Figure& figure_;
    const Motion& motion_;
    std::vector<Track> tracks_;
    std::vector<Wave> waves_;
};

// Sixty moments a second from start to end, and one on either side of every key so that no cut is smeared.
std::vector<float> sampleTimes(float start, float end, const std::vector<float>& keyTimes);

} // namespace bake
