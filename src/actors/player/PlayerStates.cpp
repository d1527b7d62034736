/*
 * Moves the hero between standing, running, jumping, charging, dashing, falling and dying.
 * Messages enter through PlayerState::onMessage(), which stores the stick in static fields shared
 * by all states, handles hits and the special itself and passes other buttons to the current
 * state's onControl(). The states then read the stick in onUpdate(), so a direction pushed during
 * one state still holds in the next. Attack presses while standing or running are only queued, and
 * the following update starts the blow.
 */
#include "actors/player/PlayerStates.h"

#include "data/ConfigManager.h"
#include "services/SoundUtils.h"

namespace {

// Walking speed is doubled during the short changes between standing and running.
constexpr float kTransitionPace = 2;
constexpr float kDashDistance = 600;
constexpr float kLeftRotation = 180;

// Faces the other way than the newest attacker does. Without one, as after a burn, the facing stays.
const Character* turnAgainstAttacker(Player& player) {
    const Character* attacker = player.getCurrentAttacker();
    if (attacker)
        player.setFacingLeft(!attacker->isFacingLeft());
    return attacker;
}

} // namespace

void PlayerState::reset() {
    _currentSpeed = 0;
    _currentRotation = 0;
}

bool PlayerState::onMessage(Character& character, const Message& message) {
    auto& player = static_cast<Player&>(character);
    const auto setStick = [](int speed, float rotation) {
        _currentSpeed = speed;
        _currentRotation = rotation;
        return true;
    };
    switch (message.type) {
    case MessageType::MoveLeft: return setStick(-1, kLeftRotation);
    case MessageType::MoveRight: return setStick(1, 0);
    // Keeps the present facing, so a later faceStick() does not turn a hero whose stick is
    // released.
    case MessageType::Stop: return setStick(0, player.skewY());
    case MessageType::Hit: return CharacterBaseState::onMessage(player, message);
    // Works from any state but death and a running special, even out of a fall. The fall has set
    // isNoHit, and since the special skips the idle state that would start the blink, it is
    // cleared here.
    case MessageType::Special:
        if (player.isIn<PlayerDie>() || player.isSpecialAttacking())
            return false;
        player.clearAttack();
        player.isNoHit = false;
        return startPlayerAttack(player, PlayerAttackType::Special);
    default: return onControl(player, message.type);
    }
}

bool PlayerState::handleCommonControl(Player& player, MessageType type) {
    switch (type) {
    case MessageType::Jump: player.changeState<PlayerJump>(); return true;
    case MessageType::Charge: player.changeState<PlayerCharge>(); return true;
    case MessageType::Dash:
        // The mage first plays her dash and strikes at its end; the others strike at once.
        if (player.playerType != PlayerType::Mage)
            return startPlayerAttack(player, PlayerAttackType::DashAttack);
        player.changeState<PlayerDash>();
        return true;
    case MessageType::Skill1: return startPlayerAttack(player, PlayerAttackType::Skill1);
    case MessageType::Skill2: return startPlayerAttack(player, PlayerAttackType::Skill2);
    case MessageType::Skill3: return startPlayerAttack(player, PlayerAttackType::Skill3);
    case MessageType::Skill4: return startPlayerAttack(player, PlayerAttackType::Skill4);
    default: return false;
    }
}

// A hit is ignored, and false returned, while the hero is dying, falling or dashing. Death is
// checked before the fall, so a deadly blow does not knock him down first. A lighter hit costs hit
// points but leaves the current state and combo running.
bool PlayerState::onAttacked(Player& player, const HitData& hit) {
    if (player.isIn<PlayerDie, PlayerFall, PlayerDash>())
        return false;
    player.suffer(hit);
    if (player.hp < 1) {
        player.clearAttack();
        player.changeState<PlayerDie>();
    } else if (hit.attacker->isFallAttacking() || player.isFalling()) {
        player.clearAttack();
        player.changeState<PlayerFall>();
    }
    return true;
}

// One-shot states without an end of their own, such as the jump and the fall, lead back to idle.
void PlayerState::onEnd(Player& player) {
    player.changeState<PlayerIdle>();
}

void PlayerState::faceStick(Player& player) {
    player.setSkewY(_currentRotation);
}

// The stick gives the sign: at spd 300, a frame of 0.02 and pace 2, pushing left moves the hero by
// -12. Released, it gives 0 and he stays in place.
void PlayerState::walk(Player& player, float dt, float pace) {
    faceStick(player);
    player.setX(player.x() + static_cast<float>(player.spd) * dt * static_cast<float>(_currentSpeed) * pace);
}

bool PlayerReadyState::onControl(Player& player, MessageType type) {
    if (type != MessageType::Attack)
        return handleCommonControl(player, type);
    player.addAttack();
    return true;
}

// Serves both the wind-up and the loop after it, so an early release strikes too. Other buttons do
// nothing meanwhile.
bool PlayerChargeState::onControl(Player& player, MessageType type) {
    return type == MessageType::AttackRelease && startPlayerAttack(player, PlayerAttackType::ChargeAttack);
}

void PlayerIdle::onStart(Player& player) {
    // Still set after a fall or a continue; the blink clears it when it ends.
    if (player.isNoHit)
        player.startBlinking();
}

void PlayerIdle::onUpdate(Player& player, float) {
    // A queued press waits while the stick is pushed: PlayerIdleToRun does not look at the queue,
    // and PlayerRun takes the blow.
    if (_currentSpeed == 0)
        startPlayerAttack(player, player.getNextAttack());
    else
        player.changeState<PlayerIdleToRun>();
}

void PlayerIdleToRun::onUpdate(Player& player, float dt) {
    walk(player, dt, kTransitionPace);
}

void PlayerIdleToRun::onEnd(Player& player) {
    player.changeState<PlayerRun>();
}

void PlayerRun::onUpdate(Player& player, float dt) {
    if (_currentSpeed == 0)
        return player.changeState<PlayerRunToIdle>();
    walk(player, dt);
    startPlayerAttack(player, player.getNextAttack());
}

void PlayerRunToIdle::onUpdate(Player& player, float dt) {
    walk(player, dt, kTransitionPace);
}

void PlayerJump::onStart(Player& player) {
    // PlayerJump::onControl() compares this clock with the window for jump attacks.
    player.stateTime = 0;
    SoundUtils::playSound(player.getSfx(PlayerSfx::Jump));
}

void PlayerJump::onUpdate(Player& player, float dt) {
    player.stateTime += dt;
    walk(player, dt);
}

void PlayerCharge::onEnd(Player& player) {
    player.changeState<PlayerCharging>();
}

void PlayerDash::onEnd(Player& player) {
    // The leap comes before the attack, which therefore strikes from the new place.
    player.moveForward(kDashDistance);
    startPlayerAttack(player, PlayerAttackType::DashAttack);
}

void PlayerFall::onStart(Player& player) {
    SoundUtils::playSound(player.getSfx(PlayerSfx::Fall));
    player.stateTime = 0;
    const Character* attacker = turnAgainstAttacker(player);
    // Without an attacker, a point just ahead of the hero stands in for one.
    attackerPosition = attacker ? attacker->position() : player.position() + engine::Vec2{player.facing(), 0};
    // A blink still running would clear isNoHit at its end, in the middle of the fall, so it has
    // to stop before the flag is set.
    player.stopBlinking();
    player.isNoHit = true;
}

void PlayerFall::onUpdate(Player& player, float dt) {
    player.stateTime += dt;
    // The slide covers only part of the fall, the span given by fallSlide.
    if (player.fallSlide.contains(player.stateTime))
        player.moveAgainstTargetPos(commonsConfig().getFloat("fallMove") * dt, attackerPosition);
}

void PlayerDie::onStart(Player& player) {
    SoundUtils::playSound(player.getSfx(PlayerSfx::Die));
    turnAgainstAttacker(player);
    player.stopBlinking(); // or the pause could catch the hero unseen
    // Outlasts the pause, so a hero revived by saveMe() enters idle protected and blinks.
    player.isNoHit = true;
    player.pause();
}
