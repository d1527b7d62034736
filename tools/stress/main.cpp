#include "engine/core/Diagnostics.h"
#include "shell/CommandLine.h"
#include "stress/Trials.h"

#include <limits>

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
    app.add_option("trial", trial, "The trial to run; docs/stress.md says what each does")
        ->required()
        ->check(CLI::IsMember(trials));
    app.add_option("--rounds", count, "How many rounds to play, each in a process of its own (1)")
        // Rather than CLI::PositiveNumber, whose complaint quotes the double type's range in 300 digits.
        ->check(CLI::Range(1, std::numeric_limits<int>::max(), "POSITIVE"));
    app.add_option("--seed", seed, "The first round's seed; each later round takes the next (1)");
    if (const auto status = shell::parseCommandLine(app, argc, argv))
        return *status;

    try {
        Rounds rounds(seed, count);
        trials.at(trial)(rounds);
        return rounds.failures() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
}
