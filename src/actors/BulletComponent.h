#pragma once

#include "actors/Character.h"

// A character's straight-flying shots. They pass through what they hit, and go when their owner does.
class BulletComponent {
public:
    explicit BulletComponent(Character& owner);
    BulletComponent(const BulletComponent&) = delete;
    BulletComponent& operator=(const BulletComponent&) = delete;

    // The angle (degrees, counter-clockwise) and a relative position are for an owner that faces right.
    void addBullet(engine::Node* parent, const std::string& imageName, float angle, engine::Vec2 position, int attackId,
                   int hitIndex, bool relative);
    void update(float dt);
    void checkTargetHit(Character* target);

private:
    struct BulletInfo {
        engine::Ref<engine::Node> sprite;
        engine::Vec2 velocity;
        int attackId, hitIndex;
    };

    int unusedHitIndex(int attackId, int hitIndex) const;
    void clear();

    Character& owner;
    std::vector<BulletInfo> bulletList;
};
