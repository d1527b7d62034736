#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "battle/screen/GameLayer.h"
#include "playtest/bot/BattleBot.h"
#include "playtest/bot/Hands.h"

namespace playtest {

using namespace engine;
using namespace hands;

namespace {

constexpr int kFramesPerLook = 5;
constexpr int kFramesPerAttack = 20;      // about three presses a second, as a thumb on a new game
constexpr int kFramesToNoticeBehind = 30; // someone new takes half a second to see that a foe has come round behind

// What the newcomer carries from one look to the next.
struct Habits {
    int framesToAttack = 0;
    int framesBehind = 0;
};

class Newcomer {
public:
    Newcomer(GameLayer& battle, Habits& habits) : battle_(battle), hero_(*battle.hero), habits_(habits) {}

    void decide() {
        habits_.framesToAttack -= kFramesPerLook;
        if (const Node* arrow = battle_.child("arrow"))
            return pressHighlighted(battle_, *arrow);
        if (const Enemy* foe = nearestFoe())
            return face(*foe);
        walk(isWayOpen(battle_) ? 1 : 0);
    }

private:
    const Enemy* nearestFoe() const {
        const Enemy* nearest = nullptr;
        for (const Enemy* enemy : battle_.enemies())
            if (enemy->hp > 0 && enemy->currentState && (!nearest || gapTo(*enemy, hero_) < gapTo(*nearest, hero_)))
                nearest = enemy;
        return nearest;
    }

    void face(const Enemy& foe) const {
        const float side = foe.getBodyBox().center().x >= hero_.x() ? 1 : -1, gap = gapTo(foe, hero_);
        const bool isFacing = hero_.facing() == side || gap < 0;
        habits_.framesBehind = isFacing ? 0 : habits_.framesBehind + kFramesPerLook;
        if (isFacing || habits_.framesBehind >= kFramesToNoticeBehind)
            walk(gap < reachOf(hero_) && isFacing ? 0 : side);
        if (habits_.framesToAttack <= 0 && battle_.find("attackButton")->isVisible()) {
            press(Key::S);
            habits_.framesToAttack = kFramesPerAttack;
        }
    }

    GameLayer& battle_;
    const Player& hero_;
    Habits& habits_;
};

} // namespace

Outcome playAsNewcomer(Session& session, float seconds) {
    Habits habits;
    return fightOut(session, seconds, kFramesPerLook, [&](GameLayer& battle) { Newcomer(battle, habits).decide(); });
}

} // namespace playtest
