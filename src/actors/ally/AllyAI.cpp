/*
 * Decides what an ally does next and leaves the doing to the states. onBehavior looks at the near
 * list, then the middle one, aims at the first enemy of the list it acts on, and otherwise weighs
 * the distance to the hero. onAttacked picks the answer to a blow, partly by chance. The deciders
 * hold no data, so one constant instance of each kind is enough.
 */
#include "actors/ally/AllyAI.h"

#include "actors/ally/Ally.h"
#include "services/Utils.h"

using enum AllyAIState;

namespace {

constexpr float kFollowDistance = 200;
constexpr int kStrongAttackMana = 10;

bool flies(const engine::Weak<Enemy>& enemy) {
    return enemy->isFlier;
}

bool aimAtFirst(Ally& ally, const Ally::Targets& enemies) {
    // An empty list leaves the target alone, so callers can try one list after another.
    if (!enemies.empty())
        ally.target = enemies.front().get();
    return !enemies.empty();
}

// Backs away from what is near and shoots at the middle distance.
class RangedAI : public AllyAI {
    AllyAIState onBehavior(Ally& ally) const final {
        if (aimAtFirst(ally, ally.nearTargets))
            return Back;
        if (!aimAtFirst(ally, ally.midTargets))
            return AllyAI::onBehavior(ally);
        // A plain shot is chosen by the first enemy alone, a strong one by the whole list. The
        // change comes at exactly 10 mana.
        return ally.mana < kStrongAttackMana ? plainShot(*ally.midTargets.front().get()) : strongShot(ally.midTargets);
    }

    virtual AllyAIState plainShot(const Enemy& target) const = 0;
    virtual AllyAIState strongShot(const Ally::Targets& enemies) const = 0;
};

class ArcherAI : public RangedAI {
    AllyAIState plainShot(const Enemy& target) const override { return target.isFlier ? AttackRange1 : AttackRange; }
    AllyAIState strongShot(const Ally::Targets& enemies) const override {
        // One flier is enough here, while the mage wants fliers only: facing one flier and one
        // walker, the archer picks AttackCharge and the mage AttackRange.
        return std::ranges::any_of(enemies, flies) ? AttackCharge : Attack;
    }
    AllyAIState onAttacked(const Ally&) const override { return Utils::isPercentRate(10) ? Evade : TakeHit; }
};

class MageAI : public RangedAI {
    AllyAIState plainShot(const Enemy& target) const override { return target.isFlier ? Attack1 : Attack; }
    AllyAIState strongShot(const Ally::Targets& enemies) const override {
        return std::ranges::all_of(enemies, flies) ? AttackRange1 : AttackRange;
    }
};

class TankerAI : public AllyAI {
    AllyAIState onBehavior(Ally& ally) const override {
        // The second roll happens only when the first fails, so the odds are 20 percent
        // AttackCharge, 40 Attack1 and 40 Attack.
        if (aimAtFirst(ally, ally.nearTargets))
            return Utils::isPercentRate(20) ? AttackCharge : Utils::isPercentRate(50) ? Attack1 : Attack;
        // Mana is tested first, so that no target is set for an attack it cannot make.
        if (ally.mana >= kStrongAttackMana && aimAtFirst(ally, ally.midTargets))
            return AttackRange;
        return AllyAI::onBehavior(ally);
    }

    AllyAIState onAttacked(const Ally& ally) const override {
        if (Utils::isPercentRate(10))
            return AttackCounter;
        // A ratio other than 1 means a roar is still at work, and it is not repeated. Otherwise
        // the odds are 10 percent counter, 9 roar and 81 plain hit.
        return ally.hurtRatio == 1 && Utils::isPercentRate(10) ? Roar : TakeHit;
    }
};

} // namespace

AllyAIState AllyAI::onBehavior(Ally& ally) const {
    // At exactly 200 the ally stays.
    return ally.getDistanceToPlayer() > kFollowDistance ? Move : Stay;
}

const AllyAI& getAllyAI(const Ally& ally) {
    static const ArcherAI archer;
    static const MageAI mage;
    static const TankerAI tanker;
    switch (ally.allyType) {
    case AllyType::Tanker: return tanker;
    case AllyType::Mage: return mage;
    default: return archer;
    }
}
