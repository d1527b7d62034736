#pragma once

#include "bake/figures/Rig.h"

namespace bake {

// The curves of one animation, sampled closely and thinned to the keys that matter when written.
class AnimationCurves {
public:
    void addBone(const std::string& bone, float time, const Placed& placed);
    // `value` is "x", "scaleY" and so on.
    void addBoneValue(const std::string& bone, const std::string& value, float time, float amount);
    // An empty attachment hides the slot.
    void addSlot(const std::string& slot, float time, const std::string& attachment, float alpha);
    void addRibbon(const std::string& slot, const std::string& attachment, float life,
                   const std::vector<std::array<float, 5>>& samples);

private:
    friend class SkeletonFile;

    using Samples = std::vector<Vec2>; // time and value
    std::map<std::string, std::map<std::string, Samples>> bones_;
    std::map<std::string, Samples> alphas_;
    std::map<std::string, std::vector<std::pair<float, std::string>>> attachments_;
    std::vector<std::string> ribbons_;
};

// Builds the text of a .skel file; docs/formats.md has the layout.
class SkeletonFile {
public:
    enum class Depth { Behind, Figure, InFront };

    void addBone(const std::string& name, const std::string& parent, const Placed& setup = {});
    void addSlot(const std::string& name, const std::string& bone, Depth depth, bool isAdditive,
                 const std::string& attachment = {}, float alpha = 1);
    void addSkin(const std::string& name) { skins_[name]; }
    void addRegion(const std::string& skin, const std::string& slot, const std::string& attachment,
                   const std::string& region, float shade);
    void addBox(const std::string& slot, const std::string& attachment, const Rect& box);
    void addAnimation(const std::string& name, const Motion& motion, std::optional<float> floor,
                      const AnimationCurves& curves);

    std::string text() const;

private:
    struct SlotSetup {
        std::string attachment;
        float alpha;
    };

    std::vector<std::string> bones_, animations_;
    std::array<std::vector<std::string>, 3> slots_;
    std::map<std::string, std::map<std::string, float>> boneSetups_;
    std::map<std::string, SlotSetup> slotSetups_;
    std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> skins_;
};

} // namespace bake
