/*
 * Runs the guarded tower, from the hit points the stage gives it to its fall and revival. Blows
 * come in through checkAttacker, one enemy at a time, and a record per enemy of the last hit taken
 * makes each hit count once. update drops a record when its enemy is gone or has currentHit back
 * at 0, so that enemy's next attack counts from its first hit again.
 */
#include "actors/DefenseTower.h"

#include "actors/HealthBar.h"
#include "battle/stages/StageManager.h"
#include "services/SoundUtils.h"

namespace {

constexpr float kBarGap = 40;

} // namespace

std::string DefenseTower::getSkeletonName() const {
    // zoneIndex starts at 0 and the skeleton names at 1. Past the end the last tower serves: with
    // 3 zones, index 5 gives min(6, 3) = 3.
    return "defense-tower-" + std::to_string(std::min(stages().zoneIndex + 1, stages().zones.size()));
}

bool DefenseTower::init() {
    if (!BaseGameObject::init())
        return false;
    maxHp = hp = stages().getCurrentStage().defenseHp;
    healthBar = add(HealthBar::create(HealthBar::kFrame, HealthBar::kFriendFill));
    setStanding(true);
    return true;
}

void DefenseTower::update(float dt) {
    BaseGameObject::update(dt);
    if (healthBar && healthBar->isVisible() && maxHp > 0) {
        // The bar can be placed only once the body box has a height; a y of 0 marks it as not
        // placed yet.
        if (bodyBox.height > 0 && healthBar->y() == 0)
            healthBar->setY(bodyBox.top() + kBarGap);
        healthBar->updateHp(static_cast<float>(hp) / static_cast<float>(maxHp));
    }
    std::erase_if(towerAttackers,
                  [](const Attacker& record) { return !record.attacker || record.attacker->currentHit == 0; });
}

void DefenseTower::checkAttacker(Character* enemy) {
    if (hp <= 0 || !enemy->isHitUnderWay() || !enemy->getAttackRange().intersects(getBodyBox()))
        return;
    auto record =
        std::ranges::find_if(towerAttackers, [&](const Attacker& other) { return other.attacker.get() == enemy; });
    // Starting at 0 lets the enemy's hit 1 pass the test below.
    if (record == towerAttackers.end())
        record = towerAttackers.insert(record, {enemy, 0});
    if (enemy->currentHit <= record->lastHit)
        return;
    record->lastHit = enemy->currentHit;
    hp -= enemy->atk;
    SoundUtils::playSound("tw01.mp3");
    if (hp < 1)
        die();
}

void DefenseTower::die() {
    if (isDestroyed)
        return;
    hp = 0;
    setStanding(false);
    SoundUtils::playSound("tw02.mp3");
}

void DefenseTower::saveMe() {
    setStanding(true);
}

void DefenseTower::setStanding(bool standing) {
    isDestroyed = !standing;
    if (healthBar)
        healthBar->setVisible(standing);
    setAnimation(standing ? "idle" : "explode", standing);
}

void DefenseTower::increaseHpPercent(float percent) {
    // The gain is rounded down: 15 percent of 250 adds 37.
    if (percent > 0 && percent <= 100)
        hp = std::min(maxHp, hp + static_cast<int>(percent / 100 * static_cast<float>(maxHp)));
}
