#pragma once

#include "bake/figures/Figure.h"
#include "engine/core/Easing.h"

namespace bake {

// How one part departs from its rest.
struct PartPose {
    Vec2 offset;
    float turn = 0;
    Vec2 scale{1, 1};
    std::optional<float> alpha, hold;
    std::optional<std::string> draw;
};

using Pose = std::vector<PartPose>; // one for each part

std::vector<std::string> splitWords(const std::string& text);
std::vector<float> readNumbers(const std::string& commaSeparated, const Json& where);

// Timed, eased poses, read from keys such as "0.2 out lunge chest=-20 cape.s=1.2".
class Track {
public:
    enum class Subject { Parts, Sprite }; // a sprite's keys have no part names: "0.2 at=40,0 r=90 s=2 a=0"

    Track(const Figure& figure, const Timed& keys, Subject subject);

    // Poses and settings without a time: "guard chest=-20".
    static Pose readPose(const Figure& figure, const std::string& text, const Json& where);

    Pose at(float time) const;
    std::vector<float> keyTimes() const;

private:
    struct Key {
        float time;
        engine::Ease ease;
        Pose pose;
    };

    void apply(const std::string& word, Pose& pose, const Json& where, int depth) const;

    const Figure& figure_;
    Subject subject_;
    std::vector<Key> keys_;
};

} // namespace bake
