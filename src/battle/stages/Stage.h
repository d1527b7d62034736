#pragma once

#include "actors/enemy/EnemyType.h"

#include <set>
#include <string>
#include <vector>

constexpr float kFightPointWidth = 1600;

struct EnemyParam {
    EnemyType type;
    int level;
};

struct Wave {
    // These two apply the current difficulty.
    int getMaxEnemy() const;
    int getTotalEnemy() const;

    int maxEnemy = 0;   // alive at once
    int totalEnemy = 0; // spawned in all
    std::string notice; // the language key of a tutorial hint
    std::vector<EnemyParam> enemies;
};

enum class StageType { Normal, Defense, LastWaveBoss, BossFight };

struct Stage {
    int getWaveCount(size_t fightPoint) const;
    int getTotalWave() const;
    // The boss and every kind that a wave brings.
    std::set<EnemyType> enemyKinds() const;

    StageType type = StageType::Normal;
    int defenseHp = 0;
    int bossIndex = -1; // an EnemyType
    int bossStatsIndex = 0;
    float bossScale = 1;
    std::vector<std::vector<Wave>> fightPoints;
};
