/*
 * Picks the next step of a common enemy from its kind and the distance of its target. Small rules
 * are joined at compile time into one row per kind; getEnemyAI copies the row's three function
 * pointers into an EnemyAI, and onBehavior measures the distance and calls the one that fits. The
 * rules read the enemy and change nothing: mana, the pending attack and isTransformed are kept by
 * the states that act on the answer. Dice are thrown anew on each call, so two calls in a row may
 * differ.
 */
#include "actors/enemy/EnemyAI.h"

#include "actors/enemy/Enemy.h"
#include "services/Utils.h"

namespace {

using Rule = EnemyAI::Rule;

// Rules are built from these; each takes its first branch when its condition holds.
template <EnemyAIState kDecision>
EnemyAIState always(const Enemy&) {
    return kDecision;
}

// The odds are kPercent in kOutOf, so a nested chance can be given as a share of the whole.
// Berserk charges at 25, then takes 40 out of the 75 left: 25% AttackCharge, 40% AttackNear1 and
// 35% AttackNear.
template <int kPercent, Rule kThen, Rule kOtherwise, int kOutOf = 100>
EnemyAIState chance(const Enemy& enemy) {
    return (Utils::isPercentRate(kPercent, kOutOf) ? kThen : kOtherwise)(enemy);
}

// Compares mana without spending it; EnemyAttack::onEnd books the charge when the attack is over.
template <int kMana, Rule kThen, Rule kOtherwise>
EnemyAIState withMana(const Enemy& enemy) {
    return (enemy.mana >= kMana ? kThen : kOtherwise)(enemy);
}

template <Rule kThen, Rule kOtherwise>
EnemyAIState desperate(const Enemy& enemy) {
    // The mark itself counts: at exactly 40% the first branch is taken.
    return (enemy.getHpPercent() <= kDesperateHp ? kThen : kOtherwise)(enemy);
}

EnemyAIState summonOrCharge(const Enemy&) {
    // EnemyAttack::onStart makes a Lich summon on AttackNear, so that answer is given only while
    // g_canDynamicBorn is set.
    return g_canDynamicBorn ? EnemyAIState::AttackNear : EnemyAIState::AttackCharge;
}

EnemyAIState transformOnce(const Enemy& enemy) {
    // For the harpy minion AttackNear1 means the transformation, which sets isTransformed; after
    // that it just backs away.
    return enemy.isTransformed ? EnemyAIState::Back : EnemyAIState::AttackNear1;
}

constexpr Rule kMove = always<EnemyAIState::Move>, kBack = always<EnemyAIState::Back>;
constexpr Rule kNear = always<EnemyAIState::AttackNear>, kNear1 = always<EnemyAIState::AttackNear1>;
constexpr Rule kFar = always<EnemyAIState::AttackFar>, kCharge = always<EnemyAIState::AttackCharge>;
constexpr Rule kEitherNear = chance<50, kNear1, kNear>;
// 20% AttackCharge, then an even split of the rest: 40% AttackNear1 and 40% AttackNear.
constexpr Rule kAnyNear = chance<20, kCharge, kEitherNear>;
constexpr Rule kChargeWithMana = withMana<15, kCharge, kNear>;
constexpr Rule kFarWithMana = withMana<15, kFar, kMove>;

struct Row {
    EnemyType type;
    Rule whenNear = kNear, whenFar = kFar, whenTooNear = kBack;
};

// clang-format off
constexpr Row kDecisions[]{
    // kind                     near                                               far                           too near
    {EnemyType::SkeletonMelee,  kEitherNear},
    {EnemyType::BoneCrawler,    chance<70, kEitherNear, kBack>,                    desperate<kFar, kMove>},
    {EnemyType::Ghost,          kAnyNear,                                          kFarWithMana},
    {EnemyType::Demon,          withMana<15, kCharge, kEitherNear>},
    {EnemyType::Rat,            kAnyNear},
    {EnemyType::Bee,            kChargeWithMana},
    {EnemyType::Lich,           withMana<15, summonOrCharge, kMove>,               chance<20, kCharge, kFar>},
    {EnemyType::Fiend,          kAnyNear,                                          kFarWithMana},
    {EnemyType::BoneDragon,     withMana<15, kCharge, kBack>},
    {EnemyType::SkeletonBoom,   kNear,                                             withMana<10, kCharge, kFar>},
    {EnemyType::Berserk,        chance<25, kCharge, chance<40, kNear1, kNear, 75>>},
    {EnemyType::Beetle,         kChargeWithMana},
    {EnemyType::SkeletonHorse,  kEitherNear},
    {EnemyType::SkeletonHorse1, kNear,                                             kFarWithMana},
    {EnemyType::Lamia,          chance<35, kCharge, kNear>},
    {EnemyType::Worm,           kEitherNear},
    {EnemyType::HarpyMinion,    kChargeWithMana,                                   kFar, desperate<transformOnce, kBack>},
    {EnemyType::Wolf,           kAnyNear,                                          kFarWithMana},
    {EnemyType::FireStorm,      kFar,                                              withMana<15, kCharge, kMove>},
    {EnemyType::DemonFace,      withMana<15, kFar, kAnyNear>},
    {EnemyType::Butterfly,      kChargeWithMana},
};
// clang-format on

} // namespace

EnemyAIState EnemyAI::onBehavior(Enemy& enemy) const {
    switch (enemy.getTargetDistance()) {
    case Enemy::Distance::TooNear: return whenTooNear(enemy);
    case Enemy::Distance::Near: return whenNear(enemy);
    case Enemy::Distance::Far: return whenFar(enemy);
    default: return EnemyAIState::Move;
    }
}

EnemyAI getEnemyAI(const Enemy& enemy) {
    const auto found = std::ranges::find(kDecisions, enemy.type, &Row::type);
    // A kind without a row gets the defaults of Row: AttackNear, AttackFar and Back.
    const Row row = found == std::end(kDecisions) ? Row{} : *found;
    return {row.whenNear, row.whenFar, row.whenTooNear};
}
