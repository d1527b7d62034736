#pragma once

#include "app/Singleton.h"
#include "data/Config.h"
#include "data/GameTypes.h"

enum class ConfigType {
    Commons,
    Diffs,
    AllyBases,
    EnemyStats,
    Equipments,
    Skills,
    Costumes,
    DailyRewards,
    LuckyRewards
};

// The balance tables, read once at launch. Allies and equipment are widened from one class to all of them.
class ConfigManager : public Singleton<ConfigManager> {
public:
    ConfigManager() : Singleton(this) {}

    void load();
    const Config& getConfig(ConfigType type) const;
    const std::vector<Config>& getConfigVec(ConfigType type) const;

private:
    std::unordered_map<ConfigType, Config, EnumClassHash> records_;
    std::unordered_map<ConfigType, std::vector<Config>, EnumClassHash> rows_;
};

// The global tuning numbers.
const Config& commonsConfig();
const std::vector<Config>& configRows(ConfigType type);
// An empty record for an index outside the rows.
const Config& rowOrEmpty(const std::vector<Config>& rows, int index);
const Config& configRow(ConfigType type, int index);
const Config& costumeRow(int character, int costume);
