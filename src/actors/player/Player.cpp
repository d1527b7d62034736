/*
 * Builds the hero and keeps what outlasts a single state: stats, damage by skill level, the combo
 * queue, delayed spawns and the blink. A press goes through addAttack() into a counter, from which
 * the states take blows with getNextAttack() and announce them with setCurrentAttack(). Setting
 * None empties that queue and restores the normal animation speed.
 */
#include "actors/player/Player.h"

#include "actors/FightArea.h"
#include "actors/player/Archer.h"
#include "actors/player/Mage.h"
#include "actors/player/PlayerStates.h"
#include "actors/player/Swordman.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/SaveManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "services/Utils.h"

using namespace engine;
using enum PlayerAttackType;

namespace {

constexpr std::array kComboOrder{Attack1, Attack2, Attack3, Attack4, Attack5};
constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 20, kBlinkTag = 1;

} // namespace

Ref<Player> Player::createWithType(PlayerType type) {
    switch (type) {
    case PlayerType::Swordman: return make<Swordman>();
    case PlayerType::Mage: return make<Mage>();
    case PlayerType::Archer: return make<Archer>();
    default: return make<Player>(type);
    }
}

std::string Player::getSkeletonName() const {
    return Commons::getPlayerName(playerType);
}

int Player::getSkeletonIndex() const {
    return save().getIntAt(SaveKey::SelectedCostumes, save().currentCharacter);
}

bool Player::initialize() {
    loadStats(Commons::getPlayerStats());
    if (!loadConfigFile("configs/players/" + getSkeletonName() + ".plist"))
        return false;
    // The stick is static and outlives a hero, so without this a new one would start with the last
    // direction still held.
    PlayerState::reset();
    changeState<PlayerIdle>();
    const Config& commons = commonsConfig();
    timeScaleNormal = commons.getFloat("timeScaleNormal");
    timeScaleSkill = commons.getFloat("timeScaleSkill");
    timeScaleDash = commons.getFloat("timeScaleDash");
    waitForNextAttack = commons.getFloat("waitForNextAttack");
    return true;
}

void Player::loadConfigs(const ValueDict& map) {
    Fighter::loadConfigs(map);
    sfxAlias = requiredKey(map, "sfxAlias").toString();
    jumpAttack1End = Utils::getFloat(map, "jumpAttack1End");
    jumpAttack2End = Utils::getFloat(map, "jumpAttack2End");
}

std::string Player::getSfx(PlayerSfx sound) const {
    // The enum counts from 0 and the sound names from 1: Jump is 15 and plays number 16.
    return numberedName(sfxAlias, static_cast<int>(sound) + 1);
}

// A skill scales the plain damage by its level: damage 100 and damageUp 10 at level 3 give 100 +
// 10 * 2 = 120 percent, so 50 becomes 60. Attacks that are no skill stay as they are.
int Player::getDamage(int attackId, int hitIndex) const {
    const int damage = Fighter::getDamage(attackId, hitIndex);
    const int skill = Commons::findSkillIndex(attackId);
    if (skill < 0)
        return damage;
    const Config& row = configRow(ConfigType::Skills, skill);
    const int percent =
        row.getInt("damage") + row.getInt("damageUp") * (save().getIntAt(SaveKey::SkillLevels, skill) - 1);
    return Commons::rounded(static_cast<float>(percent) / 100 * static_cast<float>(damage));
}

void Player::attacked(Character* attacker, int attackId, int hitIndex, float factor) {
    const int hpBefore = hp;
    Character::attacked(attacker, attackId, hitIndex, factor);
    // Only a real loss shows a number, and the difference brings its own minus sign: from 100 to
    // 85 gives "-15".
    if (hp < hpBefore)
        showHpNumber(std::to_string(hp - hpBefore), kRed);
}

void Player::showHpNumber(std::string text, Color color) {
    if (parent())
        parent()->add(newBloodText(std::move(text), color), z());
}

void Player::clearAttack() {
    Character::clearAttack();
    setCurrentAttack(None);
}

void Player::setCurrentAttack(PlayerAttackType type) {
    paceAttack(type);
    Character::setCurrentAttack(static_cast<int>(type), true);
}

// The order of PlayerAttackType matters here: everything from Skill1 on, the special included,
// runs at the skill speed. Charge and jump attacks run at the normal one.
void Player::paceAttack(PlayerAttackType type) {
    if (type != None)
        return skeleton->setSpeed(type == DashAttack ? timeScaleDash
                                  : type >= Skill1   ? timeScaleSkill
                                                     : timeScaleNormal);
    skeleton->setSpeed(1);
    queuedAttacks = 0;
    comboIndex = -1;
    isWaitingNextAttack = false;
}

// The counter gives each spawn its own key, so several can wait at once. Dividing by the speed
// keeps them in step with the animation: a delay of 2.4 at speed 1.2 takes 2 seconds. The speed
// must therefore be set before this is called. The hit index is drawn when the spawn comes, not
// when it is planned.
void Player::spawnAfter(const char* keyPrefix, float delay, std::function<void(int)> spawn) {
    after(keyPrefix + std::to_string(++spawnCounter), delay / skeleton->speed(),
          [this, spawn = std::move(spawn)] { spawn(++currentHit); });
}

// With 5 steps the first draw lies within 500 of the hero. If 300 to the right is too near an
// edge, the result is 600 to the left.
float Player::scatteredOffset(int steps, float edgeMargin) const {
    constexpr int kStep = 100;
    const auto offset = static_cast<float>(random::between(-steps, steps) * kStep);
    return FightArea::current().contains(x() + offset, edgeMargin) ? offset : offset * -2;
}

// A press is dropped during the waiting time, with five blows already queued, or during an attack
// outside the combo. None is -1 and passes, so the first press works while no attack is under way.
void Player::addAttack() {
    const bool isOutsideCombo = currentAttack > static_cast<int>(kComboOrder.back());
    if (isWaitingNextAttack || queuedAttacks == std::ssize(kComboOrder) || isOutsideCombo)
        return;
    ++queuedAttacks;
    isWaitingNextAttack = true;
    after("waitForNextAttack", waitForNextAttack, [this] { isWaitingNextAttack = false; });
}

// Since queuedAttacks stops at the length of the chain, the index stays within kComboOrder. With
// one press queued the first call gives Attack1 and the next gives None.
PlayerAttackType Player::getNextAttack() {
    return comboIndex + 1 < queuedAttacks ? kComboOrder.at(++comboIndex) : None;
}

float Player::getJumpAttackEnd() const {
    return isPerforming(JumpAttack1) ? jumpAttack1End : isPerforming(JumpAttack2) ? jumpAttack2End : 0;
}

bool Player::isMoveAttacking() const {
    return isPerforming(Attack1, Attack2, Attack3, Attack4, Attack5, JumpAttack1, JumpAttack2);
}

// Undoes what PlayerDie did: the pause and the finished flag. isNoHit stays set on purpose of the
// next state, as PlayerIdle then starts the blink that protects the hero and clears it.
void Player::saveMe() {
    resume();
    isDeathFinished = false;
    clearAttack();
    changeState<PlayerIdle>();
}

void Player::startBlinking() {
    // PlayerIdle asks for this on each entry while isNoHit is set; a running blink goes on and is
    // not prolonged.
    if (isBlinking)
        return;
    isBlinking = true;
    const auto finish = [this] {
        isNoHit = isBlinking = false;
        setVisible(true);
    };
    run(act::sequence(act::blink(kBlinkSeconds, kBlinks), act::call(finish)), kBlinkTag);
}

// Stops the sequence before its last step, so isNoHit keeps its value and is left to the caller.
void Player::stopBlinking() {
    stopAction(kBlinkTag);
    isBlinking = false;
    setVisible(true);
}
