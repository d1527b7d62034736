/*
 * Computes the numbers that screens and battle share: character stats, experience, sale prices and
 * rounding. levelledValue is the common growth rule, used for the character, for each worn piece
 * and for the sale price, and its results go through rounded(). The inputs come from the save and
 * the balance tables, where a row that does not exist reads as zeros, so a missing ally or costume
 * adds nothing.
 */
#include "data/Commons.h"

#include "data/ConfigManager.h"
#include "data/SaveManager.h"
#include "engine/files/Value.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const std::array<std::string, kPlayerTypeCount> playerNames{"swordman", "warrius", "mage", "blade-dancer", "archer"};
const std::array<std::string, kAllyTypeCount> allyNames{"ally-archer", "ally-mage", "ally-tanker"};
constexpr std::array<engine::Color, 5> kClassColors{
    {{210, 197, 180}, {132, 161, 95}, {74, 180, 220}, {157, 104, 186}, {243, 209, 76}}};

constexpr float kUpgradeRefund = 0.25f;

struct Stat {
    const char *name, *growthKey, *passiveKey;
};
constexpr std::array kStats{Stat{"hp", "charUpHp", "passiveHp"}, Stat{"atk", "charUpAtk", "passiveAtk"},
                            Stat{"def", "charUpDef", "passiveDef"}};

} // namespace

const std::string& Commons::getPlayerName(PlayerType type) {
    return playerNames.at(static_cast<size_t>(type));
}

const std::string& Commons::getAllyName(AllyType type) {
    return allyNames.at(static_cast<size_t>(type));
}

// Classes count from 1, so class 1 has the first colour. Any number outside the table gives white.
engine::Color Commons::getClassColor(int classNumber) {
    return classNumber >= 1 && classNumber <= std::ssize(kClassColors) ? kClassColors[classNumber - 1] : engine::kWhite;
}

int Commons::rounded(float value) {
    // 2.5 becomes 3 and 2.4 becomes 2. Truncation goes towards zero, so -1.6 becomes -1.
    return engine::Value(static_cast<double>(value + 0.5f)).toInt();
}

int Commons::levelledValue(int base, int growthPercent, int level) {
    const auto start = static_cast<float>(base);
    // Growth is linear, not compound: base 50 with 10 percent at level 3 gives 5 * 2 + 50 = 60.
    // Level 1 gives the base itself.
    return rounded(static_cast<float>(growthPercent) * start / 100 * static_cast<float>(level - 1) + start);
}

Config Commons::getPlayerStats() {
    const int character = save().currentCharacter, level = save().getInt(SaveKey::PlayerLevel);
    const Config& costume = costumeRow(character, save().getIntAt(SaveKey::SelectedCostumes, character));
    const Config& ally = configRow(ConfigType::AllyBases, save().getInt(SaveKey::SelectedAlly));
    const std::vector<int> ids = save().getIntVec(SaveKey::EquipmentIds),
                           levels = save().getIntVec(SaveKey::EquipmentLevels);
    const std::vector<int> worn = save().getIntVec(SaveKey::EquippedItems);

    Config sheet;
    sheet.numbers["spd"] = costume.getInt("spd");
    for (const Stat& stat : kStats) {
        double& value = sheet.numbers[stat.name];
        value = levelledValue(costume.getInt(stat.name), commonsConfig().getInt(stat.growthKey), level);
        // The ally's percentage is applied before the equipment and does not raise it: 100 with a
        // passive of 10 is 110, and a piece worth 20 then makes 130.
        if (const float passive = ally.getFloat(stat.passiveKey); passive > 0)
            value += rounded(passive / 100 * static_cast<float>(value));
        for (const int position : worn)
            if (position >= 0 && position < std::min(std::ssize(ids), std::ssize(levels))) {
                const Config& piece = configRow(ConfigType::Equipments, ids[position]);
                value += levelledValue(piece.getInt(stat.name), piece.getInt("levelIncrease"), levels[position]);
            }
    }
    return sheet;
}

int Commons::expForNextLevel(int level) {
    const Config& commons = commonsConfig();
    const double gained = level - 1;
    // The growth term is (level - 1) to the power charExpPow + 1. With power 1, factor 10 and
    // addend 50, level 3 needs 2 * 10 * 2 + 50 = 90. The clamp keeps the result at 1 or more and
    // within int.
    const double needed = std::pow(gained, commons.getFloat("charExpPow")) * commons.getFloat("charExpMul") * gained +
                          commons.getFloat("charExpAdd");
    return static_cast<int>(std::clamp<double>(needed + 0.5, 1, INT_MAX));
}

// Gives the base price plus a quarter of the levelled values from 1 to `level`. Base 100 with 10
// percent at level 2: 100 + 110 = 210, a quarter is 52.5, rounded to 53, so the price is 153.
int Commons::goldSellFormula(int base, int increasePercent, int level) {
    int64_t upgradeCosts = 0;
    for (int reached = 1; reached <= level; ++reached)
        upgradeCosts += levelledValue(base, increasePercent, reached);
    // The factor 1.0 makes the addition one of doubles, so it cannot overflow int before Value
    // limits it.
    return engine::Value(1.0 * rounded(static_cast<float>(upgradeCosts) * kUpgradeRefund) + base).toInt();
}

int Commons::findSkillIndex(int type) {
    const std::vector<Config>& skills = configRows(ConfigType::Skills);
    const auto found = std::ranges::find_if(
        skills, [&](const Config& skill) { return std::ranges::count(skill.getIntVec("types"), type) > 0; });
    return found == skills.end() ? -1 : static_cast<int>(found - skills.begin());
}
