#include "stress/Trials.h"

#include "engine/core/Runtime.h"
#include "stress/DataFolder.h"
#include "stress/Disk.h"
#include "stress/Process.h"
#include "stress/Spins.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

namespace stress {

namespace {

// Books a won battle, then buys, sells and upgrades at random.
constexpr const char* kSpree = "tap start\nbattle 0 2 0\nkey Space\nuntil Result\nmonkey 700";
constexpr uint32_t kRoundsPerSpree = 10;
constexpr uint32_t kRoundsPerSpin = 5; // of a kill, which spins the lucky wheel instead of going on a spree

// The game repeats itself exactly, so an undisturbed run tells what the save holds between any two frames.
class History {
public:
    History(const DataFolder& start, uint32_t seed) : seed(seed) {
        const DataFolder folder(start.path());
        std::istringstream record(resultOf(inOwnProcess([&] { return observe(folder, seed); })));
        int writes = 0;
        for (std::string row, value; record >> writes >> row >> std::quoted(value);)
            saveAfter_[writes][row] = value;
    }

    int writeCount() const { return saveAfter_.rbegin()->first; }

    // What is left when that write and all later ones are lost: the frame that made it may leave no trace.
    void expectNoTraceOf(int write, const DataFolder& folder) const {
        const auto after = saveAfter_.lower_bound(write), before = std::prev(after);
        const Snapshot found = SaveReader(folder).read();
        if (found != before->second && found != after->second)
            throw std::runtime_error(fmt::format("write {} left half an action: saved {}; lost {}", write,
                                                 differences(found, before->second),
                                                 differences(found, after->second)));
    }

    const uint32_t seed;

private:
    static std::string observe(const DataFolder& folder, uint32_t seed) {
        SaveReader reader(folder);
        std::ostringstream record;
        int noted = -1;
        const auto note = [&] {
            if (std::exchange(noted, disk::writesSoFar()) != disk::writesSoFar())
                for (const auto& [row, value] : reader.read())
                    record << noted << ' ' << row << ' ' << std::quoted(value) << '\n';
        };
        disk::restartCount();
        note();
        playtest::Session session(folder.options(seed));
        session.launch();
        note();
        session.afterStep = note;
        play(session, kSpree);
        return record.str();
    }

    std::map<int, Snapshot> saveAfter_; // by the number of writes so far
};

// The game must play on while the save fails, and say so.
std::string playExpectingWarning(const DataFolder& folder, uint32_t seed) {
    playtest::Session session(folder.options(seed));
    bool isWarned = false;
    session.afterStep = [&] { isWarned |= engine::runtime().overlay().find("alert") != nullptr; };
    session.launch();
    play(session, kSpree);
    if (!isWarned)
        throw std::runtime_error("the player was not told");
    return "the player was told";
}

void interrupt(Rounds& rounds, disk::Fault fault) {
    const DataFolder start(Progress::Rich);
    std::optional<History> history;
    rounds.run([&](uint32_t seed) {
        if (fault == disk::Fault::Kill && seed % kRoundsPerSpin == kRoundsPerSpin - 1)
            return killMidSpin(start, seed, static_cast<int>(seed / kRoundsPerSpin));
        if (!history || history->seed != seed / kRoundsPerSpree)
            history.emplace(start, seed / kRoundsPerSpree);
        const int write = 1 + static_cast<int>(std::mt19937(seed)() % history->writeCount());
        const DataFolder folder(start.path());
        const Ending ending = inOwnProcess([&] {
            disk::failAtWrite(write, fault);
            return playExpectingWarning(folder, history->seed);
        });
        if (ending.kind != (fault == disk::Fault::Kill ? Ending::Kind::Killed : Ending::Kind::Finished))
            throw std::runtime_error(fmt::format("at write {}: {}", write, ending.text));
        history->expectNoTraceOf(write, folder);
        return fmt::format("whole after write {} of {}", write, history->writeCount());
    });
}

} // namespace

void killWhileSaving(Rounds& rounds) {
    interrupt(rounds, disk::Fault::Kill);
}

void fillTheDisk(Rounds& rounds) {
    interrupt(rounds, disk::Fault::Full);
}

void forbidWriting(Rounds& rounds) {
    using std::filesystem::perms;
    rounds.run([](uint32_t seed) {
        const DataFolder folder(Progress::Rich);
        // Every other round there is not even a save to read.
        if (seed % 2 == 0)
            std::filesystem::remove(folder.saveFile());
        const std::string before = contentsOf(folder.saveFile());
        std::filesystem::permissions(folder.path(), perms::owner_read | perms::owner_exec);
        std::string outcome = resultOf(inOwnProcess([&] {
            disk::obeyPermissions();
            return playExpectingWarning(folder, seed);
        }));
        if (contentsOf(folder.saveFile()) != before)
            throw std::runtime_error("the save was changed");
        return outcome;
    });
}

} // namespace stress
