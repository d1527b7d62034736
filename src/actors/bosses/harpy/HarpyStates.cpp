/*
 * Defines the harpy's states and the choices between them. Backing off runs through idle_to_back
 * and back, then either returns to savedPosition or settles into idle; a fall runs through landing
 * and the charge to the spell. The plan travels in savedPosition and pendingAttack: going idle
 * clears the first and keeps the second, so an attack chosen on the move is started from idle.
 */
#include "actors/FightArea.h"
#include "actors/bosses/BossStates.h"
#include "actors/bosses/harpy/Harpy.h"
#include "services/Utils.h"

#include <cmath>

namespace {

using Attack = HarpyAttackType;

constexpr float kEdgePause = 0.5f, kArrivalDistance = 10;
constexpr float kBackSeconds = 1, kBackSpeed = 350;

using HarpyAppear = BossAppear<"bb1.mp3">;
using HarpyDie = BossDie<"bb9.mp3">;
// This state and the next only play a transition; the base's onEnd() then goes idle.
struct HarpyMoveToIdle : OneShot<HarpyMoveToIdle, BossState<Harpy>, "move_to_idle"> {};
struct HarpyBackToIdle : OneShot<HarpyBackToIdle, BossState<Harpy>, "back_to_idle"> {};

struct HarpyMove : Looping<HarpyMove, FacingBossState<Harpy, "bb2.mp3">, "move"> {
    void onUpdate(Harpy& harpy, float dt) override {
        // A saved position means that she has just backed off and returns to it; otherwise she
        // closes in on the target.
        if (harpy.savedPosition ? flyBack(harpy, dt) : closeIn(harpy, dt))
            harpy.changeState<HarpyMoveToIdle>();
    }

    // Both are true on arrival.
    static bool flyBack(Harpy& harpy, float dt) {
        // The negative step turns a move away from the point into one toward it.
        harpy.moveAgainstTargetPos(-static_cast<float>(harpy.spd) * dt, *harpy.savedPosition);
        // A step need not end exactly on the point, so 10 to either side counts as arrival. Height
        // is not compared.
        return std::abs(harpy.savedPosition->x - harpy.x()) <= kArrivalDistance;
    }
    static bool closeIn(Harpy& harpy, float dt) {
        harpy.move(dt);
        const Enemy::Distance distance = harpy.getTargetDistance();
        // The near attack needs the target at Near when it starts, so with it pending she flies on
        // past Far.
        if (harpy.pendingAttack == Attack::AttackNear)
            return distance == Enemy::Distance::Near;
        // Rolled once per approach, because reaching Far also ends the move. In the other 30 of
        // 100 cases idle decides anew.
        if (distance == Enemy::Distance::Far && Utils::isPercentRate(70))
            harpy.pendingAttack = Attack::AttackFar;
        return distance == Enemy::Distance::Far;
    }
};

struct HarpyIdleToMove : OneShot<HarpyIdleToMove, BossState<Harpy>, "idle_to_move"> {
    void onEnd(Harpy& harpy) override { harpy.changeState<HarpyMove>(); }
};

struct HarpyBack : Looping<HarpyBack, BossState<Harpy, "bb3.mp3">, "back"> {
    void onStart(Harpy& harpy) override {
        BossState::onStart(harpy);
        harpy.stateTime = 0;
        harpy.faceTo(harpy.currentTarget.get());
    }
    void onUpdate(Harpy& harpy, float dt) override {
        harpy.stateTime += dt;
        // Near an edge the retreat stops early. Going idle drops savedPosition, and think() then
        // deals with the edge.
        if (harpy.needToFly())
            return enterBossIdle(harpy);
        // One second at 350 a second takes her back by about 350.
        if (harpy.stateTime < kBackSeconds)
            harpy.moveBackward(kBackSpeed * dt);
        else if (harpy.savedPosition)
            harpy.changeState<HarpyIdleToMove>();
        else if (harpy.pendingAttack == Attack::AttackFar)
            enterBossIdle(harpy);
        else
            harpy.changeState<HarpyBackToIdle>();
    }
};

struct HarpyIdleToBack : OneShot<HarpyIdleToBack, BossState<Harpy>, "idle_to_back"> {
    void onEnd(Harpy& harpy) override { harpy.changeState<HarpyBack>(); }
};

struct HarpySpellCharge : OneShot<HarpySpellCharge, BossState<Harpy, "bb6.mp3">, "spell_charge"> {
    void onEnd(Harpy& harpy) override { harpy.startAttack(Attack::AttackSpell); }
};

struct HarpyFall : OneShot<HarpyFall, BossState<Harpy, "bb28.mp3">, "fall"> {
    // Defined after HarpyLand, since each of the two states refers to the other.
    void onEnd(Harpy& harpy) override;
};

// Ends a flight or a fall in the middle of the fight area. It counts as the flying attack, whose stateTime runs on.
struct HarpyLand : OneShot<HarpyLand, BossState<Harpy, "bb11.mp3">, "land"> {
    void onStart(Harpy& harpy) override {
        BossState::onStart(harpy);
        // She is moved to the middle at once, as the landing begins, whatever her place before.
        harpy.setX(FightArea::current().middle());
    }
    void onUpdate(Harpy& harpy, float dt) override { harpy.advanceAttack(dt); }
    void onEnd(Harpy& harpy) override {
        // Flying is still the current attack here and makes her untouchable, so it has to be
        // cleared before she goes idle.
        harpy.setAttack(Character::kNoAttack);
        // The state before tells a fall from a flight: only the fall goes on to the spell.
        if (harpy.previousState == HarpyFall::getInstance())
            harpy.changeState<HarpySpellCharge>();
        else
            enterBossIdle(harpy);
    }
};

void HarpyFall::onEnd(Harpy& harpy) {
    // Makes her untouchable while she lands. startAttack() would play the flight itself, so the
    // attack is set without it.
    harpy.setAttack(Attack::Flying);
    harpy.changeState<HarpyLand>();
}

} // namespace

State<Character>* Harpy::getFirstState() const {
    return HarpyAppear::getInstance();
}

void Harpy::beginIdle() {
    Boss::beginIdle();
    savedPosition.reset();
}

void Harpy::think() {
    // Near an edge a pending attack is held back. After half a second she flies off or uses
    // AttackFar1, neither of which depends on the distance.
    if (!needToFly())
        Boss::think();
    else if (stateTime >= kEdgePause)
        startAttack(lastWasAttackFar1 || Utils::isPercentRate(50) ? Attack::Flying : Attack::AttackFar1);
}

void Harpy::decide() {
    switch (getTargetDistance()) {
    case Distance::TooNear:
        // Of 100 choices about 50 back off, 25 attack near and 25 turn invulnerable.
        if (Utils::isPercentRate(50))
            changeState<HarpyIdleToBack>();
        else
            pendingAttack = Utils::isPercentRate(50) ? Attack::AttackNear : Attack::Invulnerable;
        break;
    case Distance::Near:
        if (Utils::isPercentRate(70)) {
            // Saved before backing off, so that HarpyBack sends her forward again to this spot.
            savedPosition = position();
            changeState<HarpyIdleToBack>();
        } else {
            pendingAttack = Attack::AttackNear;
        }
        break;
    case Distance::Far:
        // The second number is what the earlier rolls have left: 30 of 100, 30 of 70, 30 of 40.
        // That gives three equal shares of 30 and leaves 10 for the approach.
        if (Utils::isPercentRate(30)) {
            changeState<HarpyIdleToBack>();
        } else if (Utils::isPercentRate(30, 70)) {
            pendingAttack = Attack::AttackFar;
        } else if (Utils::isPercentRate(30, 40)) {
            pendingAttack = Attack::AttackFar1;
        } else {
            // Set before the move, as it tells closeIn() to go on until Near.
            pendingAttack = Attack::AttackNear;
            changeState<HarpyIdleToMove>();
        }
        break;
    default: changeState<HarpyIdleToMove>();
    }
}

void Harpy::finishAttack() {
    // A flight goes to the landing with its attack still set; HarpyLand clears it at the end.
    if (isPerforming(Attack::Flying))
        changeState<HarpyLand>();
    else
        Boss::finishAttack();
}

bool Harpy::isUntouchable() const {
    return isIn<HarpySpellCharge, HarpyDie, HarpyAppear>() ||
           isPerforming(Attack::AttackSpell, Attack::Invulnerable, Attack::Flying);
}

bool Harpy::dodge(const Character* attacker) {
    // Unlike a dodge from idle alone, this also works while she moves, as long as no attack is
    // under way.
    if (currentAttack != kNoAttack || attacker->isSpecialAttacking() || !Utils::isPercentRate(20) || isIn<HarpyFall>())
        return false;
    turnOn(attacker);
    // The shares are 50, 35 and 15 of 100, the second roll taking 35 of the 50 left.
    startAttack(Utils::isPercentRate(50)       ? Attack::Invulnerable
                : Utils::isPercentRate(35, 50) ? Attack::AttackFar
                                               : Attack::AttackNear,
                Aim::AsFacing);
    return true;
}

void Harpy::onKilled(const Character* attacker) {
    reactTo<HarpyDie>(attacker);
}

void Harpy::onWounded(const Character* attacker, HpDrop drop) {
    // Hits still count during a fall, but a mark crossed then does not start another one.
    if (!isIn<HarpyFall>() && drop.crossed(0.75f, 0.5f, 0.25f))
        reactTo<HarpyFall>(attacker);
}
