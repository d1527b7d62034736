#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <variant>

namespace shell {

struct Options {
    std::string dataDirectory; // empty for the usual place
    engine::Size size{1280, 720};
    bool isFullscreen = false;
    bool hasDeveloperKeys = false;
};

// The options, or the status to exit with once the help or a complaint has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

// "1920x1080". Anything else throws the option parser's error.
engine::Size parseSize(const std::string& text);

} // namespace shell
