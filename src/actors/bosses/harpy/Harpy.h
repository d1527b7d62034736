#pragma once

#include "actors/FightExtras.h"
#include "actors/bosses/Boss.h"

struct HarpyAttackType {
    enum { AttackNear, AttackFar, AttackFar1, AttackSpell, Invulnerable, Flying };
};

// Darts back and forth, flies off from the edges, and at every quarter of her health calls down lightning.
class Harpy : public Boss {
public:
    static constexpr const char* kLightningFigure = "harpy-special";
    static inline const FightExtras kFightExtras{.figures = {kLightningFigure}};

    Harpy();

    void update(float dt) override;
    bool startAttack(int kind, Aim aim = Aim::AtTarget) override;
    void setAttack(int kind) override;
    engine::Rect getAttackRange() const override;
    bool needToFly() const; // too near an edge

    std::optional<engine::Vec2> savedPosition; // where she returns to after backing off

private:
    bool initialize() override;
    void setLightning(int number, float delay);

    // HarpyStates.cpp
    State<Character>* getFirstState() const override;
    void beginIdle() override;
    void think() override;
    void decide() override;
    bool decidesByMana() const override { return false; }
    void finishAttack() override;
    bool isUntouchable() const override;
    bool dodge(const Character* attacker) override;
    void onKilled(const Character* attacker) override;
    void onWounded(const Character* attacker, HpDrop drop) override;

    static inline bool lastWasAttackFar1 = false;
    engine::Skeleton* lightning = nullptr;
    const engine::Slot* lightningSlot = nullptr;
};
