/*
 * Declares the states a common enemy passes through. Looping states leave by a change made in
 * their own onUpdate, while one-shot states finish in onEnd, which leads to EnemyIdle unless
 * overridden. What belongs to one enemy, such as stateTime or the current attack, is kept in the
 * enemy; the static animation and sound fields are shared and hold just the latest choice.
 */
#pragma once

#include "actors/enemy/Enemy.h"

// The states of the common enemies. Each returns to EnemyIdle unless it says otherwise.
class EnemyState : public StateOf<Enemy> {
protected:
    void onEnd(Enemy& enemy) override;
    // Final, so the same order of checks holds in every state here; the states that ignore hits
    // are listed inside it.
    bool onAttacked(Enemy& enemy, const HitData& hit) final;
};

// Use this instead of changing to EnemyAttack directly: it fills the shared fields and sets the
// current attack first. A kind outside the table of five attacks throws.
void startEnemyAttack(Enemy& enemy, EnemyAttackType kind);

class EnemyAppear : public OneShot<EnemyAppear, EnemyState, "appear"> {
    void onStart(Enemy& enemy) override;
    void onEnd(Enemy& enemy) override;
};

class EnemyIdle : public Looping<EnemyIdle, EnemyState, "idle"> {
    // Zero also marks the first frame of a wait, when the prompt attack is rolled.
    void onStart(Enemy& enemy) override { enemy.stateTime = 0; }
    void onUpdate(Enemy& enemy, float dt) override;
};

class EnemyMove : public Looping<EnemyMove, EnemyState, "move"> {
    void onStart(Enemy& enemy) override { enemy.faceMainTarget(); }
    void onUpdate(Enemy& enemy, float dt) override;
};

class EnemyBack : public Looping<EnemyBack, EnemyState, "back"> {
    void onStart(Enemy& enemy) override;
    void onUpdate(Enemy& enemy, float dt) override;
};

class EnemyAttack : public OneShot<EnemyAttack, EnemyState> {
public:
    // Set just before the state is entered.
    static inline const char* _animName = "";
    static inline EnemySfx _sfx{};

private:
    // The animation changes with the attack, so it is given here and not as a template argument.
    const char* getAnim() const override { return _animName; }
    void onStart(Enemy& enemy) override;
    void onUpdate(Enemy& enemy, float dt) override { enemy.advanceAttack(dt); }
    void onEnd(Enemy& enemy) override;
};

class EnemyAttacked : public OneShot<EnemyAttacked, EnemyState> {
public:
    // Set just before the state is entered.
    static inline const char* _animName = "";
    static inline EnemySfx _sfx{};

private:
    const char* getAnim() const override { return _animName; }
    void onStart(Enemy& enemy) override { enemy.playSfx(_sfx); }
    void onUpdate(Enemy& enemy, float dt) override;
};

class EnemyBlock : public OneShot<EnemyBlock, EnemyState, "block"> {
    void onStart(Enemy& enemy) override;
    void onUpdate(Enemy& enemy, float dt) override;
};

class EnemyFall : public OneShot<EnemyFall, EnemyState, "fall"> {
    void onStart(Enemy& enemy) override;
    void onUpdate(Enemy& enemy, float dt) override { enemy.slideInFall(dt); }
};

class EnemyEvade : public OneShot<EnemyEvade, EnemyState, "evade"> {
    void onUpdate(Enemy& enemy, float dt) override;
    void onEnd(Enemy& enemy) override;
};

// Does not lead back to EnemyIdle: its end marks the death as finished.
class EnemyDie : public OneShot<EnemyDie, EnemyState, "die"> {
    void onStart(Enemy& enemy) override;
    void onEnd(Enemy& enemy) override;
};

class EnemyRoar : public OneShot<EnemyRoar, EnemyState, "roar"> {
    void onStart(Enemy& enemy) override;
};

// The worm never walks: it sinks away and comes up under its target.
class WormDisappear : public OneShot<WormDisappear, EnemyState, "disappear"> {
    void onEnd(Enemy& worm) override { worm.changeState<EnemyAppear>(); }
};

// Slows the player and does no damage.
class WormSandStorm : public OneShot<WormSandStorm, EnemyState, "sand_storm"> {
    void onStart(Enemy& worm) override;
    void onEnd(Enemy& worm) override;
};

// Lies untouchable for a while, then flies up healed.
class HarpyMinionTransform : public OneShot<HarpyMinionTransform, EnemyState, "transform"> {
    // Stays the current attack for the length of the animation, until onEnd clears it.
    void onStart(Enemy& minion) override { minion.setCurrentAttack(EnemyAttackType::AttackNear1); }
    void onEnd(Enemy& minion) override;
};
