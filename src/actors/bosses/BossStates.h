#pragma once

#include "actors/bosses/Boss.h"
#include "services/SoundUtils.h"

void enterBossIdle(Boss& boss);

// The base of one boss's states. Each plays its sound, if it names one, and returns to idle unless it says otherwise.
template <class Owner, Literal kSound = "">
struct BossState : StateOf<Owner> {
    void onStart(Owner&) override {
        if constexpr (kSound.text[0] != '\0')
            SoundUtils::playSound(kSound.text);
    }
    void onEnd(Owner& boss) override { enterBossIdle(boss); }
    bool onAttacked(Owner& boss, const HitData& hit) final { return boss.answerHit(hit); }
};

// The same, turning to the main target as it starts.
template <class Owner, Literal kSound = "">
struct FacingBossState : BossState<Owner, kSound> {
    void onStart(Owner& boss) override {
        BossState<Owner, kSound>::onStart(boss);
        boss.faceMainTarget();
    }
};

template <Literal kSound, Literal kAnimation = "appear">
struct BossAppear : OneShot<BossAppear<kSound, kAnimation>, FacingBossState<Boss, kSound>, kAnimation> {};

template <Literal kSound>
struct BossDie : OneShot<BossDie<kSound>, BossState<Boss, kSound>, "die"> {
    void onEnd(Boss& boss) override { boss.isDeathFinished = true; }
};

struct BossIdle : Looping<BossIdle, BossState<Boss>, "idle"> {
    void onStart(Boss& boss) override { boss.beginIdle(); }
    void onUpdate(Boss& boss, float dt) override {
        if (!boss.isAiEnabled)
            return;
        boss.stateTime += dt;
        boss.think();
    }
};

struct BossAttacking : OneShot<BossAttacking, BossState<Boss>> {
    // Set just before the state is entered.
    static inline const char *_animName = "", *_sfxName = "";

    const char* getAnim() const override { return _animName; }
    void onStart(Boss& boss) override { boss.beginAttackState(_sfxName); }
    void onUpdate(Boss& boss, float dt) override { boss.advanceAttack(dt); }
    void onEnd(Boss& boss) override { boss.finishAttack(); }
};
