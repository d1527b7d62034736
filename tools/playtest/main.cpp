#include "engine/core/Diagnostics.h"
#include "playtest/Script.h"
#include "shell/CommandLine.h"
#include "shell/Options.h"

int main(int argc, char** argv) {
    using playtest::AdOutcome;
    playtest::Options options;
    std::string scriptFile;
    const std::map<std::string, AdOutcome> outcomes{
        {"reward", AdOutcome::Reward}, {"cancel", AdOutcome::Cancel}, {"none", AdOutcome::None}};

    CLI::App app("Runs the real game from a script; docs/playtest.md lists the commands.", "playtest");
    app.add_option("--data-dir", options.dataDirectory,
                   "Keep the save and the settings in this folder; a fresh temporary one unless given")
        ->type_name("DIR");
    app.add_option("--seed", options.seed,
                   "Seeds the game's random numbers for the run, and those of the monkey command (1)");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = shell::parseSize(text); },
           "The screen's size in pixels (1280x720)")
        ->type_name("WxH");
    app.add_option("--now", options.now, "The wall clock at launch, in epoch seconds");
    app.add_option("--locale", options.locale, "The device's language");
    app.add_option("--ads", options.ads, "How a rewarded video ends")->transform(CLI::CheckedTransformer(outcomes));
    app.add_flag("--window", options.showsWindow, "Show the run at real speed");
    app.add_option("script", scriptFile, "The script to run; standard input unless given")->check(CLI::ExistingFile);
    if (const auto status = shell::parseCommandLine(app, argc, argv))
        return *status;

    try {
        playtest::Session session(options);
        session.launch();
        std::ifstream file(scriptFile);
        return playtest::runScript(session, scriptFile.empty() ? std::cin : file, std::cout) ? 0 : 1;
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
}
