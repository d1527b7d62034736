#pragma once

#include "actors/FightExtras.h"
#include "actors/SkeletonComponent.h"
#include "actors/enemy/Enemy.h"

// A common enemy whose far attack sets the ground before it burning.
class DemonFace : public Enemy {
public:
    static constexpr const char* kFireFigure = "demon-face-fire";
    static inline const FightExtras kFightExtras{.figures = {kFireFigure}};

    void setCurrentAttack(EnemyAttackType kind) override;
    void checkTargetHit(Character* target) override;

private:
    SkeletonComponent component{*this};
};
