/*
 * Turns a bot's decisions into key events and measures the battlefield for it. The fight loop
 * hands the battle to a callback, runs a few frames and repeats. An arrow key stays down between
 * decisions, until a later walk or the end of the loop lets it go.
 */
#include "playtest/bot/Hands.h"

#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"

#include <algorithm>
#include <cmath>

namespace playtest::hands {

using namespace engine;

namespace {

constexpr float kShotReach = 300, kComboReach = 125;
constexpr std::array kTaughtKeys{std::pair{"attackButton", Key::S}, std::pair{"dashButton", Key::D},
                                 std::pair{"jumpButton", Key::A}, std::pair{"skill-1", Key::Digit1},
                                 std::pair{"specialButton", Key::W}};

} // namespace

void press(Key key) {
    runtime().input().key(key, true);
    runtime().input().key(key, false);
}

// A key is let go before the other is pressed, as fingers do: the other way round, letting go stops the hero.
void walk(float direction) {
    if (direction <= 0)
        runtime().input().key(Key::Right, false);
    if (direction >= 0)
        runtime().input().key(Key::Left, false);
    runtime().input().key(Key::Left, direction < 0);
    runtime().input().key(Key::Right, direction > 0);
}

void pressHighlighted(const GameLayer& battle, const Node& arrow) {
    walk(0);
    // Only horizontal distance counts: the taught button whose x is closest to the arrow's gives
    // the key.
    const auto offset = [&](const auto& taught) { return std::abs(battle.find(taught.first)->x() - arrow.x()); };
    press(std::ranges::min(kTaughtKeys, {}, offset).second);
}

float gapTo(const Enemy& enemy, const Player& hero) {
    // Negative once the hero stands within the body's width: with its centre at 500 and a width of
    // 80, a hero at 400 has a gap of 60, one at 480 a gap of -20.
    return std::abs(enemy.getBodyBox().center().x - hero.x()) - enemy.getBodyBox().width / 2;
}

bool isShooter(const Player& hero) {
    return hero.playerType == PlayerType::Mage || hero.playerType == PlayerType::Archer;
}

float reachOf(const Player& hero) {
    return isShooter(hero) ? kShotReach : kComboReach;
}

bool isWayOpen(const GameLayer& battle) {
    return !battle.tower && (stages().fightPointIndex < 0 || stages().isLastWaveOfFp()) && battle.enemies().empty();
}

Outcome fightOut(Session& session, float seconds, int framesPerDecision,
                 const std::function<void(GameLayer&)>& decide) {
    session.until("Game");
    // Held weakly because a step may end the battle's life; a battle that is gone counts as a
    // Timeout, like one still undecided.
    const Weak<GameLayer> battle = GameLayer::current();
    for (const double deadline = session.secondsRun + seconds;
         battle && !battle->hasEnded() && session.secondsRun < deadline;) {
        decide(*battle.get());
        session.step(framesPerDecision);
    }
    // Otherwise an arrow key held by the last decision would stay down in the menus.
    runtime().input().releaseAll();
    return !battle || !battle->hasEnded() ? Outcome::Timeout : battle->isWon() ? Outcome::Win : Outcome::Loss;
}

} // namespace playtest::hands
