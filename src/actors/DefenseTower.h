#pragma once

#include "actors/Character.h"

// What the player guards on a defense stage: make<DefenseTower>(). The battle loop updates it.
class DefenseTower : public BaseGameObject {
public:
    bool init() override;
    void update(float dt) override;
    std::string getSkeletonName() const override;

    // Each hit costs the enemy's plain atk, once.
    void checkAttacker(Character* enemy);
    void die();
    void increaseHpPercent(float percent);
    // Stands it up again; the caller restores its hit points.
    void saveMe();

    int maxHp = 0, hp = 0;
    bool isDestroyed = false;

private:
    struct Attacker {
        engine::Weak<Character> attacker;
        int lastHit;
    };

    void setStanding(bool standing);

    HealthBar* healthBar = nullptr;
    std::vector<Attacker> towerAttackers;
};
