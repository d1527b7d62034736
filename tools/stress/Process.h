#pragma once

#include <functional>
#include <string>

namespace stress {

// How a piece of work that ran in a process of its own came to an end.
struct Ending {
    enum class Kind { Finished, Threw, Killed, Crashed, Hung };

    Kind kind;
    std::string text; // what the work returned, or what went wrong
};

// The game's managers load once a process, and some runs are meant to die, so every run gets its own.
Ending inOwnProcess(const std::function<std::string()>& work);

// What the work returned. Any other ending throws.
std::string resultOf(const Ending& ending);

} // namespace stress
