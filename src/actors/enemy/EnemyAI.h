#pragma once

class Enemy;

// The attacks are in the order of EnemyAttackType.
enum class EnemyAIState { Move = 1, Back, AttackNear, AttackNear1, AttackFar, AttackCharge };

// At or below this share of its hit points an enemy roars, transforms or changes its ways.
constexpr float kDesperateHp = 0.4f;

// How one kind of common enemy decides, by the distance of its target. At any other distance it walks.
struct EnemyAI {
    using Rule = EnemyAIState (*)(const Enemy&);

    // Also sets the enemy's currentTarget.
    EnemyAIState onBehavior(Enemy& enemy) const;

    Rule whenNear, whenFar, whenTooNear;
};

EnemyAI getEnemyAI(const Enemy& enemy);
