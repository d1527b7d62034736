/*
 * Lets random input loose on the game, each run in a process of its own. One trial only asks that
 * the run finishes; the other plays the same seed twice and compares the reports, then the saves.
 */
#include "stress/Trials.h"

#include "stress/DataFolder.h"
#include "stress/Process.h"

namespace stress {

namespace {

constexpr const char* kRomp = "monkey 5000";

Progress progressFor(uint32_t seed) {
    // Seeds 0, 1 and 2 give Fresh, Midway and Rich, and 3 starts over.
    return std::array{Progress::Fresh, Progress::Midway, Progress::Rich}[seed % 3];
}

std::string romp(const DataFolder& folder, uint32_t seed) {
    return resultOf(inOwnProcess([&] {
        playtest::Session session(folder.options(seed));
        session.launch();
        const std::string screens = play(session, kRomp);
        // The last scene and the time are part of the report, so replay notices when they differ.
        return screens + " ending on " + session.topScene() + " after " +
               std::to_string(std::lround(session.secondsRun)) + " s";
    }));
}

} // namespace

void unleashMonkeys(Rounds& rounds) {
    rounds.run([](uint32_t seed) { return romp(DataFolder(progressFor(seed)), seed); });
}

void replay(Rounds& rounds) {
    rounds.run([](uint32_t seed) {
        // Each run has its own folder, or the second would start from the save of the first.
        const DataFolder first(progressFor(seed)), second(progressFor(seed));
        if (romp(first, seed) != romp(second, seed))
            throw std::runtime_error("the runs took different ways");
        if (const std::string rows = differences(SaveReader(first).read(), SaveReader(second).read()); !rows.empty())
            throw std::runtime_error("the saves differ in " + rows);
        return "the same twice";
    });
}

} // namespace stress
