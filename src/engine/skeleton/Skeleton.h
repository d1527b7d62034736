#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <map>
#include <optional>

namespace engine {

class Texture;

// A slot of a Skeleton, valid as long as that skeleton.
class Slot {
public:
    Slot(const SkeletonPose& pose, int index) : pose_(&pose), index_(index) {}

    // The upright bounds of the box the slot shows now, in the skeleton's space; nothing when it shows no box.
    std::optional<Rect> box() const;

private:
    const SkeletonPose* pose_;
    int index_;
};

// An animated figure. It advances itself while running, and its colour tints the whole figure.
class Skeleton : public Node {
public:
    // `file` is a .skel or .json. An empty atlas name makes a skeleton of boxes alone.
    Skeleton(std::string file, std::string atlas, float scale = 1);
    bool init() override; // fails when a file is missing or broken

    // Returns to the set-up pose, applies time 0 at once, and discards the queue and the pending completion. An
    // unknown name changes nothing and gives false. A one-shot completes once and holds its last pose; a loop
    // completes every cycle.
    bool play(std::string_view animation, bool loop, std::function<void()> onComplete = {});
    // Plays once the current animation has completed.
    bool queue(std::string_view animation, bool loop, std::function<void()> onComplete = {});
    bool hasAnimation(std::string_view animation) const;
    const std::string& animation() const; // empty before the first
    float animationTime() const { return pose_.time; }

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; } // persists across animations
    bool setSkin(std::string_view skin);
    const Slot* findSlot(std::string_view name) const;
    const SkeletonData& data() const { return *data_; }

    void update(float dt) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct Playback {
        const SkeletonData::Animation* animation = nullptr;
        bool isLoop = false;
        std::function<void()> onComplete;
    };

    const SkeletonData::Animation* findAnimation(std::string_view name) const;
    void start(Playback playback);

    std::string file_, atlas_;
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<Texture> texture_;
    SkeletonPose pose_;
    mutable std::map<int, Slot> slots_; // those that were asked for
    Playback current_;
    std::vector<Playback> queued_;
    bool isComplete_ = true;
    float speed_ = 1;
};

} // namespace engine
