#pragma once

#include "actors/FightExtras.h"
#include "actors/bosses/Boss.h"

#include <array>

struct FenrirAttackType {
    enum { AttackNear, AttackNear1, AttackMedium, AttackFar, AttackFar1, AttackSpin, AttackIce, AttackSpecial };
};

// Dodges while it stands, leaps over its target, and at every quarter of its health calls up three waves of ice.
class Fenrir : public Boss {
public:
    static constexpr const char* kSpikeFigure = "fenrir-special";
    static inline const FightExtras kFightExtras{.figures = {kSpikeFigure}};

    Fenrir();

    void setAttack(int kind) override;
    void checkTargetHit(Character* target) override;

    bool isMoveTimed = false; // the walk under way is a short one

private:
    static constexpr int kWaves = 3, kSpikesPerWave = 3;

    bool initialize() override;
    void landBeyondTarget();
    void setSpecialAttack(int wave, float delay);
    void castWave(int wave);

    // FenrirStates.cpp
    State<Character>* getFirstState() const override;
    void decide() override;
    bool decidesByMana() const override { return false; }
    void walkBriefly();
    bool isUntouchable() const override;
    bool dodge(const Character* attacker) override;
    void onKilled(const Character* attacker) override;
    void onWounded(const Character* attacker, HpDrop drop) override;

    std::array<engine::Skeleton*, kWaves * kSpikesPerWave> specialSkeletons{};
};
