#pragma once

#include "actors/enemy/Enemy.h"

#include <span>

// One row of a boss's attack table; its position is the attack's kind.
struct BossAttack {
    const char* record;
    const char* animation;
    const char* sound;
    std::optional<Enemy::Distance> distance; // the attack is dropped when its target has left this
};

// The frame that the five bosses share: a table of attacks, a decision made while idle, and one order of answering a
// hit.
class Boss : public Enemy {
public:
    enum class Aim { AtTarget, AsFacing };

    // Its kinds are 0 to attackCount() - 1.
    int attackCount() const { return static_cast<int>(attacks.size()); }
    // False when the attack needs another distance.
    virtual bool startAttack(int kind, Aim aim = Aim::AtTarget);
    // Makes it the current attack, and sets off whatever it casts.
    virtual void setAttack(int kind) { Character::setCurrentAttack(kind, true); }
    // The attack state has played out: ends the attack and goes idle, unless the boss says otherwise.
    virtual void finishAttack();

    virtual void beginIdle() { stateTime = 0; }
    // One idle frame: waits out a pending attack, or else decides.
    virtual void think();
    // Walks, and goes idle once a target lies in any of the distance boxes.
    void approach(float dt);
    bool answerHit(const HitData& hit);

protected:
    enum class CommonRecords { Shadow, Discard };

    // Under Shadow, one of the first five kinds keeps the record of the common enemies' key where there is one.
    Boss(std::span<const BossAttack> attacks, CommonRecords commonRecords)
        : attacks(attacks), commonRecords(commonRecords) {}
    void loadConfigs(const engine::ValueDict& map) override;
    // Adds the attack's mana charge where the boss decides by mana, and leaves it without an attack.
    void endAttack();
    virtual bool decidesByMana() const { return true; }

    // Sets pendingAttack or changes state.
    virtual void decide() = 0;

    // The steps of answerHit(), in order.
    virtual bool isUntouchable() const = 0;
    virtual bool dodge(const Character* /*attacker*/) { return false; }
    virtual void onKilled(const Character* attacker) = 0;
    virtual void onWounded(const Character* /*attacker*/, HpDrop /*drop*/) {}

    // For effects that are children of the boss. The distance is in world points, however large the boss is drawn.
    void placeAhead(engine::Node& effect, float distance) const { effect.setX(distance / scaleX()); }
    engine::Rect rangeOf(const engine::Node& effect, engine::Rect box) const;
    // How far the middle of the main target's body lies along the facing.
    float distanceAhead() const;

private:
    std::span<const BossAttack> attacks;
    CommonRecords commonRecords;
};
