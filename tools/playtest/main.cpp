/*
 * Starts the game under the control of a script and turns the script's result into an exit status.
 * The command line is parsed into the options first, then a session is built from them and
 * launched, and only then does the script run, with its output on standard output. The status is 0
 * when the script succeeds and 1 when it fails or an exception gets this far.
 */
#include "engine/core/Diagnostics.h"
#include "playtest/Script.h"
#include "shell/CommandLine.h"
#include "shell/Options.h"

int main(int argc, char** argv) {
    using playtest::AdOutcome;
    playtest::Options options;
    std::string scriptFile;
    const std::vector<std::pair<std::string, AdOutcome>> outcomes{
        {"reward", AdOutcome::Reward}, {"cancel", AdOutcome::Cancel}, {"none", AdOutcome::None}};

    CLI::App app("Runs the real game from a script; docs/playtest.md lists the commands.", "playtest");
    app.add_option("--data-dir", options.dataDirectory,
                   "Keep the save and the settings in this folder; a fresh temporary one unless given")
        ->type_name("DIR");
    shell::takesNumber<uint32_t>(
        app.add_option("--seed", options.seed,
                       "Seeds the game's random numbers for the run, and those of the monkey command (1)"),
        "SEED", "a whole number below 2^32");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = shell::parseSize(text); },
           "The screen's size in pixels (1280x720)")
        ->type_name("WxH");
    shell::takesNumber<std::time_t>(app.add_option("--now", options.now, "The wall clock at launch, in epoch seconds"),
                                    "SECONDS", "a whole number of seconds");
    app.add_option("--locale", options.locale, "The device's language, such as de or zh_TW (en)")->type_name("CODE");
    shell::takesOneOf(app.add_option("--ads", options.ads, "How a rewarded video ends (reward)"), outcomes);
    app.add_flag("--window", options.showsWindow, "Show the run at real speed");
    // The path is checked during parsing, so a wrong one is reported before the game is launched.
    app.add_option("script", scriptFile, "The script to run; standard input unless given")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    // A status here means that the run is over before it began, as after a request for help or a
    // bad argument.
    if (const auto status = shell::parseCommandLine(app, argc, argv))
        return *status;

    // The session is created inside the block, so a failed launch is logged and gives 1 just as a
    // failed script step does.
    try {
        playtest::Session session(options);
        session.launch();
        // Without a script name this stream stays unopened and unused, since standard input is
        // read instead.
        std::ifstream file(scriptFile);
        return playtest::runScript(session, scriptFile.empty() ? std::cin : file, std::cout) ? 0 : 1;
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
}
