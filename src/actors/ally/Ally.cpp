/*
 * Builds the companion from the save and its config file, and sorts enemies by distance for its
 * decisions. Between two updates noticeEnemy files each reported enemy under near, middle or far.
 * The next update purges dead references, runs the inherited update and empties the lists, so they
 * hold only what was reported since the one before.
 */
#include "actors/ally/Ally.h"

#include "actors/HealthBar.h"
#include "actors/ally/AllyStates.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/SaveManager.h"
#include "services/Utils.h"

#include <cmath>

using namespace engine;

namespace {

Config selectedAllyStats() {
    // One index picks both the saved level and the row of base stats, so the two must keep the
    // same order.
    const int index = save().getInt(SaveKey::SelectedAlly);
    const int level = save().getIntAt(SaveKey::AllyLevels, index);
    Config stats = configRow(ConfigType::AllyBases, index);
    for (const auto& [stat, growth] : {std::pair{"hp", "allyUpHp"}, {"atk", "allyUpAtk"}, {"def", "allyUpDef"}})
        stats.numbers[stat] = Commons::levelledValue(stats.getInt(stat), commonsConfig().getInt(growth), level);
    return stats;
}

} // namespace

Ref<Ally> Ally::createWithType(AllyType type) {
    return make<Ally>(type);
}

std::string Ally::getSkeletonName() const {
    return Commons::getAllyName(allyType);
}

bool Ally::initialize() {
    loadStats(selectedAllyStats());
    if (!loadConfigFile("configs/allies/" + getSkeletonName() + ".plist"))
        return false;
    changeState(firstAllyState());
    regenerateMana(mana);
    healthBar = add(HealthBar::create(HealthBar::kFrame, HealthBar::kFriendFill));
    return true;
}

void Ally::loadConfigs(const ValueDict& map) {
    Fighter::loadConfigs(map);
    Utils::getRectFromString(nearBox, Utils::getString(map, "nearBox"));
    Utils::getRectFromString(midBox, Utils::getString(map, "midBox"));
    Utils::getRectFromString(farBox, Utils::getString(map, "farBox"));
    sfx = requiredKey(map, "sounds").dict();
}

void Ally::update(float dt) {
    // This has to come first: the AI dereferences list entries without testing them.
    for (Targets* targets : {&nearTargets, &midTargets, &farTargets})
        std::erase_if(*targets, [](const auto& enemy) { return !enemy; });
    Fighter::update(dt);
    if (healthBar)
        refreshHealthBar(*healthBar);
    // Without this an enemy reported on three frames would be listed three times, and stale
    // distances would steer the AI.
    forgetTargets();
}

void Ally::clearAttack() {
    Character::clearAttack();
    setCurrentAttack(kNoAttack, true);
    forgetTargets();
}

void Ally::forgetTargets() {
    target = {};
    nearTargets.clear();
    midTargets.clear();
    farTargets.clear();
}

Ally::Distance Ally::getTargetDistance(const Character* enemy) const {
    const Vec2 center = enemy->getBodyBox().center();
    // Only the centre of the body counts, so a large enemy may touch nearBox and still be Middle.
    // The boxes are tried from near to far, and where they overlap the nearer one wins.
    if (isPointInBox(center, nearBox))
        return Distance::Near;
    if (isPointInBox(center, midBox))
        return Distance::Middle;
    return isPointInBox(center, farBox) ? Distance::Far : Distance::None;
}

void Ally::noticeEnemy(Enemy* enemy) {
    switch (getTargetDistance(enemy)) {
    case Distance::Near: return nearTargets.push_back(enemy);
    case Distance::Middle: return midTargets.push_back(enemy);
    case Distance::Far: return farTargets.push_back(enemy);
    case Distance::None: return;
    }
}

float Ally::getDistanceToPlayer() const {
    // Only the horizontal gap counts. Without a leader it is 0, which the AI takes as close enough
    // to stay.
    return leader ? std::abs(leader->x() - x()) : 0;
}

std::string Ally::getSfx(const std::string& animation) const {
    return Utils::getString(sfx, animation);
}
