#pragma once

#include "data/Config.h"
#include "data/GameTypes.h"
#include "engine/core/Color.h"

namespace engine {
class Label;
class Widget;
} // namespace engine

// The screen named "Common" is one of these, so that balances can be shown as they change.
class BalanceDisplay {
public:
    virtual ~BalanceDisplay() = default;

    virtual void updateGemText(int gems) = 0;
    virtual void updateGoldText(int gold) = 0;
    virtual void updateSkillCount(int points) = 0;
    virtual void updateQuestCount() = 0;
};

// The rules that several screens and the battle share.
class Commons {
public:
    static constexpr int kMaxPlayerLevel = 100;
    static constexpr const char* kNewEquipmentSetting = "new_equipment_count";

    // Also the names of their skeletons and data files.
    static const std::string& getPlayerName(PlayerType type);
    static const std::string& getAllyName(AllyType type);
    static engine::Color getClassColor(int classNumber);

    // Adds a half in single precision and truncates, saturating at the ends of int.
    static int rounded(float value);
    // `base`, grown by `growthPercent` of itself for each level after the first.
    static int levelledValue(int base, int growthPercent, int level);
    // "hp", "atk", "def" and "spd" of the current character with its costume, level, ally and equipment.
    static Config getPlayerStats();
    // The experience that leads from `level` to the next.
    static int expForNextLevel(int level);
    static int goldSellFormula(int base, int increasePercent, int level);
    // The "skills" row that owns a PlayerAttackType, or -1.
    static int findSkillIndex(int type);

    // Draws that many pieces of a class into the inventory and gives their equipment indices.
    static std::vector<int> randomEquipment(int classNumber, int count);
    static bool checkDailyReward();
    static void claimDailyReward(DailyRewardType type, int value);
    // What a calendar or wheel reward that is an amount gives: "3000 Gold", "2 Attack boosts".
    static std::string rewardAmountText(const Config& reward);

    // They do nothing unless the hub is on the stack.
    static void updateGemText(int gems);
    static void updateGoldText(int gold);
    static void updateSkilCount(int points);
    static void updateQuestCount();

    // A sound or music switch: two buttons of which one shows, and a label.
    static void checkSfxStatus(bool on, engine::Widget* onButton, engine::Widget* offButton, engine::Label* label);
    static void toggleSfx(engine::Widget* onButton, engine::Widget* offButton, engine::Label* label, bool isMusic);
};
