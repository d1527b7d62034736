/*
 * Answers questions about a stage's waves and enemies, and applies the current difficulty to the
 * size of a wave.
 */
#include "battle/stages/Stage.h"

#include "battle/stages/StageManager.h"
#include "data/Commons.h"

int Wave::getMaxEnemy() const {
    return maxEnemy + stages().difficultyFactors().getInt("maxEnemy");
}

int Wave::getTotalEnemy() const {
    // Difficulty 0 keeps the total as written; above it, a factor of 1.5 turns 10 enemies into 15.
    if (stages().diffIndex == 0)
        return totalEnemy;
    return Commons::rounded(static_cast<float>(totalEnemy) * stages().difficultyFactors().getFloat("totalEnemy"));
}

int Stage::getWaveCount(size_t fightPoint) const {
    // An index past the end counts as a fight point without waves.
    return fightPoint < fightPoints.size() ? static_cast<int>(fightPoints[fightPoint].size()) : 0;
}

std::set<EnemyType> Stage::enemyKinds() const {
    std::set<EnemyType> kinds;
    // A negative index means that the stage has no boss.
    if (bossIndex >= 0)
        kinds.insert(static_cast<EnemyType>(bossIndex));
    for (const std::vector<Wave>& waves : fightPoints)
        for (const Wave& wave : waves)
            for (const EnemyParam& entry : wave.enemies)
                kinds.insert(entry.type);
    return kinds;
}

int Stage::getTotalWave() const {
    int total = 0;
    for (size_t fightPoint = 0; fightPoint < fightPoints.size(); ++fightPoint)
        total += getWaveCount(fightPoint);
    return total;
}
