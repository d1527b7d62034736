/*
 * Turns the command line into Options, or into an exit status when the program should not go on.
 * The parser writes most values straight into the result, while the window size goes through
 * parseSize, which checks its form and its limits.
 */
#include "shell/Options.h"

#include "shell/CommandLine.h"

namespace shell {

namespace {

constexpr int kSmallestSide = 180, kLargestSide = 8192;
constexpr const char* kSizeOption = "--size";

} // namespace

engine::Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0, height = 0;
    char separator = 0;
    stream >> width >> separator >> height;
    // The end of the text must follow the height, so "1280x720p" is refused. In "1280x" the height
    // stays 0 and fails the lower limit.
    if (!stream.eof() || separator != 'x' || std::min(width, height) < kSmallestSide ||
        std::max(width, height) > kLargestSide)
        throw WrongValue(kSizeOption, "a size such as 1920x1080", text);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::variant<Options, int> parseOptions(const About& about, int argc, const char* const* argv) {
    Options options;
    CLI::App app(about.purpose, about.name);
    app.add_option("--data-dir", options.dataDirectory, "Keep the save and the settings in this folder")
        ->type_name("DIR");
    // A WrongValue thrown in here is a CLI::ParseError, so parseCommandLine reports it like the
    // parser's own complaints.
    app.add_option_function<std::string>(
           kSizeOption, [&](const std::string& text) { options.size = parseSize(text); }, "Window size (1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.isFullscreen, "Start in full screen; F11 switches at any time");
    app.add_flag("--dev-keys", options.hasDeveloperKeys,
                 "In battle: Space wins, Enter loses, R restarts, N and Z skip a stage and a zone");
    if (const auto status = parseCommandLine(app, argc, argv))
        return *status;
    return options;
}

} // namespace shell
