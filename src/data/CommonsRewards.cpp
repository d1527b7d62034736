/*
 * Hands out rewards by changing the save. claimDailyReward sends each reward type to its counter,
 * list or unlock, and uses randomEquipment for pieces of equipment. checkDailyReward compares the
 * stored time of the last claim with today, and claimDailyReward does not set that time itself.
 * Changes that belong together are made while a SaveManager::Transaction is in scope.
 */
#include "data/Commons.h"

#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Random.h"
#include "engine/files/Settings.h"
#include "services/Calendar.h"

namespace {

void addPowerUp(int id, int count) {
    save().setIntAt(SaveKey::PowerUpCounts, id, save().getIntAt(SaveKey::PowerUpCounts, id) + count);
}

} // namespace

std::vector<int> Commons::randomEquipment(int classNumber, int count) {
    std::vector<int> candidates, drawn;
    // The row index in the equipment table is the id that the inventory stores.
    for (int id = 0; id < std::ssize(configRows(ConfigType::Equipments)); ++id)
        if (configRow(ConfigType::Equipments, id).getInt("class") == classNumber)
            candidates.push_back(id);
    // Leaves before the save is touched if nothing is asked for or the class has no pieces.
    if (count < 1 || candidates.empty())
        return drawn;

    std::vector<int> ids = save().getIntVec(SaveKey::EquipmentIds), levels = save().getIntVec(SaveKey::EquipmentLevels);
    // Ids and levels are matched by position. The level list is first brought to the length of the
    // id list, or the new pieces could take over levels that belong to no piece.
    levels.resize(ids.size(), 1);
    // Draws are independent, so the same piece can come up more than once.
    for (int i = 0; i < count; ++i)
        drawn.push_back(candidates[engine::random::between(0, static_cast<int>(candidates.size()) - 1)]);
    ids.insert(ids.end(), drawn.begin(), drawn.end());
    levels.resize(ids.size(), 1);

    // Both lists are written within one transaction, because an id without its level is not a
    // complete piece.
    const SaveManager::Transaction inventory;
    save().setIntVec(SaveKey::EquipmentIds, ids);
    save().setIntVec(SaveKey::EquipmentLevels, levels);
    // The count of new pieces lives in the settings, apart from the save, so raising it is left to
    // afterSaving. `count` is captured by value because the function has returned by the time a
    // deferred call would run.
    SaveManager::afterSaving([count] {
        engine::settings::set(kNewEquipmentSetting, engine::settings::getInt(kNewEquipmentSetting, 0) + count);
    });
    return drawn;
}

bool Commons::checkDailyReward() {
    const std::string claimed = save().getString(SaveKey::DailyRewardTime);
    const Calendar::Day last = Calendar::dayOf(Calendar::fromText(claimed)), today = Calendar::dayOf(Calendar::now());
    // Calendar days count, not 24 hours: a claim at 23:50 allows the next at 00:10. The year is
    // tested too, because 1 January has a smaller day number than 31 December.
    return claimed.empty() || last.year < today.year || last.dayOfYear < today.dayOfYear;
}

// The meaning of `value` depends on the type: an amount for currencies, boosts and skill points,
// but a character, an ally or an equipment class for the unlocks.
void Commons::claimDailyReward(DailyRewardType type, int value) {
    const SaveManager::Transaction reward;
    switch (type) {
    case DailyRewardType::Gold: return updateGoldText(save().changeInt(SaveKey::Gold, value));
    case DailyRewardType::Gem: return updateGemText(save().changeInt(SaveKey::Gem, value));
    case DailyRewardType::PowerUpGold: return addPowerUp(kPowerUpGold, value);
    case DailyRewardType::PowerUpExp: return addPowerUp(kPowerUpExp, value);
    case DailyRewardType::PowerUpHp: return addPowerUp(kPowerUpHp, value);
    case DailyRewardType::PowerUpAtk: return addPowerUp(kPowerUpAtk, value);
    case DailyRewardType::PowerUpDef: return addPowerUp(kPowerUpDef, value);
    case DailyRewardType::PowerUpAll:
        for (int id = 0; id < kPowerUpCount; ++id)
            addPowerUp(id, value);
        return;
    case DailyRewardType::SkillPoint: save().changeInt(SaveKey::SkillPoints, value); return;
    case DailyRewardType::CharacterUnlocked: return save().addInt(SaveKey::OwnedCharacters, value);
    case DailyRewardType::AllyUnlocked:
        // An ally at level 0 is raised to 1, while one already at level 4 stays there, so a
        // repeated reward takes no progress away.
        return save().setIntAt(SaveKey::AllyLevels, value, std::max(1, save().getIntAt(SaveKey::AllyLevels, value)));
    case DailyRewardType::EquipmentUnlocked: randomEquipment(value, 1); return;
    }
}

std::string Commons::rewardAmountText(const Config& reward) {
    // Each reward's name has its counted forms beside it.
    return trAmount(reward.getString("name") + "_count", reward.getInt("value"));
}
