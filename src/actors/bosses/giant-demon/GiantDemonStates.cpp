/*
 * Chooses the demon's attacks by distance and mana, and defines the states around them. A hit that
 * crosses a health mark sets off the charge, and another hit from a fall attack knocks the demon
 * down, after which it raises nine stones. The first kill leads through a false death back to
 * idle, the second to the real one.
 */
#include "actors/bosses/BossStates.h"
#include "actors/bosses/giant-demon/GiantDemon.h"
#include "services/Utils.h"

namespace {

using Attack = GiantDemonAttackType;

constexpr int kStrongAttackMana = 15;

using GiantDemonAppear = BossAppear<"gdm01.mp3">;
using GiantDemonDie = BossDie<"gdm03.mp3">;

struct GiantDemonMove : Looping<GiantDemonMove, FacingBossState<GiantDemon>, "move"> {
    void onUpdate(GiantDemon& demon, float dt) override { demon.approach(dt); }
};

// stateTime runs on from the state before, so a late fall does not slide.
struct GiantDemonFall : OneShot<GiantDemonFall, BossState<GiantDemon, "gdm02.mp3">, "fall"> {
    void onUpdate(GiantDemon& demon, float dt) override { demon.slideInFall(dt); }
    void onEnd(GiantDemon& demon) override { demon.startAttack(Attack::AttackSpecial1); }
};

// The false death.
struct GiantDemonDie1 : OneShot<GiantDemonDie1, BossState<GiantDemon, "gdm04.mp3">, "die1"> {
    void onEnd(GiantDemon& demon) override {
        // Health has to be full before idle makes the demon touchable again, as onKilled() left it
        // with 1 at most.
        demon.revive();
        enterBossIdle(demon);
    }
};

} // namespace

State<Character>* GiantDemon::getFirstState() const {
    return GiantDemonAppear::getInstance();
}

void GiantDemon::decide() {
    const bool isCharged = mana >= kStrongAttackMana;
    switch (getTargetDistance()) {
    case Distance::Far: pendingAttack = isCharged ? Attack::AttackSpecial1 : Attack::AttackFar; break;
    case Distance::Near:
        // Without enough mana the two lighter attacks share the choice evenly.
        pendingAttack = isCharged                  ? Attack::AttackNear2
                        : Utils::isPercentRate(50) ? Attack::AttackNear1
                                                   : Attack::AttackNear;
        break;
    default: changeState<GiantDemonMove>();
    }
}

bool GiantDemon::isUntouchable() const {
    // The false death is listed so that blows landing during it cannot count as the second kill.
    return isIn<GiantDemonAppear, GiantDemonFall, GiantDemonDie, GiantDemonDie1>() ||
           isPerforming(Attack::AttackSpecial, Attack::AttackSpecial1);
}

void GiantDemon::onKilled(const Character* attacker) {
    if (isRevived)
        return reactTo<GiantDemonDie>(attacker);
    hp = std::min(1, maxHp); // so that the battle does not count the kill
    reactTo<GiantDemonDie1>(attacker);
}

void GiantDemon::onWounded(const Character* attacker, HpDrop drop) {
    // A drop from 0.85 to 0.75 crosses 0.8. This is tested first, so a fall attack that crosses a
    // mark brings the charge, not the fall.
    if (drop.crossed(0.8f, 0.5f, 0.2f)) {
        turnOn(attacker);
        startAttack(Attack::AttackSpecial);
    } else if (attacker->isFallAttacking()) {
        reactTo<GiantDemonFall>(attacker);
    }
}
