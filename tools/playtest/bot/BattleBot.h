#pragma once

#include "playtest/Session.h"

namespace playtest {

enum class Outcome { Win, Loss, Timeout };

// Fights the battle on screen until it ends. It sees the actors, as a player does, but acts only through keys.
Outcome autoplay(Session& session, float seconds);
// Fights it as someone new to the game does: presses what the tutorial asks for, walks up to the nearest foe, faces
// it and mashes attack. It never dodges, jumps away, retreats, eats or uses a skill or the special unasked.
Outcome playAsNewcomer(Session& session, float seconds);

} // namespace playtest
