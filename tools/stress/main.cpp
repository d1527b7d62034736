#include "engine/core/Diagnostics.h"
#include "stress/Trials.h"

#include <CLI/CLI.hpp>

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
    app.add_option("trial", trial)->required()->check(CLI::IsMember(trials));
    app.add_option("--rounds", count)->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Of the first round");
    CLI11_PARSE(app, argc, argv);

    try {
        Rounds rounds(seed, count);
        trials.at(trial)(rounds);
        return rounds.failures() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
}
