/*
 * Builds skeleton nodes, either from a table of named parameters or straight from file names.
 * loadData() fills the table from a plist and must run before the lookup by name can find
 * anything. That lookup ends in the same file-based overload that addEffect() calls directly, so
 * effects need no entry in the table.
 */
#include "data/SkeletonManager.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "services/Utils.h"

using namespace engine;

SkeletonManager* SkeletonManager::getInstance() {
    static SkeletonManager instance;
    return &instance;
}

void SkeletonManager::loadData() {
    constexpr const char* kFile = "configs/skel-params.plist";
    if (!params_.empty())
        return;
    for (const Value& value : readList(kFile)) {
        const ValueDict& row = value.dict();
        const std::string name = required(row, "name", kFile).toString();
        SkeletonParam& param = params_[name];
        param.atlasName = Utils::getString(row, "atlasName", name);
        param.scale = Utils::getFloat(row, "scale", 1);
        // Skin names count from 1: a numSkin of 3 gives skin_1 to skin_3, and 0 leaves the list
        // empty, so no skin is set later.
        for (int skin = 1; skin <= Utils::getInt(row, "numSkin", 0); ++skin)
            param.skinNames.push_back("skin_" + std::to_string(skin));
    }
}

Ref<Skeleton> SkeletonManager::newSkeleton(const std::string& name, unsigned skinIndex) const {
    const auto found = params_.find(name);
    if (found == params_.end()) {
        noteMissing("file", name + ".skel");
        return nullptr;
    }
    const SkeletonParam& param = found->second;
    Ref<Skeleton> skeleton = newSkeleton(name, param.atlasName, param.scale, false);
    // The index counts from 0, so 0 picks skin_1. With three skins an index of 7 is held at 2 and
    // picks skin_3.
    if (skeleton && !param.skinNames.empty())
        skeleton->setSkin(param.skinNames[std::min<size_t>(skinIndex, param.skinNames.size() - 1)]);
    return skeleton;
}

Ref<Skeleton> SkeletonManager::newSkeleton(const std::string& file, const std::string& atlas, float scale,
                                           bool isJson) const {
    return make<Skeleton>(file + (isJson ? ".json" : ".skel"), atlas.empty() ? "" : atlas + ".atlas", scale);
}

Skeleton* addEffect(Node& parent, const std::string& name, Vec2 position, int z) {
    Skeleton* effect = parent.add(SkeletonManager::getInstance()->newSkeleton(name, name, 1, false), z);
    if (!effect)
        throw DataError("the skeleton " + name + " cannot be loaded");
    effect->setPosition(position);
    return effect;
}

void playAndRemove(Skeleton& skeleton, std::string_view animation) {
    // The removal is posted because the skeleton may still be running this callback, and leaving
    // its parent could destroy it.
    const auto remove = [&skeleton] { post(skeleton, [&skeleton] { skeleton.removeFromParent(); }); };
    // An animation that did not start will not report its end, so the skeleton is removed here
    // instead of staying on screen.
    if (!skeleton.play(animation, false, remove))
        remove();
}
