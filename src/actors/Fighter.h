#pragma once

#include "actors/Character.h"

#include <unordered_map>

// A hero or an ally: its attacks come from a table, and heavy losses in a short time knock it down.
class Fighter : public Character {
public:
    struct AttackHit {
        int damage; // percent of atk
        bool isFall;
    };

    // Times are seconds into the attack; a negative one never comes.
    struct Attack {
        std::unordered_map<int, AttackHit> hits;
        TimeWindow moveWindow;
        float move;
        float startVibrate, startShake;
        ScreenShake shake;
        int manaCharge;
        bool isBlockable, isSpecial, isHurt;
    };

    void update(float dt) override;

    int getDamage(int attackId, int hitIndex) const override;
    bool isFallAttacking() const override;
    bool isBlockableAttacking() const override { return hasFlag(&Attack::isBlockable); }
    bool isSpecialAttacking() const override { return hasFlag(&Attack::isSpecial); }
    bool isHurtAttacking() const override { return hasFlag(&Attack::isHurt); }
    const Attack* getCurAttack() const { return findAttack(currentAttack); }
    // Has lost a tenth of its hit points within about two seconds.
    bool isFalling() const;
    // Advances stateTime and makes the attack's forward move.
    void advanceAttack(float dt);

protected:
    void loadStats(const Config& config) override;
    void loadConfigs(const engine::ValueDict& map) override;
    // False when the file is missing or empty.
    bool loadConfigFile(const std::string& file);
    const engine::Value& requiredKey(const engine::ValueDict& map, std::string_view key) const;

private:
    const Attack* findAttack(int attackId) const;
    bool hasFlag(bool Attack::*flag) const;

    std::unordered_map<int, Attack> attacks;
    int hpMark = 0;
    float hpMarkTime = 0;
};
