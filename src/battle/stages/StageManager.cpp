/*
 * Keeps the player's place in the game: difficulty, zone and stage, and during a battle the fight
 * point, the wave and the edges of the fight area. The setters move the first three within their
 * bounds. For a battle, reset puts both cursors before their first entry, setNextFightPoint has to
 * come next, and getNextWave then steps through that fight point. Levels, rewards and equipment
 * drops are worked out from the place in the game.
 */
#include "battle/stages/StageManager.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"

#include <cmath>

namespace {

StageManager instance;

// The index is the id of the power-up; addPowerUp ignores ids beyond the end.
constexpr std::array<int, kPowerUpCount> powerUpPercents{10, 10, 10, 100, 100};

// A row for each zone at each difficulty.
constexpr std::array<StageManager::DropPercents, 15> equipDropTable{{{100, 10, 0, 0, 0},
                                                                     {100, 25, 0, 0, 0},
                                                                     {100, 45, 10, 0, 0},
                                                                     {0, 100, 20, 0, 0},
                                                                     {0, 100, 30, 4, 0},
                                                                     {0, 100, 40, 8, 0},
                                                                     {0, 100, 50, 12, 0},
                                                                     {0, 100, 60, 16, 0},
                                                                     {0, 0, 100, 20, 0},
                                                                     {0, 0, 100, 24, 0},
                                                                     {0, 0, 100, 28, 3},
                                                                     {0, 0, 100, 32, 6},
                                                                     {0, 0, 100, 36, 9},
                                                                     {0, 0, 100, 40, 12},
                                                                     {0, 0, 100, 44, 15}}};

// Leaves the cursor alone when the index is out of range, and returns whether it was accepted.
bool moveTo(size_t& cursor, size_t index, size_t count) {
    if (index < count)
        cursor = index;
    return index < count;
}

} // namespace

bool StageManager::setCurrentDiffIndex(size_t index) {
    return moveTo(diffIndex, index, kDifficultyCount);
}

bool StageManager::setCurrentZoneIndex(size_t index) {
    return moveTo(zoneIndex, index, zones.size());
}

// The range depends on the current zone, so the zone has to be set first.
bool StageManager::setCurrentStageIndex(size_t index) {
    return moveTo(stageIndex, index, getCurrentZone().stages.size());
}

// Pages go through the zones of one difficulty before the next: with 5 zones, page 7 is zone 2 at
// difficulty 1. There must be at least one zone.
void StageManager::setCurrentPage(size_t page) {
    setCurrentZoneIndex(page % zones.size());
    setCurrentDiffIndex(page / zones.size());
}

const char* StageManager::getDifficultyKey() const {
    // The array is temporary, but the literals it points to last as long as the program.
    return std::array{"key_button_easy", "key_button_hard", "key_button_insane"}.at(diffIndex);
}

const Stage& StageManager::getCurrentStage() const {
    return isTutorial ? tutorialStage : getCurrentZone().stages.at(stageIndex);
}

// Difficulty 1 reads row 0, as the lowest difficulty has no row of its own; within a row, the zone
// picks the entry.
const Config& StageManager::difficultyFactors() const {
    return rowOrEmpty(configRow(ConfigType::Diffs, static_cast<int>(diffIndex) - 1).children,
                      static_cast<int>(zoneIndex));
}

void StageManager::reset() {
    fightPointIndex = waveIndex = -1;
    fightAreaLeft = 0;
    fightAreaRight = kFightPointWidth;
}

bool StageManager::setNextFightPoint() {
    if (fightPointIndex + 1 >= std::ssize(getCurrentStage().fightPoints))
        return false;
    ++fightPointIndex;
    // Goes back before the first wave, so that getNextWave starts the new fight point at entry 0.
    waveIndex = -1;
    return true;
}

const Wave* StageManager::getNextWave() {
    // Before the first fight point, or after the last wave of one, there is nothing to give and
    // waveIndex stays as it is.
    if (fightPointIndex < 0 || isLastWaveOfFp())
        return nullptr;
    return &getCurrentStage().fightPoints.at(fightPointIndex).at(++waveIndex);
}

// Holds as soon as the last wave has been fetched, while its enemies may still be alive.
bool StageManager::isLastWave() const {
    return isLastWaveOfFp() && fightPointIndex + 1 == std::ssize(getCurrentStage().fightPoints);
}

bool StageManager::isLastWaveOfFp() const {
    // With 3 waves this holds at waveIndex 2. A fight point without waves is finished at once, at
    // -1.
    return fightPointIndex >= 0 && waveIndex + 1 == getCurrentStage().getWaveCount(fightPointIndex);
}

const std::string& StageManager::getCurrentNotice() const {
    // The caller gets a reference, so the empty text has to outlive the call.
    static const std::string none;
    return waveIndex < 0 ? none : getCurrentStage().fightPoints.at(fightPointIndex).at(waveIndex).notice;
}

const std::array<int, kPowerUpCount>& StageManager::getPowerUps() {
    return powerUpPercents;
}

void StageManager::addPowerUp(size_t id) {
    if (id < powerUpPercents.size())
        powerUps.insert(id);
}

// Numbers the stages from 0 across zones and difficulties: with 5 zones of 10 stages, stage 3 of
// zone 2 at difficulty 1 would be (2 + 5) * 10 + 3 = 73.
int StageManager::getCurrentStageLevel() const {
    return static_cast<int>((zoneIndex + diffIndex * zones.size()) * kStagesPerZone + stageIndex);
}

int StageManager::getCurrentGoldReward() const {
    // Level 0 pays 1000 and level 10 pays 3000.
    return getCurrentStageLevel() * 200 + 1000;
}

int StageManager::getCurrentExpReward() const {
    // Level 0 pays nothing and level 1 pays 70; the power makes each further level worth more than
    // the one before.
    return Commons::rounded(std::pow(static_cast<float>(getCurrentStageLevel()), 1.3f) * 70);
}

const StageManager::DropPercents& StageManager::getCurrentEquipDrops() const {
    // With 5 zones, zone 2 at difficulty 1 reads row 7. A place beyond the 15 rows makes at throw.
    return equipDropTable.at(zoneIndex + diffIndex * zones.size());
}
