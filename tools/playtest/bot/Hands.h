#pragma once

#include "playtest/bot/BattleBot.h"

#include <functional>

class Enemy;
class GameLayer;
class Player;

// What every bot does the same way: it acts only through keys, as a player does.
namespace playtest::hands {

void press(engine::Key key);
void walk(float direction); // -1 left, 0 stand, 1 right

// The key of the button that the tutorial's arrow points at.
void pressHighlighted(const GameLayer& battle, const engine::Node& arrow);

// Between the hero and the near side of the enemy's body.
float gapTo(const Enemy& enemy, const Player& hero);
// How near a foe must be for the hero's combo to hit it.
float reachOf(const Player& hero);
bool isShooter(const Player& hero);
// Nothing is left to fight here, so walking on opens the next fight point.
bool isWayOpen(const GameLayer& battle);

// Hands the battle to `decide` every few frames until it ends or the time runs out.
Outcome fightOut(Session& session, float seconds, int framesPerDecision, const std::function<void(GameLayer&)>& decide);

} // namespace playtest::hands
