#pragma once

#include "engine/skeleton/Skeleton.h"

#include <unordered_map>

// Makes skeleton nodes. Both ways give null when a file is missing or broken.
class SkeletonManager {
public:
    struct SkeletonParam {
        std::string atlasName;
        std::vector<std::string> skinNames;
        float scale = 1;
    };

    static SkeletonManager* getInstance();

    void loadData();
    // A listed skeleton, in that skin or else its last.
    engine::Ref<engine::Skeleton> newSkeleton(const std::string& name, unsigned skinIndex) const;
    engine::Ref<engine::Skeleton> newSkeleton(const std::string& file, const std::string& atlas, float scale,
                                              bool isJson) const;

private:
    std::unordered_map<std::string, SkeletonParam> params_;
};

// An effect or banner with an atlas of its own name, added to `parent`. The game cannot go on without it, so a missing
// one is a DataError.
engine::Skeleton* addEffect(engine::Node& parent, const std::string& name, engine::Vec2 position = {}, int z = 0);
// Plays an animation once, then takes the skeleton off the screen.
void playAndRemove(engine::Skeleton& skeleton, std::string_view animation);
