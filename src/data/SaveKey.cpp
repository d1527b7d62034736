/*
 * Describes each saved value by name, kind, default and permitted range, and finds that
 * description by key or by name. A row's position is its key's number, so the table must keep the
 * order of SaveKey.
 */
#include "data/SaveKey.h"

#include "data/GameTypes.h"

#include <algorithm>
#include <array>

namespace {

using enum SaveKeyInfo::Kind;

constexpr int kAllyCount = kAllyTypeCount * kAllyClassCount;
constexpr int kHighestLevel = 9999; // far beyond play; it keeps a tampered level from overflowing the formulas

// After the kind come initial, length, lowest and highest. StageStars thus defaults to 150 zeros,
// and a stored entry of 4 reads as 0. A forgotten row still compiles, because the array fills its
// end with blank ones.
constexpr std::array<SaveKeyInfo, kSaveKeyCount> kKeys{{
    {"Gold", Int},
    {"Gem", Int},
    {"PlayerExp", Int},
    {"PlayerLevel", Int, 1, 0, 1, kHighestLevel},
    {"StagesCleared", Int, 0, 0, 0, kStageLevelCount},
    {"StageStars", List, 0, kStageLevelCount, 0, 3},
    {"StarGifts", List, 0, 45},
    {"SelectedCharacter", Int, 0, 0, 0, kPlayerTypeCount - 1},
    {"OwnedCharacters", List, 0, 1, 0, kPlayerTypeCount - 1},
    {"SelectedCostumes", List, 0, kPlayerTypeCount, 0, kCostumeCount - 1},
    {"OwnedCostumes", List, 0, 1},
    {"SelectedAlly", Int, kNoAlly, 0, kNoAlly, kAllyCount - 1},
    {"AllyLevels", List, 0, kAllyCount, 0, kHighestLevel},
    {"SkillLevels", List, 1, 8, 1, kHighestLevel},
    {"SkillPoints", Int, 1},
    {"BoughtShopItems", List},
    {"PowerUpCounts", List, 0, kPowerUpCount, 0},
    {"AchievementProgress", Block},
    {"DailyQuestProgress", Block},
    {"DailyRewardDay", Int, 0, 0, 0},
    {"SalePercent", Int, 0, 0, 0, 99},
    {"OnlineRewardsClaimed", Int, 0, 0, 0},
    {"FreeSpinsUsed", Int},
    {"VideoSpinsUsed", Int},
    {"CharacterUnlockCredit", List, 0, kPlayerTypeCount, 0},
    {"EquipmentSlots", Int, 3, 0, 3, 10},
    {"EquipmentIds", List},
    {"EquipmentLevels", List, 1, 0, 1, kHighestLevel},
    {"EquippedItems", List},
    {"WatchAdsProgress", List, 0, 5, -1},
    {"OnlineRewardTime", Text},
    {"SaleStartTime", Text},
    {"DailyRewardTime", Text},
    {"WeeklyRewardTime", Text},
    {"FanPageGiftPaid", Int, 0, 0, 0, 1},
}};

} // namespace

// A number outside the table throws instead of reading past it.
const SaveKeyInfo& infoOf(SaveKey key) {
    return kKeys.at(static_cast<size_t>(key));
}

// The spelling must match exactly, and the position of the match becomes the key.
std::optional<SaveKey> saveKeyNamed(std::string_view name) {
    const auto found = std::ranges::find(kKeys, name, &SaveKeyInfo::name);
    return found == kKeys.end() ? std::nullopt : std::optional(static_cast<SaveKey>(found - kKeys.begin()));
}
