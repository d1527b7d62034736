#pragma once

#include "actors/BulletComponent.h"
#include "actors/bosses/Boss.h"

struct NecromancerAttackType {
    enum { AttackNear, AttackNear1, AttackFar, AttackCharge, AttackSpecial, AttackSpecial1, AttackSpecial2 };
};

// Throws orbs, summons berserks as he weakens, and below half his health vanishes to come back with full mana.
class Necromancer : public Boss {
public:
    static constexpr float kFirstSummonHp = 0.6f, kSecondSummonHp = 0.3f;

    Necromancer();

    void update(float dt) override;
    void setAttack(int kind) override;
    void checkTargetHit(Character* target) override;
    void summonBerserks();
    // On the side of the target that has more room.
    void reappear();

private:
    void loadConfigs(const engine::ValueDict& map) override;
    bool isThrowingOrb() const;
    void addBullet(float delay);
    void fireMagicOrb();

    // NecromancerStates.cpp
    State<Character>* getFirstState() const override;
    void decide() override;
    void finishAttack() override;
    bool isUntouchable() const override;
    void onKilled(const Character* attacker) override;
    void onWounded(const Character* attacker, HpDrop drop) override;

    BulletComponent bullets{*this};
    float bulletX = 0, bulletY = 0;
    int spawnCounter = 0;
};
