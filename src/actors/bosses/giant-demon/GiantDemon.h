#pragma once

#include "actors/FightExtras.h"
#include "actors/SkeletonComponent.h"
#include "actors/bosses/Boss.h"

struct GiantDemonAttackType {
    enum { AttackNear, AttackNear1, AttackNear2, AttackFar, AttackSpecial, AttackSpecial1 };
};

// Raises stones, charges from edge to edge as it weakens, and has to be killed twice.
class GiantDemon : public Boss {
public:
    static constexpr const char* kStoneFigure = "giant-demon-stone";
    static inline const FightExtras kFightExtras{.figures = {kStoneFigure}};

    GiantDemon();

    void update(float dt) override;
    void setAttack(int kind) override;
    void checkTargetHit(Character* target) override;
    void revive();

private:
    void raiseStones(int count);
    void addStone(int number, float offset, float delay);

    // GiantDemonStates.cpp
    State<Character>* getFirstState() const override;
    void decide() override;
    bool isUntouchable() const override;
    void onKilled(const Character* attacker) override;
    void onWounded(const Character* attacker, HpDrop drop) override;

    SkeletonComponent component{*this};
    float chargeTime = 0; // since the charge last began a hit
    bool isRevived = false;
};
