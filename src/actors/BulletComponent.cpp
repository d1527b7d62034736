/*
 * Flies a character's shots in straight lines and reports what they touch. addBullet() puts a
 * sprite into the given parent and records its velocity and hit identity; update() moves the shots
 * and drops those that leave the field, and checkTargetHit() sends hits through the owner. The
 * records and the sprites in the world are kept in step.
 */
#include "actors/BulletComponent.h"

#include "actors/FightArea.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kBulletSpeed = 1000;

} // namespace

BulletComponent::BulletComponent(Character& owner) : owner(owner) {
    // The owner keeps a callback to this very object, so the component must still exist when the
    // owner is removed.
    owner.whenRemoved([this] { clear(); });
}

void BulletComponent::addBullet(Node* parent, const std::string& imageName, float angle, Vec2 position, int attackId,
                                int hitIndex, bool relative) {
    if (!parent)
        return;
    // Mirrors the angle left to right and keeps it within half a turn: 30 becomes 150, and -30
    // becomes -150.
    if (owner.isFacingLeft())
        angle = (angle >= 0 ? 180.0f : -180.0f) - angle;
    const auto sprite = make<Sprite>(imageFile(imageName));
    sprite->setPosition(relative ? owner.position() + Vec2{position.x * owner.facing(), position.y} : position);
    // The angle counts counter-clockwise but the sprite's rotation clockwise, hence the sign.
    sprite->setRotation(-angle);
    parent->add(sprite);
    const Vec2 direction{std::cos(radians(angle)), std::sin(radians(angle))};
    bulletList.push_back({sprite, direction * kBulletSpeed, attackId, unusedHitIndex(attackId, hitIndex)});
}

// A target remembers a bullet until it has left the field, and would take its twin for the same one.
int BulletComponent::unusedHitIndex(int attackId, int hitIndex) const {
    const auto isTwin = [&](const BulletInfo& other) {
        return other.attackId == attackId && other.hitIndex == hitIndex;
    };
    // If hit 1 of this attack is still in flight, the next gets 100001 and a third 200001. The
    // damage lookup takes the remainder by the stride, so all three deal the damage of hit 1.
    while (std::ranges::any_of(bulletList, isTwin))
        hitIndex += kTwinHitStride;
    return hitIndex;
}

void BulletComponent::update(float dt) {
    const FightArea area = FightArea::current();
    for (auto bullet = bulletList.begin(); bullet != bulletList.end();) {
        const Vec2 position = bullet->sprite->position() + bullet->velocity * dt;
        bullet->sprite->setPosition(position);
        if (area.contains(position.x) && position.y >= 0 && position.y <= windowSize().height) {
            ++bullet;
            continue;
        }
        // Must come before the erase, which destroys the ids read here. Once targets have
        // forgotten the hit, its index can be used again.
        owner.announceHitEnded(bullet->attackId, bullet->hitIndex);
        bullet->sprite->removeFromParent();
        bullet = bulletList.erase(bullet);
    }
}

void BulletComponent::checkTargetHit(Character* target) {
    for (const BulletInfo& bullet : bulletList)
        if (bullet.sprite->bounds().intersects(target->getBodyBox()))
            owner.sendHit(target, bullet.attackId, bullet.hitIndex);
}

void BulletComponent::clear() {
    for (const BulletInfo& bullet : bulletList)
        bullet.sprite->removeFromParent();
    bulletList.clear();
}
