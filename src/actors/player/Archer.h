#pragma once

#include "actors/FightExtras.h"
#include "actors/player/Shooter.h"

// Hits with arrows alone, and they hurt for as long as they fly.
class Archer : public Shooter {
public:
    static constexpr const char* kArrowPicture = "archer-arrow";
    static inline const FightExtras kFightExtras{.pictures = {kArrowPicture}};

    Archer() : Shooter(PlayerType::Archer) {}

    void checkTargetHit(Character* target) override { bullets.checkTargetHit(target); }
    void setCurrentAttack(PlayerAttackType type) override;

private:
    void loose(PlayerAttackType type);
    // Each arrow differs from the one before by `angleStep` and `offsetStep`.
    void addFan(int count, float angle, float angleStep, engine::Vec2 offset, engine::Vec2 offsetStep, float delay);
    void addRing();
    void addRain();
    void addStorm();
    // An offset that is not relative is fixed in the world now, rather than when the arrow appears.
    void addBullet(float angle, engine::Vec2 offset, float delay, bool relative = true);
};
