/*
 * Gives the harpy her lightning and her check for the edges. Setting AttackSpell schedules three
 * strikes, which all reuse the one skeleton made in initialize(). While the spell lasts, attackBox
 * holds the lightning's box, and getAttackRange() places it from the skeleton instead of from her
 * body.
 */
#include "actors/bosses/harpy/Harpy.h"

#include "actors/FightArea.h"
#include "data/SkeletonManager.h"
#include "services/SoundUtils.h"
#include "services/Utils.h"

#include <array>
#include <cmath>

namespace {

using Attack = HarpyAttackType;

constexpr std::array kAttacks{
    BossAttack{"attackNear", "attack", "bb5.mp3", Enemy::Distance::Near},
    BossAttack{"attackFar", "attack_far_1", "bb8.mp3", Enemy::Distance::Far},
    BossAttack{"attackFar1", "attack_far_2", "bb30.mp3"},
    BossAttack{"attackSpell", "attack_spell", "bb7.mp3"},
    BossAttack{"invulnerable", "invulnerable", "bb4.mp3"},
    BossAttack{"flying", "flying", "bb10.mp3"},
};

constexpr std::array kStrikeTimes{1.93f, 2.86f, 3.8f};
constexpr float kEdgeMargin = 200;

} // namespace

Harpy::Harpy() : Boss(kAttacks, CommonRecords::Shadow) {}

bool Harpy::initialize() {
    if (!Boss::initialize())
        return false;
    lightning = add(SkeletonManager::getInstance()->newSkeleton(kLightningFigure, 0));
    if (!lightning)
        return false;
    lightningSlot = lightning->findSlot("attack_box");
    return true;
}

// During the spell her own box only counts the hits; the lightning's deals them.
void Harpy::update(float dt) {
    Boss::update(dt);
    if (isPerforming(Attack::AttackSpell))
        Utils::getBoxForSlot(lightningSlot, attackBox);
}

engine::Rect Harpy::getAttackRange() const {
    return isPerforming(Attack::AttackSpell) ? rangeOf(*lightning, attackBox) : Boss::getAttackRange();
}

bool Harpy::needToFly() const {
    return !FightArea::current().contains(x(), kEdgeMargin);
}

bool Harpy::startAttack(int kind, Aim aim) {
    if (!Boss::startAttack(kind, aim))
        return false;
    // Noted only for an attack that did start. think() reads it near an edge, where AttackFar1
    // must be followed by a flight; being static, it is shared by all harpies.
    lastWasAttackFar1 = kind == Attack::AttackFar1;
    return true;
}

void Harpy::setAttack(int kind) {
    Boss::setAttack(kind);
    if (kind != Attack::AttackSpell)
        return;
    currentHit = 1;
    for (int number = 1; const float delay : kStrikeTimes)
        setLightning(number++, delay);
}

void Harpy::setLightning(int number, float delay) {
    after("setLightning" + std::to_string(number), delay, [this] {
        SoundUtils::playSound("bb29.mp3");
        faceMainTarget();
        // The absolute value keeps the strike on the side she faces. Without a main target the
        // distance is 0, and the lightning falls where she stands.
        placeAhead(*lightning, std::abs(distanceAhead()));
        lightning->play("lighting", false);
    });
}
