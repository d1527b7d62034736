#pragma once

#include "playtest/Session.h"

namespace playtest {

enum class Outcome { Win, Loss, Timeout };

// Fights the battle on screen until it ends. It sees the actors, as a player does, but acts only through keys.
Outcome autoplay(Session& session, float seconds);

} // namespace playtest
