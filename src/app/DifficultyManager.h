#pragma once

#include "app/Singleton.h"

// Adjusts the newest unlocked stage to how the player is doing. It is told of every outcome there, but keeps
// neutral values: that stage plays like any other.
class DifficultyManager : public Singleton<DifficultyManager> {
public:
    DifficultyManager() : Singleton(this) {}

    void init() {}
    void checkWin(int /*heroHp*/, int /*heroMaxHp*/) {}
    void checkFail(int /*wavesCleared*/, int /*totalWaves*/) {}
    void unlockStage(int /*stageNumber*/) {}

    float enemyStatMultiplier = 1.0f;
    int foodDropBonus = 0;
    int foodDropMalus = 0;
};
