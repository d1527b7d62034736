#pragma once

#include "actors/ally/Ally.h"
#include "game/support/GameTest.h"

#include <map>

// An attacker whose hits are whatever a test wants them to be.
class Striker : public Character {
public:
    std::string getSkeletonName() const override { return "fighter"; }
    int getDamage(int, int) const override { return damage; }
    bool isFallAttacking() const override { return knocksDown; }
    bool isBlockableAttacking() const override { return isBlockable; }
    bool isSpecialAttacking() const override { return isSpecial; }
    bool isHurtAttacking() const override { return isHeavy; }

    int damage = 0;
    bool knocksDown = false, isBlockable = false, isSpecial = false, isHeavy = false;

private:
    bool initialize() override { return true; }
};

// A bare battlefield from 0 to 4000 with a cast of boxes. Everyone has 1000 hp, 100 atk and no defence. Most
// animations last half a second, and an attack's box reaches 200 ahead from 0.2 to 0.3 s.
class Arena : public GameTest {
protected:
    static constexpr float kHeroX = 2000;
    // Distances from its target that put an enemy in each class.
    static constexpr float kTooNear = 20, kNear = 150, kMedium = 300, kFar = 600, kOutOfReach = 1200;

    Arena();

    Player& addHero(PlayerType type = PlayerType::Warrius);
    Ally& addAlly(AllyType type);
    // To the right of the hero and facing it, idle, and with its decisions switched off.
    Enemy& addEnemy(EnemyType type, float distance = kNear);
    void clearEnemies();

    // Runs the exchanges that the battle loop would.
    void step();
    void wait(float seconds);
    bool waitFor(const Character& character, const std::string& animation, float seconds = 10);

    bool press(MessageType button);
    // A new hit from the striker, of about that damage. True when a state handled it.
    bool strike(Character& target, int damage);
    // A hit, not to be dodged, that takes the target from just above that share of its health to just below.
    void strikeAcross(Character& target, float share);
    // Where the skeletons in the world that play this animation stand.
    std::vector<float> effectsPlaying(const std::string& animation) const;
    std::vector<engine::Node*> bullets() const;
    static const std::string& playing(const Character& character) { return character.skeleton->animation(); }

    using Odds = std::map<std::string, int>; // percent by outcome
    static void expectOdds(const std::function<std::string()>& trial, const Odds& odds);

    engine::Node *world = nullptr, *enemies = nullptr;
    Player* hero = nullptr;
    Ally* ally = nullptr;
    Striker* striker = nullptr;
    std::map<std::string, int> eventCounts;
    std::map<const Character*, std::set<std::string>> played;

private:
    static void writeCast();
    static void writeTables();

    int strikes = 0;
};
