/*
 * Plays effects that strike on their owner's behalf. addSkeleton starts an effect and lists it,
 * checkTargetHit follows its attack box and sends hits through the owner, and end announces the
 * last hit as over and drops the effect. If the owner is removed first, clear drops all that are
 * left.
 */
#include "actors/SkeletonComponent.h"

#include "data/SkeletonManager.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

constexpr int kNextHitStep = 100; // keeps an effect's later hits clear of its siblings' first ones

} // namespace

SkeletonComponent::SkeletonComponent(Character& owner) : owner(owner) {
    owner.whenRemoved([this] { clear(); });
}

Skeleton* SkeletonComponent::addSkeleton(Node* parent, const std::string& skeletonName,
                                         const std::string& animationName, Vec2 position, int attackId, int baseHit,
                                         bool relative) {
    const Ref<Skeleton> effect = SkeletonManager::getInstance()->newSkeleton(skeletonName, 0);
    if (!effect || !parent)
        return nullptr;
    effect->setPosition(relative ? owner.position() + position : position);
    skeletonList.push_back({effect, effect->findSlot("attack_box"), attackId, baseHit});

    // The weak reference is tested before this or owner is touched, since the callback may outlive
    // both. The raw pointer only serves as a key in end, which finds nothing if clear came first.
    const auto onComplete = [this, watched = Weak<Character>(&owner), ended = effect.get()] {
        if (watched)
            post(owner, [this, ended] { end(ended); });
    };
    // An effect whose animation did not start leaves by the same route, or it would stay on the
    // list.
    if (!effect->play(animationName, false, onComplete))
        onComplete();
    return parent->add(effect);
}

void SkeletonComponent::checkTargetHit(Character* target) {
    for (SkelInfo& effect : skeletonList) {
        if (refreshAttackBox(effect.slot, effect.box)) {
            if (effect.hit != 0)
                owner.announceHitEnded(effect.attackId, effect.hit);
            // The earlier number is announced as over before it changes. A baseHit of 3 runs 3,
            // 103, 203, while a sibling with 4 runs 4, 104.
            effect.hit = effect.hit == 0 ? effect.baseHit : effect.hit + kNextHitStep;
        }
        // The box is in the skeleton's own space and must be converted before it can meet a body
        // box.
        if (effect.box.width > 0 && effect.skeleton->toParent().apply(effect.box).intersects(target->getBodyBox()))
            owner.sendHit(target, effect.attackId, effect.latestHit());
    }
}

void SkeletonComponent::end(const Skeleton* ended) {
    const auto effect =
        std::ranges::find_if(skeletonList, [&](const SkelInfo& info) { return info.skeleton.get() == ended; });
    if (effect == skeletonList.end())
        return;
    // If the box never opened, this announces baseHit.
    owner.announceHitEnded(effect->attackId, effect->latestHit());
    effect->skeleton->removeFromParent();
    skeletonList.erase(effect);
}

void SkeletonComponent::clear() {
    if (!skeletonList.empty())
        runtime().emit(events::kAttackerRemoved, &owner);
    for (const SkelInfo& effect : skeletonList)
        effect.skeleton->removeFromParent();
    skeletonList.clear();
}
