/*
 * Turns the archer's attacks into arrows that appear after a delay. setCurrentAttack passes the
 * new attack to loose, which picks a pattern, and the patterns end in addBullet, where spawnAfter
 * holds each arrow back until its time. Angles are in degrees, 0 ahead and 180 behind, and offsets
 * are counted from the archer. The rain of Skill3 is the exception, as it is set off when the
 * attack ends.
 */
#include "actors/player/Archer.h"

#include "actors/FightArea.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

#include <cmath>

using namespace engine;
using enum PlayerAttackType;

namespace {

constexpr float kDrawTime = 0.16f;

} // namespace

void Archer::setCurrentAttack(PlayerAttackType type) {
    // Has to run before the attack is changed, because addBullet notes currentAttack and the rain
    // still counts as Skill3.
    if (type == None && isPerforming(Skill3))
        addRain();
    Character::setCurrentAttack(static_cast<int>(type), false); // each arrow announces its own end
    paceAttack(type);
    loose(type);
}

void Archer::loose(PlayerAttackType type) {
    const float ahead = bulletX, ground = bulletY, air = bulletJumpY;
    switch (type) {
    case Attack1:
    case Attack3: return addBullet(0, {ahead, ground}, kDrawTime);
    case Attack2: return addBullet(180, {-ahead, ground}, kDrawTime);
    case Attack4: addBullet(0, {ahead, ground + 50}, kDrawTime); return addBullet(0, {ahead, ground}, 0.33f);
    case Attack5:
    // Angles 15, 0 and -15, each arrow starting 20 lower than the one before.
    case ChargeAttack: return addFan(3, 15, -15, {ahead, ground + 10}, {0, -20}, kDrawTime);
    case DashAttack: return addFan(3, -150, 15, {-20 - ahead, air - 80}, {10, -20}, 0.6f);
    case JumpAttack1: return addBullet(0, {ahead, air}, kDrawTime);
    case JumpAttack2: return addFan(3, 15, -15, {ahead, air + 20}, {0, -20}, kDrawTime);
    case Skill1:
        for (const float delay : {0.46f, 0.86f})
            addFan(3, -15, -15, {ahead + 20, air - 60}, {-10, -20}, delay);
        return;
    case Skill2: return addRing();
    case Skill4:
        addFan(5, 30, -15, {ahead, air - 40}, {0, -20}, 0.66f);
        addFan(5, 150, 15, {-ahead, air}, {0, -20}, 1.05f);
        return addFan(5, 30, -15, {ahead, air}, {0, -20}, 1.45f);
    case Special: return addStorm();
    case Skill3: // its rain comes as it ends
    case None: return;
    }
}

void Archer::addFan(int count, float angle, float angleStep, Vec2 offset, Vec2 offsetStep, float delay) {
    for (int i = 0; i < count; ++i, angle += angleStep, offset += offsetStep)
        addBullet(angle, offset, delay);
}

void Archer::addRing() {
    constexpr int kStepDegrees = 20;
    constexpr float kDelay = 0.8f;
    for (int degrees = 0; degrees <= 360; degrees += kStepDegrees) {
        const auto angle = static_cast<float>(degrees);
        // The arrows start on a circle of radius bulletX around the height bulletJumpY and point
        // outward.
        addBullet(angle, {bulletX * std::cos(radians(angle)), bulletJumpY + bulletX * std::sin(radians(angle))},
                  kDelay);
    }
}

void Archer::addRain() {
    constexpr int kArrows = 10, kNearest = 100, kSpacing = 50;
    constexpr float kInterval = 0.06f;
    for (int i = 0; i < kArrows; ++i) {
        // From 150 to 600 ahead, in steps of 50.
        const auto ahead = static_cast<float>(random::between(1, 10) * kSpacing + kNearest);
        // addBullet adds the archer's position, so taking y() off here puts the start at the top
        // of the window.
        addBullet(-90, {ahead, windowSize().height - y()}, kInterval * static_cast<float>(i), false);
    }
}

// Sweeps the whole fight area from the edge behind the archer.
void Archer::addStorm() {
    constexpr int kArrows = 18, kSpacing = 40;
    constexpr float kStart = 1.8f, kInterval = 0.1f;
    const FightArea area = FightArea::current();
    // Distance to the edge at the archer's back: at x 300 in an area from 0 to 1000 it is 300
    // facing right and 700 facing left.
    const float behind = isFacingLeft() ? area.right - x() : x() - area.left;
    for (int i = 0; i < kArrows; ++i)
        addBullet(0, {-behind, static_cast<float>(random::between(1, 10) * kSpacing)},
                  kStart + kInterval * static_cast<float>(i));
}

void Archer::addBullet(float angle, Vec2 offset, float delay, bool relative) {
    const Vec2 start = relative ? offset : position() + Vec2{offset.x * facing(), offset.y};
    // The attack is noted now, since the archer may have left it by the time the arrow appears.
    spawnAfter("addBullet_", delay, [=, this, attackId = currentAttack](int hitIndex) {
        bullets.addBullet(parent(), std::string(kArrowPicture) + ".png", angle, start, attackId, hitIndex, relative);
    });
}
