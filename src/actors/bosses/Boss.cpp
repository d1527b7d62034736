/*
 * Runs the cycle that the bosses share. Each idle frame calls think(), which asks decide() for a
 * choice or waits out a pending attack and starts it; the attack state then comes back to idle
 * through finishAttack(). Hits take a separate path through answerHit(), which calls the
 * subclass's hooks in a fixed order.
 */
#include "actors/bosses/Boss.h"

#include "actors/bosses/BossStates.h"

void enterBossIdle(Boss& boss) {
    boss.changeState<BossIdle>();
}

void Boss::loadConfigs(const engine::ValueDict& map) {
    Enemy::loadConfigs(map);
    if (commonRecords == CommonRecords::Discard)
        attackParams.clear();
    for (int kind = 0; const BossAttack& attack : attacks)
        getAttackParam(kind++, map, attack.record);
}

void Boss::think() {
    if (pendingAttack == kNoAttack)
        return decide();
    if (stateTime < idleBeforeAttack)
        return;
    startAttack(pendingAttack);
    // Cleared even when startAttack() refuses because the target has changed distance, so that the
    // next idle frame decides afresh.
    pendingAttack = kNoAttack;
}

void Boss::approach(float dt) {
    move(dt);
    if (getTargetDistance() != Distance::None)
        changeState<BossIdle>();
}

bool Boss::startAttack(int kind, Aim aim) {
    const BossAttack& attack = attacks[kind];
    if (attack.distance && getTargetDistance() != attack.distance)
        return false;
    // Both names are static and read by the state as it starts, so they have to be set before
    // changeState().
    BossAttacking::_animName = attack.animation;
    BossAttacking::_sfxName = attack.sound;
    if (aim == Aim::AtTarget)
        faceTo(currentTarget.get());
    setAttack(kind);
    changeState<BossAttacking>();
    return true;
}

void Boss::finishAttack() {
    endAttack();
    changeState<BossIdle>();
}

void Boss::endAttack() {
    if (decidesByMana())
        mana += getManaCharge();
    setAttack(kNoAttack);
}

bool Boss::answerHit(const HitData& hit) {
    if (isUntouchable())
        return false;
    if (dodge(hit.attacker))
        return true;
    const HpDrop drop = suffer(hit);
    if (hp < 1)
        onKilled(hit.attacker);
    else
        onWounded(hit.attacker, drop);
    return true;
}

engine::Rect Boss::rangeOf(const engine::Node& effect, engine::Rect box) const {
    box.x += effect.x();
    return toParent().apply(box);
}

float Boss::distanceAhead() const {
    // With x() at 500 and facing() at 1, a target at 700 gives 200 and one at 300 gives -200.
    return mainTarget ? (mainTarget->getBodyBox().center().x - x()) * facing() : 0;
}
