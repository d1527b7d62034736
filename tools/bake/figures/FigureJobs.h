#pragma once

#include "bake/core/Job.h"

namespace bake {

// content/figures and content/effects: skeletons, their atlases, and the records that describe them to the game.
void planFigures(Plan& plan);

} // namespace bake
