#pragma once

class Ally;

// The attacks are in the order of AllyAttackType.
enum class AllyAIState {
    Stay,
    Move,
    Back,
    TakeHit,
    Attack,
    Attack1,
    AttackRange,
    AttackRange1,
    AttackCharge,
    AttackCounter,
    Evade,
    Roar = 12
};

// How one kind of ally decides. By itself it only follows the hero.
class AllyAI {
public:
    virtual ~AllyAI() = default;

    // Also chooses the ally's target.
    virtual AllyAIState onBehavior(Ally& ally) const;
    virtual AllyAIState onAttacked(const Ally&) const { return AllyAIState::TakeHit; }
};

const AllyAI& getAllyAI(const Ally& ally);
