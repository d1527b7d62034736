/*
 * Lays ten timed fires at one spot and checks them for hits alongside the enemy's own body.
 */
#include "actors/enemy/DemonFace.h"

namespace {

constexpr int kFires = 10;
constexpr float kFireDistance = 200, kFireInterval = 0.5f;

} // namespace

void DemonFace::setCurrentAttack(EnemyAttackType kind) {
    Enemy::setCurrentAttack(kind);
    if (kind != EnemyAttackType::AttackFar)
        return;
    // Fixed as the attack starts, so later steps or turns do not move the fires.
    const engine::Vec2 spot{x() + facing() * kFireDistance, y()};
    for (int fire = 1; fire <= kFires; ++fire)
        after("fire_" + std::to_string(fire), static_cast<float>(fire) * kFireInterval, [this, spot, fire] {
            // Fires 1 and 2 give hit 1, fires 9 and 10 give hit 5.
            const int baseHit = (fire + 1) / 2; // two fires in a row count as one hit
            component.addSkeleton(world(), kFireFigure, "attack_smoke", spot, currentAttack, baseHit, false);
        });
}

void DemonFace::checkTargetHit(Character* target) {
    Character::checkTargetHit(target);
    component.checkTargetHit(target);
}
