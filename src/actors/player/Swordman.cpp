/*
 * Adds falling swords to the hero's special. When it begins, setCurrentAttack() picks a place for
 * each sword and plans it with spawnAfter(); during it, hits are checked against the swords'
 * effects instead of his own attack.
 */
#include "actors/player/Swordman.h"

#include "services/SoundUtils.h"

namespace {

// In animation time, one entry for each sword.
constexpr std::array kSwordTimes{2.4f, 2.6f, 2.8f, 3.0f, 3.2f, 3.4f, 3.6f};
constexpr int kReachInSteps = 5;
constexpr float kEdgeMargin = 50;

} // namespace

void Swordman::checkTargetHit(Character* target) {
    if (isPerforming(PlayerAttackType::Special))
        effects.checkTargetHit(target);
    else
        Character::checkTargetHit(target);
}

void Swordman::setCurrentAttack(PlayerAttackType type) {
    // Has to come first, since it sets the animation speed by which spawnAfter() divides the
    // delays.
    Player::setCurrentAttack(type);
    if (type == PlayerAttackType::Special)
        for (const float delay : kSwordTimes)
            addSword(scatteredOffset(kReachInSteps, kEdgeMargin), delay);
}

void Swordman::addSword(float offset, float delay) {
    spawnAfter("addSkeleton_", delay, [=, this](int hitIndex) {
        SoundUtils::playSound("csm20.mp3");
        effects.addSkeleton(parent(), kSwordFigure, "animation", {offset, 0}, currentAttack, hitIndex, true);
    });
}
