#pragma once

#include "engine/core/Application.h"
#include "shell/Options.h"

#include <functional>

namespace shell {

// A whole desktop program: reads the options, opens the window and runs the application that `start` gives until it
// or the player ends it. Returns the exit status.
int run(const About& about, int argc, const char* const* argv, const std::function<engine::Application&()>& start);

} // namespace shell
