#pragma once

#include "actors/BulletComponent.h"
#include "actors/player/Player.h"

// A hero who fights with bullets.
class Shooter : public Player {
public:
    using Player::Player;

    void update(float dt) override {
        Player::update(dt);
        bullets.update(dt);
    }

protected:
    void loadConfigs(const engine::ValueDict& map) override {
        Player::loadConfigs(map);
        bulletX = requiredKey(map, "bulletX").toFloat();
        bulletY = requiredKey(map, "bulletY").toFloat();
        bulletJumpY = requiredKey(map, "bulletJumpY").toFloat();
    }

    BulletComponent bullets{*this};
    float bulletX = 0, bulletY = 0, bulletJumpY = 0; // where a shot starts, on the ground and in the air
};
