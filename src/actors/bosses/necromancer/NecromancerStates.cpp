/*
 * Chooses the boss's next action and what may interrupt it. On a decision he picks an attack from
 * the target's distance and his mana, or starts walking; when the attack finishes he goes to idle,
 * or to a stun after AttackSpecial. Wounds can break in with a summoning, a fall or a vanishing,
 * and vanishing leads on to reappearing with full mana.
 */
#include "actors/bosses/BossStates.h"
#include "actors/bosses/necromancer/Necromancer.h"
#include "services/Utils.h"

namespace {

using Attack = NecromancerAttackType;

// Full mana opens AttackSpecial and AttackSpecial2; the strong orb needs 15 and a far target.
constexpr int kFullMana = 20, kStrongOrbMana = 15;
constexpr float kSummonDelay = 2, kVanishHp = 0.5f;

using NecromancerAppearFirst = BossAppear<"nec09.mp3", "first_appear">;
using NecromancerDie = BossDie<"nec12.mp3">;
struct NecromancerFall : OneShot<NecromancerFall, BossState<Necromancer, "nec11.mp3">, "fall"> {};
// Not among the states in isUntouchable, so that list gives him no cover while he is stunned.
struct NecromancerStun : OneShot<NecromancerStun, BossState<Necromancer>, "stun"> {};

struct NecromancerMove : Looping<NecromancerMove, FacingBossState<Necromancer, "nec10.mp3">, "move"> {
    void onUpdate(Necromancer& necromancer, float dt) override { necromancer.approach(dt); }
};

struct NecromancerSummon : OneShot<NecromancerSummon, BossState<Necromancer>, "summon"> {
    void onStart(Necromancer& necromancer) override {
        // How many berserks come is settled when this timer fires, from his health at that moment.
        necromancer.after("summon", kSummonDelay, [&necromancer] { necromancer.summonBerserks(); });
    }
};

struct NecromancerAppear : OneShot<NecromancerAppear, BossState<Necromancer>, "appear"> {
    // Moved as the state starts, so that he appears at the new place and not where he vanished.
    void onStart(Necromancer& necromancer) override { necromancer.reappear(); }
};

struct NecromancerDisappear : OneShot<NecromancerDisappear, BossState<Necromancer>, "disappear"> {
    void onEnd(Necromancer& necromancer) override {
        // With 20 mana, decide() has a special attack for every distance: AttackSpecial2 when
        // near, AttackSpecial1 when far, AttackSpecial otherwise.
        necromancer.mana = kFullMana;
        necromancer.changeState<NecromancerAppear>();
    }
};

} // namespace

State<Character>* Necromancer::getFirstState() const {
    return NecromancerAppearFirst::getInstance();
}

void Necromancer::decide() {
    switch (getTargetDistance()) {
    case Distance::Near:
        // The rolls are made in turn, each on what the one before left over. Below full mana that
        // gives 20% AttackCharge, then half of the other 80% each, so 40% AttackNear and 40%
        // AttackNear1.
        pendingAttack = mana >= kFullMana          ? Attack::AttackSpecial2
                        : Utils::isPercentRate(20) ? Attack::AttackCharge
                        : Utils::isPercentRate(50) ? Attack::AttackNear
                                                   : Attack::AttackNear1;
        break;
    case Distance::Far: pendingAttack = mana >= kStrongOrbMana ? Attack::AttackSpecial1 : Attack::AttackFar; break;
    // Covers too near, medium and no target in reach. With less than full mana he walks, even if
    // he has enough for the strong orb.
    default:
        if (mana >= kFullMana)
            pendingAttack = Attack::AttackSpecial;
        else
            changeState<NecromancerMove>();
    }
}

void Necromancer::finishAttack() {
    // Must be read before endAttack(), which ends the very attack it asks about.
    const bool isSpent = isPerforming(Attack::AttackSpecial);
    endAttack();
    if (isSpent)
        changeState<NecromancerStun>();
    else
        enterBossIdle(*this);
}

bool Necromancer::isUntouchable() const {
    return isIn<NecromancerAppearFirst, NecromancerFall, NecromancerDie, NecromancerDisappear, NecromancerAppear,
                NecromancerSummon>();
}

void Necromancer::onKilled(const Character* attacker) {
    reactTo<NecromancerDie>(attacker);
}

void Necromancer::onWounded(const Character* attacker, HpDrop drop) {
    // The order sets the priority. A blow that takes him from 0.65 to 0.55 of his health crosses
    // 0.6 and starts a summoning, even if it would have knocked him down. The one-in-ten vanishing
    // is rolled only for blows that do neither and leave him at half health or less. The attacker
    // must not be null once no threshold is crossed.
    if (drop.crossed(kFirstSummonHp, kSecondSummonHp))
        reactTo<NecromancerSummon>(attacker);
    else if (attacker->isFallAttacking())
        reactTo<NecromancerFall>(attacker);
    else if (drop.after <= kVanishHp && Utils::isPercentRate(10))
        reactTo<NecromancerDisappear>(attacker);
}
