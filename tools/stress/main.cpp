/*
 * Reads a trial's name, a number of rounds and a first seed from the command line, runs that trial
 * and turns its failures into the exit code. One table gives both the names the parser accepts and
 * the functions to call.
 */
#include "engine/core/Diagnostics.h"
#include "shell/CommandLine.h"
#include "stress/Trials.h"

int main(int argc, char** argv) {
    using namespace stress;
    const std::map<std::string, void (*)(Rounds&)> trials{
        {"kill", killWhileSaving}, {"full-disk", fillTheDisk},          {"read-only", forbidWriting},
        {"assets", damageAssets},  {"player-files", damagePlayerFiles}, {"monkey", unleashMonkeys},
        {"replay", replay}};
    std::string trial;
    uint32_t seed = 1;
    int count = 1;

    CLI::App app("Mistreats the real game; docs/stress.md describes the trials.", "stress");
    shell::takesOneOf(
        app.add_option("trial", trial, "The trial to run; docs/stress.md says what each does")->required(),
        shell::namesOf(trials));
    shell::takesNumber(app.add_option("--rounds", count, "How many rounds to play, each in a process of its own (1)"),
                       "N", "a whole number above 0", 1);
    shell::takesNumber<uint32_t>(
        app.add_option("--seed", seed, "The first round's seed; each later round takes the next (1)"), "SEED",
        "a whole number below 2^32");
    if (const auto status = shell::parseCommandLine(app, argc, argv))
        return *status;

    try {
        // Seed 7 with 3 rounds stands for seeds 7, 8 and 9.
        Rounds rounds(seed, count);
        trials.at(trial)(rounds);
        return rounds.failures() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        // Rounds::run() already catches what a round throws, so this is for errors from outside
        // the rounds, such as in a trial's own preparations.
        engine::logError(error.what());
        return 1;
    }
}
