/*
 * Moves the ally from state to state. It appears, then idles, and after a pause idle asks the AI
 * and starts an attack, a walk or a retreat, each of which leads back to idle. Hits enter through
 * onAttacked, where the AI chooses between bearing the blow, roaring, evading and countering; bear
 * may then end in a fall, a death or the mage's protection. Timers, target and buffs live in the
 * ally because the state objects are shared.
 */
#include "actors/ally/AllyStates.h"

#include "actors/ally/Ally.h"
#include "actors/ally/AllyAI.h"
#include "services/SoundUtils.h"

#include <cmath>

namespace {

constexpr float kIdlePause = 0.5f, kBackSeconds = 1, kArrivalDistance = 10;
constexpr float kRoarHurtRatio = 0.5f, kRoarSeconds = 5;
constexpr float kProtectThreshold = 0.15f;

// By AllyAttackType.
constexpr std::array kAttackAnimations{"attack",        "attack1",       "attack_range",
                                       "attack_range1", "attack_charge", "attack_counter"};

struct AllyState : StateOf<Ally> {
    void onStart(Ally& ally) override {
        if (const std::string sound = ally.getSfx(getAnim()); !sound.empty())
            SoundUtils::playSound(sound);
        // Idle and back measure their length from here.
        ally.stateTime = 0;
    }
    void onEnd(Ally& ally) override;
    bool onAttacked(Ally& ally, const HitData& hit) final;
};

float stride(const Ally& ally, float dt) {
    // spd is distance per second: 120 over a frame of 0.05 seconds is 6.
    return static_cast<float>(ally.spd) * dt;
}

struct AllyAppear : OneShot<AllyAppear, AllyState, "appear"> {};
struct AllyFall : OneShot<AllyFall, AllyState, "fall"> {};

struct AllyDie : OneShot<AllyDie, AllyState, "die"> {
    // Idle is not entered from here, so a dead ally does not get up again.
    void onEnd(Ally& ally) override { ally.isDeathFinished = true; }
};

struct AllyAttack : OneShot<AllyAttack, AllyState> {
    static inline const char* _animName = "";

    const char* getAnim() const override { return _animName; }
    void onStart(Ally& ally) override { ally.beginAttackState(ally.getSfx(_animName)); }
    void onUpdate(Ally& ally, float dt) override { ally.advanceAttack(dt); }
    void onEnd(Ally& ally) override {
        // Mana is added before the attack number is cleared, because the lookup needs that number.
        // Only an animation played to its end gets here, so an interrupted attack earns nothing.
        if (const Fighter::Attack* attack = ally.getCurAttack())
            ally.mana += attack->manaCharge;
        ally.setCurrentAttack(Character::kNoAttack, true);
        AllyState::onEnd(ally);
    }
};

void startAllyAttack(Ally& ally, AllyAttackType type) {
    // Name and number must both be set before changeState, since entering the state reads the name
    // to pick its animation. The type must be a real attack: None is -1, and at() would throw.
    AllyAttack::_animName = kAttackAnimations.at(static_cast<size_t>(type));
    // A counter answers whoever struck, not the target, and onAttacked has already called turnOn
    // for that.
    if (type != AllyAttackType::AttackCounter)
        ally.faceTo(ally.target.get());
    ally.setCurrentAttack(static_cast<int>(type), true);
    ally.changeState<AllyAttack>();
}

// Relies on both enums listing the attacks in the same order: AttackRange is 6 among the
// decisions, less 4 for Attack gives 2, its place in AllyAttackType. Decisions outside that span
// give None.
AllyAttackType attackOf(AllyAIState decision) {
    if (decision < AllyAIState::Attack || decision > AllyAIState::AttackCounter)
        return AllyAttackType::None;
    return static_cast<AllyAttackType>(static_cast<int>(decision) - static_cast<int>(AllyAIState::Attack));
}

struct AllyMove : Looping<AllyMove, AllyState, "move"> {
    void onStart(Ally& ally) override {
        const Enemy* enemy = ally.farTargets.empty() ? nullptr : ally.farTargets.front().get();
        // The position is copied, so the walk heads for where the enemy stood at the start, even
        // if it moves on or dies. No value means following the leader.
        ally.movePosition = enemy ? std::optional(enemy->position()) : std::nullopt;
        ally.faceTo(enemy ? static_cast<const Character*>(enemy) : ally.leader.get());
    }
    void onUpdate(Ally& ally, float dt) override {
        ally.moveForward(stride(ally, dt));
        const bool hasArrived = ally.movePosition && std::abs(ally.movePosition->x - ally.x()) <= kArrivalDistance;
        // The walk lasts only while the AI still answers Move. It ends when the AI finds something
        // to attack or back away from, when the hero is no more than 200 away, or within 10 of a
        // fixed goal. What comes next is decided again in idle.
        if (getAllyAI(ally).onBehavior(ally) != AllyAIState::Move || hasArrived)
            onEnd(ally);
    }
};

struct AllyBack : Looping<AllyBack, AllyState, "back"> {
    void onUpdate(Ally& ally, float dt) override {
        ally.stateTime += dt;
        ally.moveBackward(stride(ally, dt));
        // Idle adds its own pause, so a retreat delays the next decision by a second and a half.
        if (ally.stateTime >= kBackSeconds)
            onEnd(ally);
    }
};

struct AllyIdle : Looping<AllyIdle, AllyState, "idle"> {
    void onUpdate(Ally& ally, float dt) override {
        ally.stateTime += dt;
        // Keeps a gap between two actions. After a decision to stay the time is not reset, so from
        // then on the AI is asked on every frame.
        if (ally.stateTime < kIdlePause)
            return;
        const AllyAIState decision = getAllyAI(ally).onBehavior(ally);
        if (attackOf(decision) != AllyAttackType::None)
            startAllyAttack(ally, attackOf(decision));
        else if (decision == AllyAIState::Back)
            ally.changeState<AllyBack>();
        else if (decision == AllyAIState::Move)
            ally.changeState<AllyMove>();
    }
};

struct AllyEvade : OneShot<AllyEvade, AllyState, "evade"> {
    void onUpdate(Ally& ally, float dt) override { ally.moveBackward(stride(ally, dt)); }
    // Goes straight into the attack, without the pause that idle would add.
    void onEnd(Ally& ally) override { startAllyAttack(ally, AllyAttackType::AttackCharge); }
};

struct AllyRoar : OneShot<AllyRoar, AllyState, "roar"> {
    void onEnd(Ally& ally) override {
        engine::Node* icon = ally.addBuffIcon("buff-armor.png", Character::IconTurn::WithOwner);
        // While the ratio is lowered the tanker's AI does not choose to roar again, so icons and
        // timers do not pile up. The timer restores the ratio and takes the icon away together.
        ally.hurtRatio = kRoarHurtRatio;
        ally.after("resetHurtRatio", kRoarSeconds, [&ally, icon] {
            ally.hurtRatio = 1;
            icon->removeFromParent();
        });
        AllyState::onEnd(ally);
    }
};

struct AllyProtect : OneShot<AllyProtect, AllyState, "protect"> {
    void onEnd(Ally& ally) override {
        // The leader may have gone while the animation played.
        if (ally.leader)
            ally.leader->setBuff(PlayerBuff::Protect);
        AllyState::onEnd(ally);
    }
};

// Defined down here because changeState needs AllyIdle to be complete.
void AllyState::onEnd(Ally& ally) {
    ally.changeState<AllyIdle>();
}

void bear(Ally& ally, const HitData& hit) {
    // The damage comes first, as each test below depends on it. Death goes before a fall, and a
    // blow that meets none of the tests leaves the current state running, so an ordinary hit does
    // not break off an attack.
    const HpDrop drop = ally.suffer(hit, ally.hurtRatio);
    // The mage gets her spell off even when the blow was mortal; the next one then kills her.
    if (ally.allyType == AllyType::Mage && drop.crossed(kProtectThreshold))
        ally.reactTo<AllyProtect>(ally.leader.get());
    else if (ally.hp < 1)
        ally.reactTo<AllyDie>(hit.attacker);
    else if (hit.attacker->isFallAttacking() || ally.isFalling())
        ally.reactTo<AllyFall>(hit.attacker);
}

bool AllyState::onAttacked(Ally& ally, const HitData& hit) {
    // A blow in one of these states costs nothing. Having AllyDie here also keeps a second blow
    // from starting the death over.
    if (ally.isIn<AllyEvade, AllyRoar, AllyFall, AllyDie>() || ally.isPerforming(AllyAttackType::AttackCounter))
        return false;
    // Only TakeHit reaches bear, so a blow answered by a roar, an evasion or a counter takes no
    // hit points.
    switch (const AllyAIState decision = getAllyAI(ally).onAttacked(ally)) {
    case AllyAIState::TakeHit: bear(ally, hit); break;
    case AllyAIState::Roar: ally.reactTo<AllyRoar>(hit.attacker); break;
    case AllyAIState::Evade: ally.reactTo<AllyEvade>(hit.attacker); break;
    default: ally.turnOn(hit.attacker); startAllyAttack(ally, attackOf(decision));
    }
    return true;
}

} // namespace

// The one state handed out; the rest are reached from it.
State<Character>* firstAllyState() {
    return AllyAppear::getInstance();
}
