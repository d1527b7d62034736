/*
 * Declares a Player whose special is fought with skeleton effects. Both overrides turn to them for
 * that attack alone and otherwise leave the work to the base classes.
 */
#pragma once

#include "actors/FightExtras.h"
#include "actors/SkeletonComponent.h"
#include "actors/player/Player.h"

// His special brings swords down around him.
class Swordman : public Player {
public:
    static constexpr const char* kSwordFigure = "swordman-special";
    static inline const FightExtras kFightExtras{.figures = {kSwordFigure}};

    Swordman() : Player(PlayerType::Swordman) {}

    void checkTargetHit(Character* target) override;
    void setCurrentAttack(PlayerAttackType type) override;

private:
    void addSword(float offset, float delay);

    SkeletonComponent effects{*this};
};
