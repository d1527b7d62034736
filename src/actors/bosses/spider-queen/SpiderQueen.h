#pragma once

#include "actors/FightExtras.h"
#include "actors/SkeletonComponent.h"
#include "actors/bosses/Boss.h"
#include "actors/player/PlayerTypes.h"

struct SpiderQueenAttackType {
    enum {
        AttackNear,
        AttackNear1,
        AttackNear2,
        AttackFar,
        AttackSpecial1,
        AttackSpecial2,
        AttackSpecial3,
        AttackSpecial4
    };
};

// Webs, slows and burns her prey, and now and then turns a hit into a fall and a counter.
class SpiderQueen : public Boss {
public:
    static constexpr const char *kWebFigure = "spider-special-1", *kSpikeFigure = "spider-special-3";
    static inline const FightExtras kFightExtras{.figures = {kWebFigure, kSpikeFigure}};

    SpiderQueen();

    void setAttack(int kind) override;
    void checkTargetHit(Character* target) override;

private:
    // It holds one victim at a time.
    struct Web {
        engine::Weak<engine::Skeleton> skeleton;
        engine::Weak<Character> victim;
    };

    void addSpike(int index, float offset, float delay);
    // Gives a player the buff, unless the one she gave before still lasts.
    void afflict(Character* target, PlayerBuff buff, bool& isGiven);
    void castWeb(Character* target);
    void removeSpider();
    void releaseFrozenPlayer();
    void dropWeb();

    // SpiderQueenStates.cpp
    State<Character>* getFirstState() const override;
    void decide() override;
    bool isUntouchable() const override;
    bool dodge(const Character* attacker) override;
    void onKilled(const Character* attacker) override;

    SkeletonComponent component{*this};
    std::optional<Web> web;
    bool slowGiven = false, burnGiven = false;
};
