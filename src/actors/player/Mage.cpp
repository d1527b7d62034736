/*
 * Gives the mage's attacks their bolts, lightning, waves and ghost hands. setCurrentAttack hands
 * the attack to a method that schedules figures through spawnAfter or, for the waves, places them
 * at once. Bolts go into bullets and the other figures into effects, so checkTargetHit has to ask
 * the holder that the attack filled; the remaining attacks use the plain check of Character.
 */
#include "actors/player/Mage.h"

#include "actors/FightArea.h"
#include "engine/core/Random.h"

using namespace engine;
using enum PlayerAttackType;

namespace {

constexpr float kCastTime = 0.2f, kFanStepDegrees = 15, kSecondPartLift = 40;
constexpr float kShortestHandInterval = 0.05f;

} // namespace

void Mage::loadConfigs(const ValueDict& map) {
    Shooter::loadConfigs(map);
    // This is the step of the loop in callGhostHands, which would not end with a step of 0.
    specialAttackDelta = std::max(requiredKey(map, "specialAttackDelta").toFloat(), kShortestHandInterval);
}

void Mage::checkTargetHit(Character* target) {
    if (isMoveAttacking())
        bullets.checkTargetHit(target);
    else if (isPerforming(Skill3, Skill4, Special))
        effects.checkTargetHit(target);
    else
        Character::checkTargetHit(target);
}

void Mage::setCurrentAttack(PlayerAttackType type) {
    // Asked before the attack is replaced: JumpAttack2 set while it is already on is its second
    // part, whose bolts start 40 higher.
    const bool isSecondPart = isPerforming(type);
    Character::setCurrentAttack(static_cast<int>(type), isPerforming(ChargeAttack, DashAttack, Skill1, Skill2, Skill4));
    paceAttack(type);
    switch (type) {
    case Attack1:
    case Attack2:
    case Attack3: return addFan(1, bulletY);
    case Attack4: return addFan(3, bulletY);
    case Attack5: return addFan(5, bulletY);
    case JumpAttack1: return addFan(1, bulletJumpY);
    case JumpAttack2: return addFan(3, isSecondPart ? bulletJumpY + kSecondPartLift : bulletJumpY);
    case Skill3: return callLightning();
    case Skill4: return addWaves();
    case Special: return callGhostHands();
    default: return;
    }
}

void Mage::addFan(int count, float height) {
    // Runs evenly to both sides of the middle, so count has to be odd: 3 gives 15, 0 and -15
    // degrees.
    for (int step = count / 2; step >= -count / 2; --step)
        addBullet(static_cast<float>(step) * kFanStepDegrees, height);
}

void Mage::addBullet(float angle, float height) {
    // The angle and height are fixed at the cast, but currentAttack is read when the bolt appears.
    spawnAfter("addBullet_", kCastTime, [=, this](int hitIndex) {
        bullets.addBullet(parent(), std::string(kBoltPicture) + ".png", angle, {bulletX, height}, currentAttack,
                          hitIndex, true);
    });
}

void Mage::callLightning() {
    constexpr int kSpacing = 200, kNearest = 100;
    constexpr float kEdgeMargin = 100;
    for (const float delay : {1.29f, 1.79f, 2.29f}) {
        const int place = random::between(-2, 2);
        // Places -2 to 2 become -500, -300, 100, 300 and 500, so lightning keeps at least 100 away
        // from the mage.
        const auto offset = static_cast<float>(place * kSpacing + (place >= 0 ? kNearest : -kNearest));
        // A spot that fails the area check, made from where the mage stands at the cast, is
        // mirrored to the other side.
        addLightning(FightArea::current().contains(x() + offset, kEdgeMargin) ? offset : -offset, delay);
    }
}

void Mage::addLightning(float offset, float delay) {
    spawnAfter("addSkeleton_", delay, [=, this](int hitIndex) {
        effects.addSkeleton(parent(), kLightningFigure, "animate", {offset, 0}, currentAttack, hitIndex, true);
    });
}

void Mage::addWaves() {
    effects.addSkeleton(parent(), kWaveFigure, "skill4", {}, currentAttack, 1, true);
    // The second wave is the same figure mirrored, with a hit index of its own.
    if (Skeleton* leftward = effects.addSkeleton(parent(), kWaveFigure, "skill4", {}, currentAttack, 2, true))
        leftward->setSkewY(kMirrored);
}

void Mage::callGhostHands() {
    constexpr float kFirst = 1.5f, kLast = 5, kEdgeMargin = 30;
    // With a step of 0.5 this gives 8 hands, from 1.5 to 5 seconds.
    for (float delay = kFirst; delay <= kLast; delay += specialAttackDelta)
        addGhostHand(scatteredOffset(10, kEdgeMargin), delay);
}

void Mage::addGhostHand(float offset, float delay) {
    spawnAfter("addSkeleton_", delay, [=, this](int hitIndex) {
        const std::string animation = numberedName("animate_", random::between(1, 4));
        effects.addSkeleton(parent(), kGhostHandFigure, animation, {offset, 0}, currentAttack, hitIndex, true);
    });
}
