#pragma once

#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/core/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One value over time.
struct Curve {
    struct Key {
        float time, value;
        Ease ease; // how the value arrives at this key
    };
    std::vector<Key> keys;

    // `setup` holds before the first key.
    float at(float time, float setup) const;
};

// Everything read from a skeleton file and its atlas, shared by all nodes that show it. docs/formats.md has the layout.
struct SkeletonData {
    enum BoneValue { X, Y, Rotation, ScaleX, ScaleY };
    enum SlotValue { Red, Green, Blue, Alpha, Choice }; // Choice indexes Skin::attachments; -1 shows nothing
    using Values = std::array<float, 5>;
    using Curves = std::array<Curve, 5>;

    struct Bone {
        int parent; // always an earlier bone, or -1
        Values setup;
    };
    struct SlotData {
        std::string name;
        int bone;
        bool isAdditive;
        Values setup;
    };
    struct Attachment {
        bool isBox;
        Rect area;   // in the bone's space
        Rect pixels; // on the atlas page
        Color color;
        std::vector<Vec2> outline; // on the atlas page: a convex polygon holding all it shows, or empty for `pixels`
    };
    struct Skin {
        std::string name;
        std::vector<std::optional<Attachment>> attachments;
    };
    // The streak that a blade leaves: where its two ends have been, fading over `life` seconds.
    struct Ribbon {
        struct Sample {
            float time;
            Vec2 base, tip;
        };
        int slot, choice;
        float life;
        std::vector<Sample> samples;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::optional<float> floor; // nothing is drawn below it, so that a figure can rise out of the ground
        std::vector<Curves> curves;
        std::vector<int> curvesOfBone, curvesOfSlot; // -1 where the animation has none
        std::vector<Ribbon> ribbons;
    };

    std::vector<Bone> bones;
    std::vector<SlotData> slots; // back to front
    std::vector<Skin> skins;     // the default skin first
    std::vector<Animation> animations;
    std::string page; // the atlas picture; empty for a skeleton of boxes alone

    // Parsed once; null, with one line on standard error, when a file is missing or broken.
    static std::shared_ptr<const SkeletonData> load(const std::string& file, const std::string& atlas);
};

// A skeleton at one moment. Nothing is stored between frames, so asking for one box costs only that box.
struct SkeletonPose {
    const SkeletonData* data = nullptr;
    const SkeletonData::Skin* skin = nullptr;
    const SkeletonData::Animation* animation = nullptr; // null in the set-up pose
    float time = 0;
    float scale = 1;

    Transform boneToSkeleton(int bone) const;
    Transform boneToParent(int bone) const;
    Color slotColor(int slot) const;
    const SkeletonData::Attachment* attachmentOf(int slot) const;
    const SkeletonData::Attachment* attachment(int choice) const;
};

} // namespace engine
