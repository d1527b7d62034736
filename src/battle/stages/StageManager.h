#pragma once

#include "app/Singleton.h"
#include "battle/stages/Zone.h"
#include "data/Config.h"
#include "data/GameTypes.h"

#include <array>
#include <set>

// All zones and stages, and where in them the player is.
class StageManager : public Singleton<StageManager> {
public:
    static constexpr size_t kDifficultyCount = 3;
    using DropPercents = std::array<int, 5>; // by equipment class

    StageManager() : Singleton(this) {}

    void load();

    // Each gives false, and changes nothing, for a place that does not exist.
    bool setCurrentDiffIndex(size_t index);
    bool setCurrentZoneIndex(size_t index);
    bool setCurrentStageIndex(size_t index);
    // A page of the map is one zone at one difficulty.
    void setCurrentPage(size_t page);
    bool setNextZone() { return setCurrentZoneIndex(zoneIndex + 1); }
    bool setNextStage() { return setCurrentStageIndex(stageIndex + 1); }
    const Zone& getCurrentZone() const { return zones.at(zoneIndex); }
    const Stage& getCurrentStage() const;
    const char* getDifficultyKey() const; // of its name in the language files
    // The multipliers of this zone at this difficulty; empty at the first.
    const Config& difficultyFactors() const;

    // Walking the current stage.
    void reset();
    bool setNextFightPoint();
    const Wave* getNextWave();
    bool isLastWave() const;
    bool isLastWaveOfFp() const;
    const std::string& getCurrentNotice() const;

    // Percentages by PowerUpId.
    static const std::array<int, kPowerUpCount>& getPowerUps();
    void addPowerUp(size_t id);
    void removePowerUp(size_t id) { powerUps.erase(id); }
    void clearPowerUps() { powerUps.clear(); }

    // Counts all stages from 0, zone by zone and then difficulty by difficulty.
    int getCurrentStageLevel() const;
    int getCurrentGoldReward() const;
    int getCurrentExpReward() const;
    const DropPercents& getCurrentEquipDrops() const;

    std::vector<Zone> zones;
    float fightAreaLeft = 0, fightAreaRight = kFightPointWidth;
    Stage tutorialStage;
    size_t zoneIndex = 0, stageIndex = 0, diffIndex = 0;
    int fightPointIndex = -1, waveIndex = -1;
    bool isTrial = false, isTutorial = false, isNewestStage = false;
    std::set<size_t> powerUps;
};

inline StageManager& stages() {
    return *StageManager::_singleton;
}
