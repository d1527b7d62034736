#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <variant>

namespace shell {

// What a program that runs in the shell says of itself in its help.
struct About {
    std::string name;    // as typed on the command line
    std::string purpose; // one line
};

struct Options {
    std::string dataDirectory; // empty for the usual place
    engine::Size size{1280, 720};
    bool isFullscreen = false;
    bool hasDeveloperKeys = false;
};

// The options, or the status to exit with once the help or a complaint has been printed.
std::variant<Options, int> parseOptions(const About& about, int argc, const char* const* argv);

// "1920x1080". Anything else throws a WrongValue for --size.
engine::Size parseSize(const std::string& text);

} // namespace shell
