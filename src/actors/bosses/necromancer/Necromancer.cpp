/*
 * Carries out the boss's attacks, orbs and minions, and places him when he comes back. Starting an
 * orb attack sets a timer that later puts an orb into the bullet component. That component is
 * ticked along with him and takes over the hit check for as long as the orb attack lasts.
 * Summoning and reappearing are entry points for his states, and they work from his health and his
 * target's position at the moment of the call.
 */
#include "actors/bosses/necromancer/Necromancer.h"

#include "actors/FightArea.h"

#include <array>

namespace {

using Attack = NecromancerAttackType;

// The entries carry no attack kind of their own. They stand in the order of NecromancerAttackType,
// so a new attack needs the same place in both.
constexpr std::array kAttacks{
    BossAttack{"attackNear", "attack", "nec01.mp3", Enemy::Distance::Near},
    BossAttack{"attackNear1", "attack1", "nec02.mp3", Enemy::Distance::Near},
    BossAttack{"attackFar", "attack_range", "nec03.mp3", Enemy::Distance::Far}, // an orb
    BossAttack{"attackCharge", "attack_charge", "nec04.mp3", Enemy::Distance::Near},
    BossAttack{"attackSpecial", "attack_special", "nec05.mp3"},   // leaves him stunned
    BossAttack{"attackSpecial1", "attack_special1", "nec06.mp3"}, // an orb
    BossAttack{"attackSpecial2", "attack_special2", "nec07.mp3", Enemy::Distance::Near},
};

constexpr float kFarOrbDelay = 1.55f, kSpecialOrbDelay = 2.07f;
constexpr float kReappearDistance = 850;
constexpr int kBerserkLevel = 100;
constexpr float kBerserkScale = 1.3f;

} // namespace

Necromancer::Necromancer() : Boss(kAttacks, CommonRecords::Shadow) {}

void Necromancer::loadConfigs(const engine::ValueDict& map) {
    constexpr const char* kFile = "enemies.plist";
    Boss::loadConfigs(map);
    // Has to come after Boss::loadConfigs: a kind keeps the first record read for it, so an
    // earlier call would shut out the record for attackNear.
    getAttackParam(Attack::AttackNear, map, "attackNear1"); // stands in when the first has no record
    bulletX = engine::required(map, "bulletX", kFile).toFloat();
    bulletY = engine::required(map, "bulletY", kFile).toFloat();
}

void Necromancer::update(float dt) {
    Boss::update(dt);
    bullets.update(dt);
}

bool Necromancer::isThrowingOrb() const {
    return isPerforming(Attack::AttackFar, Attack::AttackSpecial1);
}

void Necromancer::setAttack(int kind) {
    Character::setCurrentAttack(kind, !isThrowingOrb()); // an orb announces its own end
    // The orb leaves 1.55 seconds into AttackFar and 2.07 seconds into AttackSpecial1.
    if (isThrowingOrb())
        addBullet(kind == Attack::AttackFar ? kFarOrbDelay : kSpecialOrbDelay);
}

void Necromancer::addBullet(float delay) {
    // The counter gives every timer a name of its own: addBullet_1, addBullet_2 and so on.
    after("addBullet_" + std::to_string(++spawnCounter), delay, [this] { fireMagicOrb(); });
}

void Necromancer::fireMagicOrb() {
    // The attack and hit number are read when the timer fires, not when it was set. Raising
    // currentHit gives each orb a new hit number.
    bullets.addBullet(world(), "magic-orb.png", 0, {bulletX, bulletY}, currentAttack, ++currentHit, true);
}

void Necromancer::checkTargetHit(Character* target) {
    if (isThrowingOrb())
        bullets.checkTargetHit(target);
    else
        Character::checkTargetHit(target);
}

void Necromancer::summonBerserks() {
    // At 0.25 of his health two berserks come, 400 and 600 ahead of him; at 0.55 a single one
    // comes at 500. One that cannot be made is skipped.
    const auto distances = getHpPercent() <= kSecondSummonHp ? std::vector{400.0f, 600.0f} : std::vector{500.0f};
    for (const float distance : distances)
        if (Enemy* berserk = summon(EnemyType::Berserk, kBerserkLevel, distance))
            berserk->setScale(kBerserkScale);
}

void Necromancer::reappear() {
    if (!mainTarget)
        return;
    const FightArea area = FightArea::current();
    const float targetX = mainTarget->x();
    // He faces the nearer edge, with the target between. In an area from 0 to 2000 with the target
    // at 600, the room is 600 on the left and 1400 on the right, so he faces left and stands at
    // 600 + 850 = 1450.
    setFacingLeft(targetX - area.left <= area.right - targetX);
    // Needs the new facing, so it must follow the turn above.
    setX(targetX - facing() * kReappearDistance);
}
