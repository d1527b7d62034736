/*
 * Carries out the attacks that go on over time: update() turns the charge round near the edges and
 * keeps beginning new hits, while setAttack() schedules a row of stones for the two stone attacks.
 * The stones are handed to component, which therefore checks the hits during those attacks.
 */
#include "actors/bosses/giant-demon/GiantDemon.h"

#include "actors/FightArea.h"
#include "services/SoundUtils.h"

#include <array>
#include <cmath>

namespace {

using Attack = GiantDemonAttackType;

// No row names a distance, so startAttack() does not refuse any of them.
constexpr std::array kAttacks{
    BossAttack{"attackNear", "attack_near", "gdm05.mp3"},
    BossAttack{"attackNear1", "attack_near1", "gdm06.mp3"},
    BossAttack{"attackNear2", "attack_near2", "gdm07.mp3"},
    BossAttack{"attackFar", "attack_far", "gdm08.mp3"},           // three stones
    BossAttack{"attackSpecial", "attack_special", "gdm09.mp3"},   // the charge
    BossAttack{"attackSpecial1", "attack_special1", "gdm10.mp3"}, // nine stones
};

constexpr float kStoneSpacing = 200, kStoneDelay = 0.5f;
constexpr float kChargeTurnMargin = 150, kChargeHitInterval = 1;

} // namespace

GiantDemon::GiantDemon() : Boss(kAttacks, CommonRecords::Discard) {}

void GiantDemon::update(float dt) {
    Boss::update(dt);
    if (!isPerforming(Attack::AttackSpecial))
        return;
    const FightArea area = FightArea::current();
    // Measures only to the edge ahead. With the right edge at 2000, a demon facing right at 1900
    // has 100 left and turns; from then on the far left edge counts, so it does not turn back at
    // once.
    if ((isFacingLeft() ? x() - area.left : area.right - x()) < kChargeTurnMargin)
        setFacingLeft(!isFacingLeft());
    chargeTime += dt;
    if (chargeTime > kChargeHitInterval) {
        chargeTime = 0;
        beginNextHit();
    }
}

void GiantDemon::setAttack(int kind) {
    Boss::setAttack(kind);
    chargeTime = 0;
    if (kind == Attack::AttackFar)
        raiseStones(3);
    if (kind == Attack::AttackSpecial1)
        raiseStones(9);
}

// A row ahead of the demon, its middle as far away as the first target.
void GiantDemon::raiseStones(int count) {
    if (targets.empty() || !targets.front())
        return;
    const float middle = std::abs(targets.front()->x() - x());
    const int middleStone = count / 2;
    // With the target 500 away, three stones stand at 300, 500 and 700; nine reach 800 to either
    // side of the middle.
    for (int i = 0; i < count; ++i)
        addStone(i + 1, middle + static_cast<float>(i - middleStone) * kStoneSpacing, kStoneDelay);
}

void GiantDemon::addStone(int number, float offset, float delay) {
    // The side is fixed now, so a turn during the delay does not flip the row, whereas
    // currentAttack is read when the stone appears.
    after("addStone_" + std::to_string(number), delay, [this, number, ahead = offset * facing()] {
        // The stones of a row share one delay, so the first alone plays the sound for them.
        if (number == 1)
            SoundUtils::playSound("gdm11.mp3");
        component.addSkeleton(world(), kStoneFigure, "animation", {ahead, 0}, currentAttack, number, true);
    });
}

void GiantDemon::checkTargetHit(Character* target) {
    if (isPerforming(Attack::AttackFar, Attack::AttackSpecial1))
        component.checkTargetHit(target);
    else
        Character::checkTargetHit(target);
}

void GiantDemon::revive() {
    isRevived = true;
    hp = maxHp;
}
