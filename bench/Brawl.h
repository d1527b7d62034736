#pragma once

#include "playtest/Session.h"

class GameLayer;

namespace bench {

// The battle that is measured: a zone's boss and a crowd of its enemies against the bot, with nobody able to die.
class Brawl {
public:
    // Goes from the start screen to the hub, with a hero who has every skill and an ally.
    static void prepare(playtest::Session& session);

    // Opens the zone's boss stage.
    Brawl(playtest::Session& session, int zone);

    // Brings in the boss, and others until there are that many.
    void gather(int enemyCount);
    void fight(float seconds);

private:
    playtest::Session& session_;
    GameLayer* battle_;
};

} // namespace bench
