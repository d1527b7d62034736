/*
 * Holds the attack table and what two of the attacks set off: AttackFar1 puts the boss down beyond
 * its target, and AttackSpecial schedules three waves of three spikes. The nine spike skeletons
 * are made once in initialize() and stay hidden until castWave() shows three of them. Both effects
 * start in setAttack(), so they follow whichever state sets the attack.
 */
#include "actors/bosses/fenrir/Fenrir.h"

#include "data/SkeletonManager.h"
#include "engine/core/Random.h"
#include "services/SoundUtils.h"
#include "services/Utils.h"

using namespace engine;

namespace {

// Rows stand in the order of FenrirAttackType, because the kind is used as the index.
constexpr std::array kAttacks{
    BossAttack{"attackNear", "attack_near", "bb20.mp3", Enemy::Distance::Near},
    BossAttack{"attackNear1", "attack_near1", "bb21.mp3", Enemy::Distance::Near},
    BossAttack{"AttackMedium", "attack_medium", "bb19.mp3", Enemy::Distance::Medium},
    BossAttack{"attackFar", "attack_far", "bb15.mp3", Enemy::Distance::Far},
    BossAttack{"attackFar1", "attack_far1_1", "bb17.mp3"},
    BossAttack{"attackSpin", "attack_spin", "bb22.mp3"},
    BossAttack{"attackIce", "attack_ice", "bb18.mp3"},
    BossAttack{"attackSpecial", "attack_special", ""}, // has a state of its own
};

// Three of five places, of which the third is under the target.
constexpr int kAttackCombos[][3]{{1, 2, 5}, {1, 2, 4}, {1, 3, 4}, {1, 3, 5},
                                 {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}};
// Place 1 lies 600 short of the target (1 - 3 = -2, times 300) and place 5 lies 600 beyond it.
constexpr int kTargetPlace = 3, kPlaceSpacing = 300;
constexpr float kWaveInterval = 0.8f, kLeapOvershoot = 400;

} // namespace

Fenrir::Fenrir() : Boss(kAttacks, CommonRecords::Shadow) {}

bool Fenrir::initialize() {
    if (!Boss::initialize())
        return false;
    for (Skeleton*& spike : specialSkeletons) {
        spike = add(SkeletonManager::getInstance()->newSkeleton(kSpikeFigure, 0));
        if (!spike)
            return false;
        spike->setVisible(false);
    }
    return true;
}

void Fenrir::setAttack(int kind) {
    Boss::setAttack(kind);
    if (kind == FenrirAttackType::AttackFar1)
        landBeyondTarget();
    if (kind != FenrirAttackType::AttackSpecial)
        return;
    currentHit = 1;
    for (int wave = 0; wave < kWaves; ++wave)
        setSpecialAttack(wave, static_cast<float>(wave) * kWaveInterval);
}

void Fenrir::landBeyondTarget() {
    if (!mainTarget)
        return;
    // Keeps the direction of the leap: from 900 with the target at 600 it lands at 200. The target
    // is then on its other side, so the turn has to come after the move.
    setX(mainTarget->x() + (mainTarget->x() < x() ? -kLeapOvershoot : kLeapOvershoot));
    faceMainTarget();
}

void Fenrir::setSpecialAttack(int wave, float delay) {
    after("setSpecialAttack" + std::to_string(wave), delay, [this, wave] { castWave(wave); });
}

void Fenrir::castWave(int wave) {
    SoundUtils::playSound("bb27.mp3");
    const auto& places = kAttackCombos[random::between(0, std::size(kAttackCombos) - 1)];
    for (int i = 0; i < kSpikesPerWave; ++i) {
        Skeleton* spike = specialSkeletons.at(wave * kSpikesPerWave + i);
        // The distance is read when the wave comes up, not when it was scheduled, so later waves
        // follow a target that has moved.
        placeAhead(*spike, distanceAhead() + static_cast<float>((places[i] - kTargetPlace) * kPlaceSpacing));
        // Shown only if the animation starts, and hidden again when it ends, which also stops the
        // spike from hitting, as checkTargetHit() reads boxes of visible spikes only.
        spike->setVisible(spike->play("special_attack", false, [spike] { spike->setVisible(false); }));
    }
}

void Fenrir::checkTargetHit(Character* target) {
    if (!isPerforming(FenrirAttackType::AttackSpecial))
        return Character::checkTargetHit(target);
    for (const Skeleton* spike : specialSkeletons) {
        Rect box;
        if (spike->isVisible())
            Utils::getBoxForSlot(spike->findSlot("attack_box"), box);
        if (box.width > 0 && rangeOf(*spike, box).intersects(target->getBodyBox()))
            sendHit(target, currentAttack, currentHit);
    }
}
