#pragma once

#include "playtest/Session.h"

namespace playtest {

struct BattleRecord {
    int stage; // counted from 0 over all zones and difficulties
    int level, maxHp, atk, def;
    float seconds, hpLeft;
    bool isWon;
};

// Plays from the start screen to the last stage, or until `mostBattles` are fought. A battle that never ends is a
// Failure. The tutorial is not among the records.
std::vector<BattleRecord> playCampaign(Session& session, size_t mostBattles);

} // namespace playtest
