/*
 * Shared game enums and counts, plus the arithmetic that unpacks an ally index into its class and
 * type.
 */
#pragma once

#include <cstddef>

enum class PlayerType { Swordman, Warrius, Mage, BladeDancer, Archer };
constexpr int kPlayerTypeCount = 5;
constexpr int kCostumeCount = 3;

// An ally index is (class - 1) * kAllyTypeCount + AllyType.
enum class AllyType { Archer, Mage, Tanker };
constexpr int kAllyTypeCount = 3;
constexpr int kAllyClassCount = 3;
constexpr int kNoAlly = -1;

// Index 7 gives 7 % 3 = 1, Mage, and allyClassOf() gives 7 / 3 + 1 = 3. Rule out kNoAlly before
// calling either: -1 % 3 is -1, which names no type.
constexpr AllyType allyTypeOf(int allyIndex) {
    return static_cast<AllyType>(allyIndex % kAllyTypeCount);
}

constexpr int allyClassOf(int allyIndex) {
    return allyIndex / kAllyTypeCount + 1;
}

// Indexes SaveKey::PowerUpCounts.
enum PowerUpId { kPowerUpDef, kPowerUpAtk, kPowerUpHp, kPowerUpExp, kPowerUpGold, kPowerUpCount };

constexpr int kStagesPerZone = 10;
constexpr int kStageLevelCount = 150;

enum class DailyRewardType {
    Gold,
    Gem,
    PowerUpGold,
    PowerUpExp,
    PowerUpHp,
    PowerUpAtk,
    PowerUpDef,
    PowerUpAll,
    SkillPoint,
    CharacterUnlocked,
    AllyUnlocked,
    EquipmentUnlocked
};

struct EnumClassHash {
    template <class Enum>
    size_t operator()(Enum value) const {
        return static_cast<size_t>(value);
    }
};
