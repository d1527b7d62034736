/*
 * Loads the balance tables once and serves them as Config records. load() turns each property list
 * into a single record for the commons or a list of rows for the other tables, then derives the
 * higher classes of allies and equipment and names the rewards. The free functions at the end are
 * the way to the rows, and they answer an unknown table or index with an empty Config. Row order
 * carries meaning: equipment ids, ally numbers and characters are indices into these lists.
 */
#include "data/ConfigManager.h"

#include "data/Commons.h"
#include "engine/files/Value.h"

#include <fmt/core.h>

#include <array>

namespace {

using engine::Value;
using Rows = std::vector<Config>;

// Lives as long as the program, and the tables do not change after load(), so references to rows
// can be kept.
ConfigManager instance;

// load() casts the position in this list to ConfigType, so the order must match that enum.
constexpr std::array configNames{"commons", "diffs",    "ally-bases",    "enemy-stats",  "equipments",
                                 "skills",  "costumes", "daily-rewards", "lucky-rewards"};
// Indexed by the reward's "type", so the order must match DailyRewardType.
constexpr std::array kRewardNames{"key_gold",           "key_gem",          "key_power_up_gold",
                                  "key_power_up_exp",   "key_power_up_hp",  "key_power_up_atk",
                                  "key_power_up_def",   "key_power_up_all", "key_skill_point",
                                  "character_unlocked", "ally_unlocked",    "equipment_unlocked"};
constexpr std::array kStats{"hp", "atk", "def"};

constexpr int kAllySpeed = 350;
constexpr float kAllyGainPerClass = 0.2f;
constexpr int kEquipmentLevelIncrease = 10;
// The gain is added to the original value: 1 doubles it for class 2, and 30 makes it 31 times as
// large for class 5.
constexpr std::array kEquipmentGainFromClass2{1.0f, 4.0f, 11.0f, 30.0f};

bool isNumber(const Value& value) {
    return value.kind() == Value::Kind::Integer || value.kind() == Value::Kind::Real;
}

// Sorts the entries of a dictionary into the maps of Config by kind of value, going down into
// nested dictionaries.
Config makeConfigFromMap(const engine::ValueDict& map) {
    Config config;
    for (const auto& [key, value] : map) {
        if (isNumber(value))
            config.numbers[key] = value.toDouble();
        else if (value.kind() == Value::Kind::String)
            config.strings[key] = value.toString();
        else if (value.kind() == Value::Kind::Dict)
            config.records[key] = makeConfigFromMap(value.dict());
        // List elements are split by kind as well. A mixed list of 1, "a", 2 ends up as the
        // numbers 1, 2 and the strings "a", without their order relative to each other.
        for (const Value& element : value.list()) {
            if (isNumber(element))
                config.numberLists[key].push_back(element.toDouble());
            else if (element.kind() == Value::Kind::String)
                config.addString(key, element.toString());
            else if (element.kind() == Value::Kind::Dict)
                config.recordLists[key].push_back(makeConfigFromMap(element.dict()));
        }
    }
    return config;
}

// Dictionaries and lists become children, so a list of lists gives rows that have children of
// their own, as costumeRow needs. Other elements are skipped and take up no index.
Config makeConfigFromVector(const engine::ValueList& list) {
    Config config;
    for (const Value& element : list) {
        if (element.kind() == Value::Kind::Dict)
            config.children.push_back(makeConfigFromMap(element.dict()));
        else if (element.kind() == Value::Kind::List)
            config.children.push_back(makeConfigFromVector(element.list()));
    }
    return config;
}

// Only the increase is rounded: 42 with a gain of 0.2 is 42 + 8 = 50.
int raised(const Config& row, const std::string& key, float gain) {
    return row.getInt(key) + Commons::rounded(gain * static_cast<float>(row.getInt(key)));
}

// The file holds class 1 alone, and the higher classes are appended as whole blocks in the same
// order. With three allies, rows 0 to 2 are class 1 and rows 3 to 5 are class 2.
void widenAllies(Rows& rows) {
    for (Config& row : rows) {
        row.numbers["class"] = 1;
        row.numbers["spd"] = kAllySpeed;
    }
    // A copy, because appending to `rows` while walking it would invalidate the loop and raise
    // rows that are already raised.
    const Rows firstClass = rows;
    for (int allyClass = 2; allyClass <= kAllyClassCount; ++allyClass)
        for (const Config& base : firstClass) {
            // Class 2 gains 20 percent on class 1 and class 3 gains 40, so a stat of 50 becomes 60
            // and then 70.
            const float gain = static_cast<float>(allyClass - 1) * kAllyGainPerClass;
            // One passive is carried over, the first above zero in the order attack, health,
            // defence.
            const char* passive = base.getInt("passiveAtk") > 0  ? "passiveAtk"
                                  : base.getInt("passiveHp") > 0 ? "passiveHp"
                                                                 : "passiveDef";
            Config& row = rows.emplace_back();
            row.numbers = {{"class", allyClass}, {"spd", kAllySpeed}, {passive, raised(base, passive, gain)}};
            for (const char* stat : kStats)
                row.numbers[stat] = raised(base, stat, gain);
        }
}

// Equipment grows in blocks as the allies do. With 20 pieces in the file, id 45 is in the third
// block (45 / 20 = 2), so it is the class 3 form of piece 5.
void widenEquipment(Rows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].numbers["class"] = 1;
        rows[i].numbers["levelIncrease"] = kEquipmentLevelIncrease;
        // Keys and icons count from 1 while ids count from 0. The higher classes reuse both.
        rows[i].strings["name"] = fmt::format("key_equip_title_{}", i + 1);
        rows[i].strings["icon"] = fmt::format("equip-{}", i + 1);
    }
    const Rows firstClass = rows;
    for (size_t i = 0; i < kEquipmentGainFromClass2.size(); ++i)
        for (const Config& base : firstClass) {
            const float gain = kEquipmentGainFromClass2[i];
            Config& row = rows.emplace_back();
            row.strings = {{"name", base.getString("name")}, {"icon", base.getString("icon")}};
            row.numbers = {{"class", i + 2},
                           {"levelIncrease", kEquipmentLevelIncrease},
                           {"goldUpgrade", raised(base, "goldUpgrade", gain)}};
            for (const char* stat : kStats)
                if (base.getInt(stat) >= 1)
                    row.numbers[stat] = raised(base, stat, gain);
        }
}

void nameReward(Config& row, bool isLucky) {
    const int type = row.getInt("type"), value = row.getInt("value");
    // A type outside the list leaves the row without name and icon.
    if (type < 0 || type >= std::ssize(kRewardNames))
        return;
    row.strings["name"] = kRewardNames[type];
    // Icon numbers start at 1, so type 0 of the daily rewards is "ic-daily-reward-1". The wheel
    // keeps this plain form, while some daily rewards replace or extend it below.
    row.strings["icon"] = fmt::format("ic-{}-reward-{}", isLucky ? "lucky" : "daily", type + 1);
    if (isLucky)
        return;
    switch (static_cast<DailyRewardType>(type)) {
    case DailyRewardType::EquipmentUnlocked:
        row.strings["icon"] = fmt::format("ic-daily-class-{}", value);
        row.strings["avatar"] = "ic-daily-equipment";
        break;
    case DailyRewardType::AllyUnlocked:
        // The value of an ally reward holds both class and type: the class picks the icon, the
        // type the avatar.
        row.strings["icon"] = fmt::format("ic-daily-class-{}", allyClassOf(value));
        // Negative values are lifted to 0, because getAllyName throws for a type outside its
        // table.
        row.strings["avatar"] = "ic-daily-" + Commons::getAllyName(allyTypeOf(std::max(value, 0)));
        break;
    case DailyRewardType::CharacterUnlocked: row.strings["icon"] += fmt::format("-{}", value); break;
    default: break;
    }
}

} // namespace

void ConfigManager::load() {
    // Besides saving work, this keeps a second call from raising the widened tables once more.
    if (!records_.empty())
        return;
    for (size_t i = 0; i < configNames.size(); ++i) {
        const auto type = static_cast<ConfigType>(i);
        const std::string file = fmt::format("configs/{}.plist", configNames[i]);
        if (type == ConfigType::Commons)
            records_[type] = makeConfigFromMap(engine::readDict(file));
        else
            rows_[type] = makeConfigFromVector(engine::readList(file)).children;
    }
    // Must follow the reading of the files, since the higher classes are derived from the rows
    // just loaded.
    widenAllies(rows_[ConfigType::AllyBases]);
    widenEquipment(rows_[ConfigType::Equipments]);
    for (const ConfigType type : {ConfigType::DailyRewards, ConfigType::LuckyRewards})
        for (Config& row : rows_[type])
            nameReward(row, type == ConfigType::LuckyRewards);
}

// Before load() this gives an empty record, and its getters give their defaults.
const Config& ConfigManager::getConfig(ConfigType type) const {
    static const Config none;
    const auto found = records_.find(type);
    return found == records_.end() ? none : found->second;
}

const Rows& ConfigManager::getConfigVec(ConfigType type) const {
    static const Rows none;
    const auto found = rows_.find(type);
    return found == rows_.end() ? none : found->second;
}

const Config& commonsConfig() {
    return ConfigManager::_singleton->getConfig(ConfigType::Commons);
}

const Rows& configRows(ConfigType type) {
    return ConfigManager::_singleton->getConfigVec(type);
}

// Negative and too large indices are both accepted, so callers can pass an unset selection such as
// -1 straight from the save.
const Config& rowOrEmpty(const Rows& rows, int index) {
    static const Config none;
    return index >= 0 && index < std::ssize(rows) ? rows[index] : none;
}

const Config& configRow(ConfigType type, int index) {
    return rowOrEmpty(configRows(type), index);
}

// The costumes table has one row per character with the costumes as its children. An unknown
// character gives an empty row without children, so the second lookup is empty too.
const Config& costumeRow(int character, int costume) {
    return rowOrEmpty(configRow(ConfigType::Costumes, character).children, costume);
}
