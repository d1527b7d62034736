#pragma once

#include "playtest/Session.h"

#include <set>

namespace playtest {

// Gives the game `count` random inputs, and the names of the screens and pages it came to. A negative balance or
// equipment lists out of step are a Failure.
std::set<std::string> runMonkey(Session& session, int count);

} // namespace playtest
