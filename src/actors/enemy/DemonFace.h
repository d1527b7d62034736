#pragma once

#include "actors/SkeletonComponent.h"
#include "actors/enemy/Enemy.h"

// A common enemy whose far attack sets the ground before it burning.
class DemonFace : public Enemy {
public:
    void setCurrentAttack(EnemyAttackType kind) override;
    void checkTargetHit(Character* target) override;

private:
    SkeletonComponent component{*this};
};
