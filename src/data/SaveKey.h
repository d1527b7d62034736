#pragma once

#include <climits>
#include <optional>
#include <string_view>

// The values are stored in save files: append only.
enum class SaveKey {
    Gold,
    Gem,
    PlayerExp,
    PlayerLevel,
    StagesCleared,
    StageStars,
    StarGifts,
    SelectedCharacter,
    OwnedCharacters,
    SelectedCostumes,
    OwnedCostumes,
    SelectedAlly,
    AllyLevels,
    SkillLevels,
    SkillPoints,
    BoughtShopItems,
    PowerUpCounts,
    AchievementProgress,
    DailyQuestProgress,
    DailyRewardDay,
    SalePercent,
    OnlineRewardsClaimed,
    FreeSpinsUsed,
    VideoSpinsUsed,
    CharacterUnlockCredit,
    EquipmentSlots,
    EquipmentIds,
    EquipmentLevels,
    EquippedItems,
    WatchAdsProgress,
    OnlineRewardTime,
    SaleStartTime,
    DailyRewardTime,
    WeeklyRewardTime,
    FanPageGiftPaid
};
constexpr int kSaveKeyCount = 35;

struct SaveKeyInfo {
    enum class Kind { Int, List, Text, Block };

    std::string_view name;
    Kind kind;
    int initial = 0; // the built-in default of a number, or of each entry of a list; a number's 0 means none
    int length = 0;  // of the built-in default list
    // A stored number or list entry outside this range reads as the default.
    int lowest = INT_MIN, highest = INT_MAX;
};

const SaveKeyInfo& infoOf(SaveKey key);
std::optional<SaveKey> saveKeyNamed(std::string_view name);
