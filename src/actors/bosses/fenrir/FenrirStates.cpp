/*
 * Defines the boss's states and the choices that lead into them: decide() picks by distance while
 * idle, and dodge(), onWounded() and onKilled() break in when a hit arrives. A fall leads to the
 * charge, the charge to the special attack, and that back to idle through finishAttack(). The
 * states that measure time share stateTime and set it to zero as they start.
 */
#include "actors/bosses/BossStates.h"
#include "actors/bosses/fenrir/Fenrir.h"
#include "services/Utils.h"

namespace {

using Attack = FenrirAttackType;

constexpr float kShortWalk = 0.5f, kHowlSeconds = 2, kFallSpeed = 100;
constexpr TimeWindow kFallSlide{0.06f, 1.2f};

using FenrirAppear = BossAppear<"bb12.mp3">;
using FenrirDie = BossDie<"bb25.mp3">;

struct FenrirMove : Looping<FenrirMove, FacingBossState<Fenrir, "bb13.mp3">, "move"> {
    void onStart(Fenrir& fenrir) override {
        FacingBossState::onStart(fenrir);
        fenrir.stateTime = 0;
    }
    void onUpdate(Fenrir& fenrir, float dt) override {
        fenrir.stateTime += dt;
        fenrir.move(dt);
        // A brief walk ends by time alone, any other once the target is at a distance for which
        // decide() has an attack.
        if (fenrir.isMoveTimed ? fenrir.stateTime > kShortWalk : isInReach(fenrir.getTargetDistance())) {
            fenrir.isMoveTimed = false;
            enterBossIdle(fenrir);
        }
    }
    // TooNear does not count, since decide() would only send the boss walking again.
    static bool isInReach(Enemy::Distance distance) {
        return distance != Enemy::Distance::TooNear && distance != Enemy::Distance::None;
    }
};

// The take-off of the leap.
struct FenrirAttackFar1 : OneShot<FenrirAttackFar1, BossState<Fenrir, "bb16.mp3">, "attack_far1"> {
    // This attack has no distance in the table, so it cannot be refused here. Its setAttack()
    // moves the boss past the target and turns it, so no aim is needed before that.
    void onEnd(Fenrir& fenrir) override { fenrir.startAttack(Attack::AttackFar1, Boss::Aim::AsFacing); }
};

struct FenrirAttackSpecial : Looping<FenrirAttackSpecial, FacingBossState<Fenrir>, "attack_special"> {
    void onStart(Fenrir& fenrir) override {
        FacingBossState::onStart(fenrir);
        fenrir.stateTime = 0;
        // Set directly, because startAttack() would enter BossAttacking in place of this state.
        // The call schedules the waves at 0, 0.8 and 1.6 seconds.
        fenrir.setAttack(Attack::AttackSpecial);
    }
    void onUpdate(Fenrir& fenrir, float dt) override {
        const bool wasHowling = fenrir.stateTime < kHowlSeconds;
        fenrir.stateTime += dt;
        // Passes in one frame only, the one that takes stateTime to 2 seconds or more, say from
        // 1.99 to 2.01. Otherwise the closing animation would start again on every frame.
        if (!wasHowling || fenrir.stateTime < kHowlSeconds)
            return;
        SoundUtils::playSound("bb26.mp3");
        fenrir.setAnimation("attack_special_1", false, [&fenrir] { fenrir.finishAttack(); });
    }
};

struct FenrirSpecialCharge : OneShot<FenrirSpecialCharge, BossState<Fenrir, "bb24.mp3">, "special_charge"> {
    void onEnd(Fenrir& fenrir) override { fenrir.changeState<FenrirAttackSpecial>(); }
};

struct FenrirFall : OneShot<FenrirFall, BossState<Fenrir, "bb14.mp3">, "fall"> {
    void onStart(Fenrir& fenrir) override {
        BossState::onStart(fenrir);
        fenrir.stateTime = 0;
    }
    void onUpdate(Fenrir& fenrir, float dt) override {
        fenrir.stateTime += dt;
        fenrir.moveDuring(kFallSlide, -kFallSpeed, dt);
    }
    void onEnd(Fenrir& fenrir) override { fenrir.changeState<FenrirSpecialCharge>(); }
};

} // namespace

State<Character>* Fenrir::getFirstState() const {
    return FenrirAppear::getInstance();
}

void Fenrir::decide() {
    switch (getTargetDistance()) {
    case Distance::Far:
        // Of 100 choices about 40 are a brief walk, 30 the far attack and 30 the leap, as the
        // second roll splits the remaining 60.
        if (!Utils::isPercentRate(60))
            walkBriefly();
        else if (Utils::isPercentRate(50))
            pendingAttack = Attack::AttackFar;
        else
            changeState<FenrirAttackFar1>();
        break;
    case Distance::Medium:
        if (Utils::isPercentRate(33))
            pendingAttack = Attack::AttackMedium;
        else if (Utils::isPercentRate(50))
            pendingAttack = Attack::AttackSpin;
        else
            walkBriefly();
        break;
    case Distance::Near:
        // The second roll is 40 out of the 60 left, which makes the shares 40, 40 and 20.
        pendingAttack = Utils::isPercentRate(40)       ? Attack::AttackNear
                        : Utils::isPercentRate(40, 60) ? Attack::AttackNear1
                                                       : Attack::AttackIce;
        break;
    default: changeState<FenrirMove>();
    }
}

void Fenrir::walkBriefly() {
    isMoveTimed = true;
    changeState<FenrirMove>();
}

bool Fenrir::isUntouchable() const {
    return isIn<FenrirDie, FenrirSpecialCharge>() || isPerforming(Attack::AttackSpecial);
}

bool Fenrir::dodge(const Character* attacker) {
    // Only an idle boss dodges, so an attack or a walk under way is never cut short by one.
    if (!isIn<BossIdle>() || attacker->isSpecialAttacking() || !Utils::isPercentRate(20))
        return false;
    // The attacks below keep the facing as it is after this call; aiming would turn the boss to
    // currentTarget instead. Neither of them has a distance in the table, so both start.
    turnOn(attacker);
    if (Utils::isPercentRate(33))
        changeState<FenrirAttackFar1>();
    else
        startAttack(Utils::isPercentRate(50) ? Attack::AttackSpin : Attack::AttackIce, Aim::AsFacing);
    return true;
}

void Fenrir::onKilled(const Character* attacker) {
    reactTo<FenrirDie>(attacker);
}

void Fenrir::onWounded(const Character* attacker, HpDrop drop) {
    // A drop from 0.8 to 0.7 of full health crosses 0.75. A mark crossed during a fall does not
    // start the fall over.
    if (!isIn<FenrirFall>() && drop.crossed(0.75f, 0.5f, 0.25f))
        reactTo<FenrirFall>(attacker);
}
