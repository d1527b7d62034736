#pragma once

#include "actors/Fighter.h"
#include "actors/player/PlayerTypes.h"
#include "data/GameTypes.h"

#include <array>

// The hero. The controls steer it with messages; see PlayerStates.h.
class Player : public Fighter {
public:
    // With the stats, costume and skills of the save's current character. Null when its figure is missing.
    static engine::Ref<Player> createWithType(PlayerType type);

    explicit Player(PlayerType type) : playerType(type) {}

    std::string getSkeletonName() const override;
    int getSkeletonIndex() const override;
    int getDamage(int attackId, int hitIndex) const override;
    void attacked(Character* attacker, int attackId, int hitIndex, float factor) override;
    void clearAttack() override;
    virtual void setCurrentAttack(PlayerAttackType type);
    std::string getSfx(PlayerSfx sound) const;

    // The combo: each accepted press queues the next blow of the chain, which getNextAttack() takes.
    void addAttack();
    PlayerAttackType getNextAttack();
    // Until then a second press brings the second part of the jump attack.
    float getJumpAttackEnd() const;
    bool isMoveAttacking() const; // the stick steers this attack

    // Lasts five seconds from its latest application.
    void setBuff(PlayerBuff buff, std::function<void()> onEnded = {});
    // These ignore a percentage outside (0, 100].
    void increaseHpPercent(float percent, bool showNumber);
    void decreaseHpPercent(float percent, bool showNumber);
    void increaseAtkPercent(float percent);
    void increaseDefPercent(float percent);

    // Stands up after a continue; the caller restores its hit points.
    void saveMe();
    // Keeps isNoHit for the length of a blink, then clears it.
    void startBlinking();
    void stopBlinking();

    const PlayerType playerType;

protected:
    bool initialize() override;
    void loadConfigs(const engine::ValueDict& map) override;

    // Sets the animation speed and, for None, ends the combo.
    void paceAttack(PlayerAttackType type);
    // Calls `spawn` with a hit index of its own after a delay in animation time, even if the attack was cut short.
    void spawnAfter(const char* keyPrefix, float delay, std::function<void(int hitIndex)> spawn);
    // A random offset of up to that many steps either way. One too near an edge is doubled to the other side.
    float scatteredOffset(int steps, float edgeMargin) const;

private:
    struct Buff {
        engine::Node* icon = nullptr; // null while it is not in effect
        int defChange = 0, spdChange = 0;
        std::function<void()> onEnded;
    };

    void startBuff(PlayerBuff kind, Buff& buff);
    void showHpNumber(std::string text, engine::Color color);

    std::string sfxAlias;
    std::array<Buff, 3> buffs;
    int queuedAttacks = 0, comboIndex = -1, spawnCounter = 0;
    bool isWaitingNextAttack = false, isBlinking = false;
    float jumpAttack1End = 0, jumpAttack2End = 0;
    float timeScaleNormal = 0, timeScaleSkill = 0, timeScaleDash = 0, waitForNextAttack = 0;
};
