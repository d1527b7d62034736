#pragma once

#include "bake/core/Job.h"

namespace bake {

// Effects: the recipes of content/sounds, synthesised into sounds/menu and sounds/game.
void planSounds(Plan& plan);

// Music: the ABC scores of content/music, performed into seamless loops in sounds/.
void planMusic(Plan& plan);

} // namespace bake
