#pragma once

#include "actors/player/Player.h"

// What all of the hero's states share: the stick, the special attack and the reaction to hits.
class PlayerState : public StateOf<Player> {
public:
    static void reset();
    bool onMessage(Character& character, const Message& message) final;

protected:
    // The buttons that only some states answer.
    virtual bool onControl(Player&, MessageType) { return false; }
    void onEnd(Player& player) override;
    bool onAttacked(Player& player, const HitData& hit) final;

    // False, changing nothing, for None and the jump attacks.
    static bool startPlayerAttack(Player& player, PlayerAttackType type);
    static bool handleCommonControl(Player& player, MessageType type);
    static void faceStick(Player& player);
    static void walk(Player& player, float dt, float pace = 1);

    static inline int _currentSpeed = 0;      // the stick: -1 left, 0 released, 1 right
    static inline float _currentRotation = 0; // the facing it asks for
};

// Standing or running: every button works.
class PlayerReadyState : public PlayerState {
    bool onControl(Player& player, MessageType type) override;
};

// Holding the attack button: letting go strikes.
class PlayerChargeState : public PlayerState {
    bool onControl(Player& player, MessageType type) override;
};

class PlayerIdle : public Looping<PlayerIdle, PlayerReadyState, "idle"> {
    void onStart(Player& player) override;
    void onUpdate(Player& player, float dt) override;
};

class PlayerIdleToRun : public OneShot<PlayerIdleToRun, PlayerState, "idle_to_move"> {
    void onUpdate(Player& player, float dt) override;
    void onEnd(Player& player) override;
};

class PlayerRun : public Looping<PlayerRun, PlayerReadyState, "move"> {
    void onUpdate(Player& player, float dt) override;
};

class PlayerRunToIdle : public OneShot<PlayerRunToIdle, PlayerState, "move_to_idle"> {
    void onUpdate(Player& player, float dt) override;
};

// The height of a jump lies in its animation.
class PlayerJump : public OneShot<PlayerJump, PlayerState, "jump"> {
    void onStart(Player& player) override;
    void onUpdate(Player& player, float dt) override;
    bool onControl(Player& player, MessageType type) override;
};

class PlayerCharge : public OneShot<PlayerCharge, PlayerChargeState, "charge"> {
    void onEnd(Player& player) override;
};

class PlayerCharging : public Looping<PlayerCharging, PlayerChargeState, "charging"> {
    void onUpdate(Player& player, float) override { faceStick(player); }
};

// The mage's blink ahead.
class PlayerDash : public OneShot<PlayerDash, PlayerState, "dash"> {
    void onEnd(Player& player) override;
};

class PlayerFall : public OneShot<PlayerFall, PlayerState, "fall"> {
    void onStart(Player& player) override;
    void onUpdate(Player& player, float dt) override;

    engine::Vec2 attackerPosition;
};

class PlayerDie : public OneShot<PlayerDie, PlayerState, "die"> {
    void onStart(Player& player) override;
    void onEnd(Player& player) override { player.isDeathFinished = true; }
};

class PlayerAttack : public OneShot<PlayerAttack, PlayerState> {
public:
    const char* getAnim() const override { return _animName; }

    // Set just before the state is entered.
    static inline const char* _animName = "";
    static inline PlayerSfx _sfx{};

protected:
    void onStart(Player& player) override;
    void onUpdate(Player& player, float dt) override;
    bool onControl(Player& player, MessageType type) override;
    void onEnd(Player& player) override;
};

// The first part of a jump attack; the second is an ordinary PlayerAttack.
class PlayerAttackJump : public OneShot<PlayerAttackJump, PlayerAttack> {
    const char* getAnim() const override { return _animName; }
    void onStart(Player& player) override;
    void onUpdate(Player& player, float dt) override;
    bool onControl(Player& player, MessageType type) override;

    bool isSecondPartWanted = false;
};
