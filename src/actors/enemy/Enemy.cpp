/*
 * Holds what enemies share: entry into the fight, target finding, movement, attack figures and the
 * response to damage. An enemy waits out its delay, then is shown, placed and given its first
 * state; from there the states drive it through the movement and attack methods. Attack records,
 * looked up by the current attack, supply its moves, damage and knock-down hit.
 */
#include "actors/enemy/Enemy.h"

#include "actors/FightArea.h"
#include "actors/HealthBar.h"
#include "actors/enemy/EnemyStates.h"
#include "data/ConfigManager.h"
#include "engine/core/Random.h"
#include "services/SoundUtils.h"
#include "services/Utils.h"

using namespace engine;

bool g_canDynamicBorn = false;

namespace {

constexpr float kSpawnDistance = 400;
constexpr int kBackSpeed = 200;
constexpr float kLowestBar = 50;

} // namespace

void Enemy::update(float dt) {
    appearTime += dt;
    // Until the delay is over neither the base update nor any state runs.
    if (appearTime < appearDelay)
        return;
    Character::update(dt);
    // Having no state yet marks the first active frame, so comeOut() runs once the delay has
    // passed.
    if (!currentState)
        comeOut();
    if (hpBar) {
        refreshHealthBar(*hpBar);
        hpBar->setVisible(hpBar->y() >= kLowestBar);
    }
}

State<Character>* Enemy::getFirstState() const {
    using enum EnemyType;
    if (isKind(Demon, Rat, SkeletonBoom, Berserk, Beetle, SkeletonHorse, Lamia, HarpyMinion, Wolf, FireStorm, DemonFace,
               Butterfly))
        return EnemyIdle::getInstance();
    return EnemyAppear::getInstance();
}

void Enemy::comeOut() {
    setVisible(true);
    State<Character>* first = getFirstState();
    // Only a kind that starts with EnemyAppear may turn up beside its target; the others come in
    // from the edges.
    place(first == EnemyAppear::getInstance());
    changeState(first);
    if (showHpBar)
        hpBar = add(HealthBar::create(HealthBar::kFrame, HealthBar::kFoeFill));
}

void Enemy::place(bool canAppearAnywhere) {
    using enum SpawnSide;
    if (spawnSide == Random) {
        // Relies on the order of SpawnSide: the draw runs from 1 to 2 for the edges alone, or from
        // 1 to 4 with both sides of the target.
        const SpawnSide last = canAppearAnywhere ? LeftOfTarget : LeftEdge;
        spawnSide = static_cast<SpawnSide>(random::between(static_cast<int>(RightEdge), static_cast<int>(last)));
    }
    const FightArea area = FightArea::current();
    const float targetX = mainTarget ? mainTarget->getBodyBox().center().x : area.middle();
    switch (spawnSide) {
    case RightEdge: return setX(area.right + kSpawnDistance);
    case LeftEdge: return setX(area.left - kSpawnDistance);
    case RightOfTarget: return setX(targetX + kSpawnDistance);
    case LeftOfTarget: return setX(targetX - kSpawnDistance);
    default: return;
    }
}

Enemy* Enemy::summon(EnemyType kind, int summonLevel, float distance) {
    Enemy* minion = parent() ? parent()->add(create(kind, 0, summonLevel, false)) : nullptr;
    if (!minion)
        return nullptr;
    // Keep stops the minion's own comeOut() from moving it away from the position set below.
    minion->spawnSide = SpawnSide::Keep;
    minion->isSpawnedByEnemy = true;
    minion->mainTarget = mainTarget;
    minion->targets = targets;
    minion->setX(x() + facing() * distance);
    return minion;
}

// The order of targets decides, not closeness: a first target that is far wins over a second one
// that is near.
Enemy::Distance Enemy::getTargetDistance() {
    for (const Weak<BaseGameObject>& target : targets) {
        const Distance distance = target ? distanceOf(target->getBodyBox().center()) : Distance::None;
        if (distance != Distance::None) {
            currentTarget = target;
            return distance;
        }
    }
    currentTarget = {};
    return Distance::None;
}

// Tested from the inside out, so a point in overlapping boxes gets the closest distance. An empty
// medium or far box is passed over.
Enemy::Distance Enemy::distanceOf(Vec2 point) const {
    if (toParent().apply(tooNearBox).contains(point))
        return Distance::TooNear;
    if (isPointInBox(point, nearBox))
        return Distance::Near;
    if (mediumBox != Rect{} && isPointInBox(point, mediumBox))
        return Distance::Medium;
    return farBox != Rect{} && isPointInBox(point, farBox) ? Distance::Far : Distance::None;
}

// Also clears out targets that no longer exist. mainTarget is left as it is.
void Enemy::removeTarget(const BaseGameObject* object) {
    std::erase_if(targets, [&](const auto& target) { return !target || target.get() == object; });
    if (currentTarget.get() == object)
        currentTarget = {};
}

// On the frame it meets the edge it only turns; the first step back comes with the next call.
void Enemy::move(float dt) {
    if (!stepTo(x() + facing() * static_cast<float>(spd + extraSpd) * dt))
        setFacingLeft(!isFacingLeft());
}

bool Enemy::back(float dt) {
    return stepTo(x() - facing() * static_cast<float>(kBackSpeed + extraSpd) * dt);
}

// Half the body's width is kept clear of the edge. A step that does not fit is refused whole, not
// shortened.
bool Enemy::stepTo(float newX) {
    if (!FightArea::current().contains(newX, getBodyBox().width / 2))
        return false;
    setX(newX);
    return true;
}

void Enemy::slideInFall(float dt) {
    stateTime += dt;
    moveDuring(fallSlide, -commonsConfig().getFloat("fallMove"), dt);
}

// The result is a reference to the stored record or to one shared default, so callers need no
// check for a missing record.
const Enemy::AttackParam& Enemy::attackParam(int kind) const {
    static const AttackParam plain;
    const auto found = attackParams.find(kind);
    return found == attackParams.end() ? plain : found->second;
}

void Enemy::setCurrentAttack(EnemyAttackType kind) {
    Character::setCurrentAttack(static_cast<int>(kind), true);
}

void Enemy::advanceAttack(float dt) {
    stateTime += dt;
    const AttackParam& attack = attackParam(currentAttack);
    // The two moves are separate, so one attack can lunge and then draw back, each in its own
    // window.
    if (attack.move > 0)
        moveDuring(attack.moveWindow, static_cast<float>(attack.move), dt);
    if (attack.back > 0)
        moveDuring(attack.backWindow, -static_cast<float>(attack.back), dt);
}

// Dropping the pending attack as well keeps one already decided on from starting later.
void Enemy::clearAttack() {
    Character::clearAttack();
    setCurrentAttack(EnemyAttackType::None);
    pendingAttack = kNoAttack;
}

int Enemy::getDamage(int attackId, int hitIndex) const {
    const AttackParam& attack = attackParam(attackId);
    const float factor = hitIndex == attack.fallId ? attack.fallAtkFactor : attack.atkFactor;
    // The fraction is cut off: 15 attack at a factor of 1.5 and a multiplier of 1 gives 22.
    return static_cast<int>(damageMul * (factor * static_cast<float>(atk)));
}

bool Enemy::isFallAttacking() const {
    // fallId is 0 for an attack without a knock-down, so without the first test a currentHit of 0
    // would count as one.
    return currentHit > 0 && currentHit == attackParam(currentAttack).fallId;
}

void Enemy::attacked(Character* attacker, int attackId, int hitIndex, float factor) {
    const int hpBefore = hp;
    Character::attacked(attacker, attackId, hitIndex, factor);
    // Only a real loss of health shows a number and blood. Falling from 100 to 88 shows -12.
    if (hp >= hpBefore)
        return;
    if (world())
        world()->add(newBloodText(std::to_string(hp - hpBefore), kWhite), z());
    const char* skin = Utils::isPercentRate(50) ? "blood-splash-1" : "blood-splash-2";
    // Taken on the first wound only; the move empties unplacedSplash, and later wounds replay the
    // splash already placed.
    if (unplacedSplash) {
        Node* layer = world() ? world()->child(kHitLayer) : nullptr;
        bloodSplash = (layer ? layer : static_cast<Node*>(this))->add(std::move(unplacedSplash));
    }
    if (BloodSplash* splash = bloodSplash.get())
        splash->show(skin, bodyBox.center().y);
}

void Enemy::die() {
    // An enemy already out of health is left alone, so its death does not start twice.
    if (hp < 1)
        return;
    clearAttack();
    hp = 0;
    changeState<EnemyDie>();
}

std::string Enemy::getSfx(EnemySfx sound) const {
    // Sounds are numbered from 1 and the enum from 0: Appear gives 01, AttackCounter gives 11.
    return sfxAlias.empty() ? "" : numberedName(sfxAlias, static_cast<int>(sound) + 1);
}

void Enemy::playSfx(EnemySfx sound) const {
    if (!sfxAlias.empty())
        SoundUtils::playSound(getSfx(sound));
}
