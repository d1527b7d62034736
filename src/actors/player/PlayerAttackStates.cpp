/*
 * Holds the attack side of the hero's states. A table ties each attack to its sound and animation,
 * and perform() hands these to PlayerAttack through static fields before entering the state. While
 * it runs, presses fill the combo queue or cancel the blow, and its end starts the next queued
 * blow or returns to idle. Jump attacks start from PlayerJump and have two parts, the second
 * entered only if the player pressed again in time.
 */
#include "actors/player/PlayerStates.h"

#include "data/ConfigManager.h"
#include "engine/core/Runtime.h"
#include "platform/Services.h"
#include "services/Utils.h"

namespace {

using Type = PlayerAttackType;

struct Move {
    Type type;
    PlayerSfx sound;
    const char* animation;
    const char* secondPart = nullptr;
};

constexpr std::array kGroundMoves{
    Move{Type::Attack1, PlayerSfx::Attack1, "attack1"},
    Move{Type::Attack2, PlayerSfx::Attack2, "attack2"},
    Move{Type::Attack3, PlayerSfx::Attack3, "attack3"},
    Move{Type::Attack4, PlayerSfx::Attack4, "attack4"},
    Move{Type::Attack5, PlayerSfx::Attack5, "attack5"},
    Move{Type::ChargeAttack, PlayerSfx::ChargeAttack, "charge_attack"},
    Move{Type::DashAttack, PlayerSfx::DashAttack, "dash_attack"},
    Move{Type::Skill1, PlayerSfx::Skill1, "skill1"},
    Move{Type::Skill2, PlayerSfx::Skill2, "skill2"},
    Move{Type::Skill3, PlayerSfx::Skill3, "skill3"},
    Move{Type::Skill4, PlayerSfx::Skill4, "skill4"},
    Move{Type::Special, PlayerSfx::Special, "special"},
};
constexpr Move kJumpMove1{Type::JumpAttack1, PlayerSfx::JumpAttack1, "jump_attack1_1", "jump_attack1_2"};
constexpr Move kJumpMove2{Type::JumpAttack2, PlayerSfx::JumpAttack2, "jump_attack2_1", "jump_attack2_2"};
// The first jump attack comes in 70 of 100 cases, the second in the rest.
constexpr int kJumpMove1Percent = 70;
constexpr float kVibrationSeconds = 0.5f;

// The state reads the animation name and the sound as it starts, so both must be in place before
// changeState().
template <class AttackState>
void perform(Player& player, const Move& move, const char* animation) {
    PlayerAttack::_animName = animation;
    PlayerAttack::_sfx = move.sound;
    player.setCurrentAttack(move.type);
    player.changeState<AttackState>();
}

// The range relies on Skill1 to Skill4 standing in a row in MessageType. Special is absent because
// PlayerState::onMessage() deals with it before any state's onControl().
bool cancelsAttack(MessageType type) {
    using enum MessageType;
    return type == Jump || type == Dash || type == Charge || (type >= Skill1 && type <= Skill4);
}

} // namespace

bool PlayerState::startPlayerAttack(Player& player, PlayerAttackType type) {
    const auto move = std::ranges::find(kGroundMoves, type, &Move::type);
    if (move == kGroundMoves.end())
        return false;
    perform<PlayerAttack>(player, *move, move->animation);
    return true;
}

void PlayerAttack::onStart(Player& player) {
    player.beginAttackState(player.getSfx(_sfx));
    // With the stick released the hero keeps the facing he has.
    if (_currentSpeed != 0)
        faceStick(player);
}

void PlayerAttack::onUpdate(Player& player, float dt) {
    const float before = player.stateTime;
    player.advanceAttack(dt);
    const Fighter::Attack* attack = player.getCurAttack();
    if (!attack)
        return;

    // The span includes its start but not its end, so a moment is met in one frame only. At 0.5 it
    // is passed over by the frame from 0.48 to 0.5 and taken by the one from 0.5 to 0.52.
    const auto hasCome = [&](float moment) { return before <= moment && moment < player.stateTime; };
    if (hasCome(attack->startVibrate))
        platform::services().device->vibrate(kVibrationSeconds);
    if (hasCome(attack->startShake)) {
        // The record is const and the event takes a plain pointer, hence the local copy.
        ScreenShake shake = attack->shake;
        engine::runtime().emit(events::kShakeScreen, &shake);
    }
    if (player.isMoveAttacking() && _currentSpeed != 0) {
        faceStick(player);
        player.moveForward(commonsConfig().getFloat("attackMove") * dt);
    }
}

bool PlayerAttack::onControl(Player& player, MessageType type) {
    if (type == MessageType::Attack) {
        player.addAttack();
        return true;
    }
    if (!cancelsAttack(type) || player.isSpecialAttacking())
        return false;
    // The queue must be emptied first, or blows of the broken combo would follow after the new
    // move.
    player.clearAttack();
    return handleCommonControl(player, type);
}

// getNextAttack() gives None when nothing is queued; that is not in the table, so the hero falls
// through to idle and the combo starts over.
void PlayerAttack::onEnd(Player& player) {
    if (startPlayerAttack(player, player.getNextAttack()))
        return;
    player.setCurrentAttack(Type::None);
    player.changeState<PlayerIdle>();
}

bool PlayerJump::onControl(Player& player, MessageType type) {
    // The window is measured from the take-off, where PlayerJump sets stateTime to 0.
    const TimeWindow window{commonsConfig().getFloat("attackJumpStart"), commonsConfig().getFloat("attackJumpEnd")};
    if (type != MessageType::Attack || !window.contains(player.stateTime))
        return false;
    const Move& move = Utils::isPercentRate(kJumpMove1Percent) ? kJumpMove1 : kJumpMove2;
    perform<PlayerAttackJump>(player, move, move.animation);
    return true;
}

void PlayerAttackJump::onStart(Player& player) {
    PlayerAttack::onStart(player);
    // A press from an earlier jump attack must not count for this one.
    isSecondPartWanted = false;
}

// Later presses are swallowed but cannot take back an early one: with the end at 0.4, a press at
// 0.3 counts and one at 0.5 changes nothing. Jump, dash and skills do not break in here.
bool PlayerAttackJump::onControl(Player& player, MessageType type) {
    if (type != MessageType::Attack)
        return false;
    isSecondPartWanted |= player.stateTime <= player.getJumpAttackEnd();
    return true;
}

void PlayerAttackJump::onUpdate(Player& player, float dt) {
    PlayerAttack::onUpdate(player, dt);
    // The second part waits until the first has reached its end time, however early the press
    // came.
    if (!isSecondPartWanted || player.stateTime <= player.getJumpAttackEnd())
        return;
    // The sound set by perform() still tells which of the two jump attacks is running.
    const Move& move = _sfx == kJumpMove1.sound ? kJumpMove1 : kJumpMove2;
    perform<PlayerAttack>(player, move, move.secondPart);
}
