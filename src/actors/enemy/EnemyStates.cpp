/*
 * Drives a common enemy through standing, walking, backing off and attacking. EnemyIdle asks the
 * decision table each frame until an attack comes up, keeps it in pendingAttack, waits, and hands
 * it to startEnemyAttack; when the attack ends the enemy is idle again. stateTime is the clock of
 * the idle wait, the retreat and the worm's patience, so EnemyIdle and EnemyBack set it to zero on
 * entry.
 */
#include "actors/enemy/EnemyStates.h"

#include "actors/enemy/EnemyAI.h"
#include "actors/player/Player.h"
#include "services/Utils.h"

#include <utility>

namespace {

constexpr float kBackSeconds = 1, kWormPatience = 4, kTransformRest = 2;
constexpr int kPromptAttackPercent = 50;
constexpr float kSummonDelay = 0.5f, kSummonDistance = 200;

// By EnemyAttackType.
constexpr std::array<std::pair<const char*, EnemySfx>, 5> kAttacks{{
    {"attack", EnemySfx::Attack},
    {"attack1", EnemySfx::Attack1},
    {"attack_range", EnemySfx::AttackRange},
    {"attack_charge", EnemySfx::AttackCharge},
    {"attack_counter", EnemySfx::AttackCounter},
}};

// A worm that is told to walk stays where it is, and dives once it has spent 4 seconds that way.
void decide(Enemy& enemy, float dt) {
    const EnemyAIState decision = getEnemyAI(enemy).onBehavior(enemy);
    // The attacks of both enums run in the same order, so subtracting converts one to the other:
    // AttackFar is 5, less 3 for AttackNear gives 2, the slot of "attack_range".
    if (decision >= EnemyAIState::AttackNear)
        enemy.pendingAttack = static_cast<int>(decision) - static_cast<int>(EnemyAIState::AttackNear);
    else if (decision == EnemyAIState::Back)
        enemy.changeState<EnemyBack>();
    else if (!enemy.isKind(EnemyType::Worm))
        enemy.changeState<EnemyMove>();
    else if ((enemy.stateTime += dt) >= kWormPatience)
        enemy.changeState<WormDisappear>();
}

void awaitPendingAttack(Enemy& enemy, float dt) {
    // On the first frame of the wait, half of the time the clock jumps to its end and the attack
    // starts at once.
    if (enemy.stateTime == 0 && Utils::isPercentRate(kPromptAttackPercent))
        enemy.stateTime = enemy.idleBeforeAttack;
    enemy.stateTime += dt;
    if (enemy.stateTime < enemy.idleBeforeAttack)
        return;
    // Cleared as it is taken, so the next idle spell decides afresh.
    const auto kind = static_cast<EnemyAttackType>(std::exchange(enemy.pendingAttack, Character::kNoAttack));
    if (!enemy.isKind(EnemyType::HarpyMinion) || kind != EnemyAttackType::AttackNear1)
        return startEnemyAttack(enemy, kind);
    enemy.isTransformed = true;
    enemy.changeState<HarpyMinionTransform>();
}

} // namespace

void startEnemyAttack(Enemy& enemy, EnemyAttackType kind) {
    std::tie(EnemyAttack::_animName, EnemyAttack::_sfx) = kAttacks.at(static_cast<size_t>(kind));
    // A counter keeps the facing it has, as it answers the attacker and not currentTarget.
    if (kind != EnemyAttackType::AttackCounter)
        enemy.faceTo(enemy.currentTarget.get());
    // Set before the state is entered, because EnemyAttack::onStart asks which attack is being
    // performed.
    enemy.setCurrentAttack(kind);
    enemy.changeState<EnemyAttack>();
}

void EnemyState::onEnd(Enemy& enemy) {
    enemy.changeState<EnemyIdle>();
}

void EnemyAppear::onStart(Enemy& enemy) {
    enemy.playSfx(EnemySfx::Appear);
    // Done before the worm is moved, as afterwards it stands on the very spot of its target.
    enemy.faceMainTarget();
    if (!enemy.isKind(EnemyType::Worm))
        return;
    if (enemy.mainTarget)
        enemy.setPosition(enemy.mainTarget->position());
    enemy.setCurrentAttack(EnemyAttackType::AttackCharge);
}

void EnemyAppear::onEnd(Enemy& enemy) {
    if (enemy.isKind(EnemyType::Worm))
        enemy.setCurrentAttack(EnemyAttackType::None);
    EnemyState::onEnd(enemy);
}

void EnemyIdle::onUpdate(Enemy& enemy, float dt) {
    if (!enemy.isAiEnabled)
        return;
    if (enemy.pendingAttack == Character::kNoAttack)
        decide(enemy, dt);
    else
        awaitPendingAttack(enemy, dt);
}

void EnemyMove::onUpdate(Enemy& enemy, float dt) {
    enemy.move(dt);
    // The answer just tells that an attack is possible; EnemyIdle asks again and may get a
    // different one. Back does not stop the walk.
    if (getEnemyAI(enemy).onBehavior(enemy) >= EnemyAIState::AttackNear)
        enemy.changeState<EnemyIdle>();
}

void EnemyBack::onStart(Enemy& enemy) {
    enemy.stateTime = 0;
    enemy.faceTo(enemy.currentTarget.get());
}

void EnemyBack::onUpdate(Enemy& enemy, float dt) {
    enemy.stateTime += dt;
    // A failed step back leads to walking, since an idle enemy that is still too near could choose
    // Back again.
    if (!enemy.back(dt))
        enemy.changeState<EnemyMove>();
    else if (enemy.stateTime >= kBackSeconds)
        enemy.changeState<EnemyIdle>();
}

void EnemyAttack::onStart(Enemy& enemy) {
    enemy.beginAttackState(enemy.getSfx(_sfx));
    if (enemy.isKind(EnemyType::Lich) && enemy.isPerforming(EnemyAttackType::AttackNear))
        enemy.after("summon", kSummonDelay, [&enemy] { enemy.summon(EnemyType::SkeletonHorse1, 0, kSummonDistance); });
}

void EnemyAttack::onEnd(Enemy& enemy) {
    // Comes before the attack is cleared, since the charge belongs to the current attack.
    enemy.mana += enemy.getManaCharge();
    enemy.setCurrentAttack(EnemyAttackType::None);
    EnemyState::onEnd(enemy);
}

void WormSandStorm::onStart(Enemy& worm) {
    worm.faceMainTarget();
    worm.everyFrame("sandStorm", [&worm](float) {
        BaseGameObject* target = worm.mainTarget.get();
        if (!target || worm.attackBox.width <= 0 || !worm.getAttackRange().intersects(target->getBodyBox()))
            return;
        // The first touch ends the watch, so one storm slows the player once.
        worm.cancel("sandStorm");
        if (auto* player = dynamic_cast<Player*>(target))
            player->setBuff(PlayerBuff::Slow);
    });
}

void WormSandStorm::onEnd(Enemy& worm) {
    worm.cancel("sandStorm");
    EnemyState::onEnd(worm);
}

void HarpyMinionTransform::onEnd(Enemy& minion) {
    minion.setCurrentAttack(EnemyAttackType::None);
    // EnemyState::onEnd is not called, so the minion stays in this state, unhittable, through the
    // 2 seconds of rest and the flight. That is why the callback can check the state to see
    // whether something else took over meanwhile.
    minion.isNoHit = true;
    minion.after("flyUp", kTransformRest, [&minion] {
        if (!minion.isIn<HarpyMinionTransform>()) // it died with its boss
            return;
        minion.setAnimation("fly", false, [&minion] {
            minion.isNoHit = false;
            minion.hp = minion.maxHp;
            minion.changeState<EnemyIdle>();
        });
    });
}
