#pragma once

#include "actors/Character.h"

// A character's one-shot effects that hit with an attack box of their own. They go when their owner does.
class SkeletonComponent {
public:
    explicit SkeletonComponent(Character& owner);
    SkeletonComponent(const SkeletonComponent&) = delete;
    SkeletonComponent& operator=(const SkeletonComponent&) = delete;

    // The position is never mirrored. Null when the skeleton is missing.
    engine::Skeleton* addSkeleton(engine::Node* parent, const std::string& skeletonName,
                                  const std::string& animationName, engine::Vec2 position, int attackId, int baseHit,
                                  bool relative);
    // Also counts the effects' hits, so the owner calls it on every frame of the attack.
    void checkTargetHit(Character* target);

private:
    struct SkelInfo {
        engine::Ref<engine::Skeleton> skeleton;
        const engine::Slot* slot;
        int attackId, baseHit;
        int hit = 0; // until the box first opens
        engine::Rect box;

        int latestHit() const { return hit < 1 ? baseHit : hit; }
    };

    void end(const engine::Skeleton* effect);
    void clear();

    Character& owner;
    std::vector<SkelInfo> skeletonList;
};
