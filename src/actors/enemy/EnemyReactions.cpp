/*
 * Decides what a hit does to a common enemy and runs the states that follow from it.
 * EnemyState::onAttacked first drops hits that the current state ignores, then lets avoid try an
 * evade, block or counter, and after that takes the damage and picks one reaction by the health
 * left, the kind and the attacker's move. The states add the movement, mana and buffs of that
 * reaction.
 */
#include "actors/enemy/EnemyAI.h"
#include "actors/enemy/EnemyStates.h"
#include "data/ConfigManager.h"
#include "engine/core/Runtime.h"
#include "services/Utils.h"

namespace {

constexpr int kBerserkEvadePercent = 20;
constexpr float kBeetleShellFactor = 0.5f;
constexpr float kWormFirstDive = 0.6f, kWormSecondDive = 0.3f;
constexpr TimeWindow kBlockSlide{0, 0.3f};
constexpr int kDefenceMana = 5, kCounterMana = 10;
constexpr float kRallySpeedShare = 0.2f, kRallySeconds = 8, kRageDamage = 1.5f;
constexpr int kRoarCounterBonus = 10;

// True when the enemy evades, blocks or counters instead of taking the hit.
bool avoid(Enemy& enemy, const Character* attacker) {
    if (enemy.isKind(EnemyType::Berserk) && enemy.getHpPercent() > kDesperateHp &&
        Utils::isPercentRate(kBerserkEvadePercent)) {
        enemy.reactTo<EnemyEvade>(attacker);
        return true;
    }
    const auto roll = [&](int rate) {
        return rate >= 1 && attacker->isBlockableAttacking() && Utils::isPercentRate(rate);
    };
    // Both dice are thrown before the choice, and a block wins. With blockRate 30 and
    // counterAttackRate 20, 30% of blockable hits are blocked, 14% (20% of the other 70%) are
    // countered and 56% land.
    const bool blocks = roll(enemy.blockRate);
    const bool counters = roll(enemy.counterAttackRate);
    if (blocks) {
        enemy.reactTo<EnemyBlock>(attacker);
    } else if (counters) {
        enemy.turnOn(attacker);
        startEnemyAttack(enemy, EnemyAttackType::AttackCounter);
    }
    return blocks || counters;
}

void woundWorm(Enemy& worm, HpDrop drop) {
    // The storm is tested first, so a hit from 65% down to 35% passes two marks but starts just
    // the storm.
    if (drop.crossed(kDesperateHp))
        worm.reactTo<WormSandStorm>(nullptr);
    else if (drop.crossed(kWormFirstDive, kWormSecondDive))
        worm.reactTo<WormDisappear>(nullptr);
}

void flinch(Enemy& enemy, const Character* attacker) {
    const bool isHeavy = attacker->isHurtAttacking();
    // These fields are shared by all enemies and read by the state, so they are filled right
    // before it is entered.
    EnemyAttacked::_animName = isHeavy ? "attacked1" : "attacked";
    EnemyAttacked::_sfx = isHeavy ? EnemySfx::Attacked1 : EnemySfx::Attacked;
    enemy.reactTo<EnemyAttacked>(attacker);
}

void setEnemiesExtraSpeed(float share) {
    // Listeners get the address of this parameter, so they must read the value during the call and
    // not keep the pointer.
    engine::runtime().emit(events::kSpeedChanged, &share);
}

} // namespace

bool EnemyState::onAttacked(Enemy& enemy, const HitData& hit) {
    // False means the hit was ignored; an avoided hit returns true.
    if (enemy.isIn<EnemyFall, EnemyDie, EnemyBlock, EnemyAttacked, EnemyAppear, EnemyEvade, WormDisappear>() ||
        enemy.isPerforming(EnemyAttackType::AttackCounter))
        return false;
    const Character* attacker = hit.attacker;
    if (avoid(enemy, attacker))
        return true;

    const bool isBeetle = enemy.isKind(EnemyType::Beetle);
    // Health is read before the damage, so a hit that takes a Beetle from 45% to 35% counts in
    // full and the next one is halved.
    const HpDrop drop = enemy.suffer(hit, isBeetle && enemy.getHpPercent() < kDesperateHp ? kBeetleShellFactor : 1);
    // Death comes before the thresholds, so a killing blow starts no roar. The worm's branch ends
    // the chain for it: it neither falls nor flinches. A charging enemy loses health but does not
    // flinch.
    if (enemy.hp < 1)
        enemy.reactTo<EnemyDie>(attacker);
    else if (enemy.isKind(EnemyType::Worm))
        woundWorm(enemy, drop);
    else if (enemy.canRoar() && drop.crossed(kDesperateHp))
        enemy.reactTo<EnemyRoar>(attacker);
    else if (attacker->isFallAttacking())
        isBeetle ? enemy.reactTo<EnemyBlock>(attacker) : enemy.reactTo<EnemyFall>(attacker);
    else if (enemy.canBeAttacked() && !enemy.isPerforming(EnemyAttackType::AttackCharge))
        flinch(enemy, attacker);
    return true;
}

void EnemyAttacked::onUpdate(Enemy& enemy, float dt) {
    enemy.moveBackward(commonsConfig().getFloat("attackedMove") * dt);
}

void EnemyBlock::onStart(Enemy& enemy) {
    enemy.playSfx(EnemySfx::Block);
    enemy.stateTime = 0;
    // Three blocks bring 15 mana, the amount the decision table asks for a Demon's charge.
    if (enemy.isKind(EnemyType::Demon))
        enemy.mana += kDefenceMana;
}

void EnemyBlock::onUpdate(Enemy& enemy, float dt) {
    enemy.stateTime += dt;
    enemy.moveDuring(kBlockSlide, -commonsConfig().getFloat("blockMove"), dt);
}

void EnemyFall::onStart(Enemy& enemy) {
    enemy.playSfx(EnemySfx::Fall);
    enemy.stateTime = 0;
}

void EnemyEvade::onUpdate(Enemy& enemy, float dt) {
    enemy.moveBackward(commonsConfig().getFloat("evadeMove") * dt);
}

void EnemyEvade::onEnd(Enemy& enemy) {
    // Tested before the gain: with 9 mana the enemy goes idle holding 14, enough to counter after
    // its next evade.
    const bool counters = enemy.mana >= kCounterMana;
    enemy.mana += kDefenceMana;
    if (counters)
        startEnemyAttack(enemy, EnemyAttackType::AttackCounter);
    else
        EnemyState::onEnd(enemy);
}

void EnemyDie::onStart(Enemy& enemy) {
    enemy.playSfx(EnemySfx::Die);
    if (enemy.isKind(EnemyType::SkeletonBoom))
        enemy.setCurrentAttack(EnemyAttackType::AttackNear);
}

void EnemyDie::onEnd(Enemy& enemy) {
    if (!enemy.isKind(EnemyType::SkeletonHorse) || !g_canDynamicBorn) {
        enemy.isDeathFinished = true;
        return;
    }
    // The rider is there before the horse goes, so the wave never looks empty in between.
    engine::post(enemy, [&horse = enemy] {
        if (Enemy* rider = horse.summon(EnemyType::SkeletonHorse1, 0, 0))
            rider->setPosition(horse.position());
        horse.isDeathFinished = true;
    });
}

void EnemyRoar::onStart(Enemy& enemy) {
    if (enemy.isKind(EnemyType::SkeletonHorse)) {
        // The boost stays for good when the horse goes before it ends.
        setEnemiesExtraSpeed(kRallySpeedShare);
        // A share of 0 ends the boost, since each enemy replaces its extra speed instead of adding
        // to it.
        enemy.after("removeRoarEffect", kRallySeconds, [] { setEnemiesExtraSpeed(0); });
    } else if (enemy.isKind(EnemyType::Beetle)) {
        enemy.addBuffIcon("buff-armor.png", Character::IconTurn::WithOwner);
        enemy.counterAttackRate += kRoarCounterBonus;
    } else if (enemy.isKind(EnemyType::Berserk)) {
        enemy.addBuffIcon("buff-damage.png", Character::IconTurn::Never);
        enemy.damageMul = kRageDamage;
    }
}
