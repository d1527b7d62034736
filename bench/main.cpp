/*
 * Runs one measure, chosen on the command line, against a zone's boss battle. Each measure
 * launches its own Session, prepares it, stages battles through Brawl and hands its figures to the
 * Report that main() owns. The frames measure uses a window, while the simulation and memory
 * measures do without. The exit status is 0 if every target was met, and 1 after a miss or an
 * exception.
 */
#include "bench/Brawl.h"
#include "bench/Gauges.h"
#include "engine/core/Diagnostics.h"
#include "playtest/Script.h"
#include "shell/CommandLine.h"
#include "shell/HugePages.h"

#include <fmt/core.h>

namespace {

using namespace bench;
using playtest::Session;

constexpr int kCrowd = 12;
constexpr double kMilliseconds = 1000;

void launch(Session& session) {
    session.launch();
    playtest::play(session, "setting tutorial_step 9");
}

// What a player sees, in a real window at real speed.
void measureFrames(Report& report, int zone) {
    // Taken before the session exists, so that creating the window and launching count towards
    // both start-up figures.
    const double launched = wallSeconds();
    Session session({.showsWindow = true});
    launch(session);
    session.step();
    report.atMost("first frame", wallSeconds() - launched, 0.5, "s");
    session.waitFor([&] { return session.find("start")->isVisible(); }, 60);
    report.atMost("ready to start", wallSeconds() - launched, 1.5, "s");

    Brawl::prepare(session);
    // Taken after prepare(), so that only the opening of the battle is timed.
    const double chosen = wallSeconds();
    Brawl brawl(session, zone);
    report.atMost("menu to battle", wallSeconds() - chosen, 1, "s");

    // From here, so that every kind's first appearance is among the frames.
    std::vector<double> frames;
    int drawCalls = 0;
    // The callback keeps its own time of the previous step, starting now, so the first entry does
    // not include the loading of the battle. It must be set before gather(), whose steps also
    // belong in the frame times.
    session.afterStep = [&, last = wallSeconds()]() mutable {
        frames.push_back(kMilliseconds * (wallSeconds() - last));
        last = wallSeconds();
        drawCalls = std::max(drawCalls, session.drawCalls());
    };
    brawl.gather(kCrowd);
    // Processor time is averaged over the fight alone, so the frames recorded while gathering are
    // subtracted from the count.
    const size_t framesBefore = frames.size();
    const double processorBefore = processorSeconds();
    brawl.fight(20);
    const double processorEach =
        (processorSeconds() - processorBefore) / static_cast<double>(frames.size() - framesBefore);

    // The three figures below pick by position, so they need the frames in ascending order. Of
    // 1200 frames, the median is at index 600, the 99 % mark at 1188 and the longest at 1199.
    std::ranges::sort(frames);
    report.note("median frame", frames[frames.size() / 2], "ms");
    report.atMost("99 % of frames within", frames[frames.size() * 99 / 100], 20, "ms");
    report.atMost("longest frame", frames.back(), 50, "ms");
    report.atMost("processor time a frame, all threads", kMilliseconds * processorEach, 65, "ms");
    report.atMost("most draw calls in a frame", drawCalls, 40, "");
    report.atMost("peak memory", peakMebibytes(), 300, "MiB");
}

void measureSimulation(Report& report, int zone) {
    constexpr float kSeconds = 120;
    constexpr int kFew = 5, kMany = 50;
    Session session({});
    launch(session);
    Brawl::prepare(session);
    // Gives simulated seconds per second of processor time: 120 seconds that cost 0.5 come to
    // 240x. The clock starts after gather(), so summoning the crowd is not counted.
    const auto speedWith = [&](int enemyCount) {
        Brawl brawl(session, zone);
        brawl.gather(enemyCount);
        const double before = processorSeconds();
        brawl.fight(kSeconds);
        return kSeconds / (processorSeconds() - before);
    };
    report.atLeast(fmt::format("speed without drawing, {} enemies", kCrowd), speedWith(kCrowd), 200, "x");
    // Both runs simulate the same time, so the inverted ratio of speeds is the ratio of costs.
    // Speeds of 300x with 5 enemies and 50x with 50 give 6, within the limit of 10, which stands
    // for a cost that grows in step with the crowd.
    report.atMost(fmt::format("cost of {} enemies over that of {}", kMany, kFew), speedWith(kFew) / speedWith(kMany),
                  double{kMany} / kFew, "x");
}

void measureMemory(Report& report, int zone) {
    constexpr int kWarmUps = 10, kBattles = 100;
    Session session({});
    launch(session);
    Brawl::prepare(session);
    // Plays whole battles one after another in the same session, each through to its result, so
    // that whatever a battle leaves behind adds up in the returned figure.
    const auto residentAfter = [&](int battles) {
        for (; battles > 0; --battles) {
            Brawl brawl(session, zone);
            brawl.gather(kCrowd);
            brawl.fight(10);
            session.draw();
            playtest::play(session, "key Space\nuntil Result");
            session.draw();
        }
        return residentMebibytes();
    };
    // The warm-up must come before the long run: what the first ten battles load and keep is then
    // part of the baseline and not of the growth.
    const double settled = residentAfter(kWarmUps);
    // The allocator alone accounts for a few mebibytes either way.
    report.atMost(fmt::format("memory growth over {} battles", kBattles), residentAfter(kBattles) - settled, 8, "MiB");
}

} // namespace

int main(int argc, char** argv) {
    // As the game does, so that the frames measured are the player's.
    shell::restartWithHugePages(argv);
    const std::map<std::string, void (*)(Report&, int)> measures{
        {"frames", measureFrames}, {"simulation", measureSimulation}, {"memory", measureMemory}};
    std::string measure;
    int zone = 1;
    CLI::App app("Measures a crowded boss battle against the game's targets; scripts/bench runs every measure.",
                 "benchmark");
    shell::takesOneOf(
        app.add_option("measure", measure,
                       "What to measure: frames in a real window, speed without drawing, or memory over many battles")
            ->required(),
        shell::namesOf(measures));
    shell::takesNumber(app.add_option("--zone", zone, "The zone whose boss and enemies fight, 1 to 5 (1)"), "N",
                       "a whole number from 1 to 5", 1, 5);
    // A status means that the program ends here, before any session is launched.
    if (const auto status = shell::parseCommandLine(app, argc, argv))
        return *status;

    try {
        Report report;
        // Players count zones from 1 and the code from 0, so zone 5 is passed on as 4.
        measures.at(measure)(report, zone - 1);
        return report.isAllMet() ? 0 : 1;
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
}
