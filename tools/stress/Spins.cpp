/*
 * Kills the game in the middle of a lucky wheel spin, then checks that the save holds all of that
 * spin or none of it. Each round plays one script twice from the same seed, each time in a process
 * of its own. The first run goes undisturbed and notes the frames in which the wheel turns, the
 * writes that start it, and the save before and after. The second dies at a frame or write drawn
 * from those ranges, which hits the right moment only if equal seeds give equal runs.
 */
#include "stress/Spins.h"

#include "engine/scene/Node.h"
#include "stress/Disk.h"
#include "stress/Process.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <iomanip>
#include <random>
#include <sstream>

namespace stress {

namespace {

// From the main page, with the day's free spin and videos all still there.
constexpr const char* kToTheWheel = "set DailyRewardTime \"1767268800\"\nset FreeSpinsUsed 0\nset VideoSpinsUsed 0\n"
                                    "tap start\nuntil Common\nwait 0.2\ntap btn-lucky-wheel\nwait 0.5\n";
constexpr float kLongestSpinSeconds = 15;

struct Payment {
    const char *name, *button;
};
constexpr std::array kPayments{Payment{"gem", "btnUseGem"}, Payment{"free", "btnFree"}, Payment{"video", "btnWatch"}};

std::string spinScript(const Payment& payment) {
    return fmt::format("{}tap {}\nuntil Dialog {}", kToTheWheel, payment.button, kLongestSpinSeconds);
}

bool isSpinning(const playtest::Session& session) {
    const engine::Node* border = session.find("gift-border");
    return border && border->isVisible();
}

// An undisturbed spin, frame by frame. The frames are counted from the launch, the writes from before it.
struct Spin {
    int firstFrame = -1, endFrame = -1; // the wheel turns from the first up to the end
    int firstWrite = 0, lastWrite = 0;  // those of the frame that starts it
    Snapshot before, after;             // the save just before that frame, and once the wheel has stopped

    static Spin observe(const DataFolder& start, uint32_t seed, const Payment& payment) {
        const DataFolder folder(start.path());
        // The watching process has its own memory, so what it saw comes back as text. A spin that
        // could not be watched throws here.
        std::istringstream record(resultOf(inOwnProcess([&] { return watch(folder, seed, payment); })));
        Spin spin;
        record >> spin.firstFrame >> spin.endFrame >> spin.firstWrite >> spin.lastWrite;
        // A row's name is read up to the next space, so it must hold none; values are quoted and
        // may.
        for (std::string side, row, value; record >> side >> row >> std::quoted(value);)
            (side == "before" ? spin.before : spin.after)[row] = value;
        return spin;
    }

private:
    static std::string watch(const DataFolder& folder, uint32_t seed, const Payment& payment) {
        SaveReader reader(folder);
        Spin spin;
        Snapshot latest;
        int frame = 0, writesRead = -1;
        disk::restartCount();
        playtest::Session session(folder.options(seed));
        session.launch();
        // Set after launch(), as in the run that gets killed, or the two frame counts would not
        // match.
        session.afterStep = [&] {
            ++frame;
            // Copied before the save is read again, so that the starting frame still knows the
            // save without its own writes.
            const Snapshot earlier = latest;
            const int earlierWrites = std::exchange(writesRead, disk::writesSoFar());
            if (earlierWrites != writesRead)
                latest = reader.read();
            if (spin.firstFrame < 0 && isSpinning(session)) {
                spin.firstFrame = frame;
                // With 7 writes before this frame and 9 after it, the range is 8..9. A frame
                // without writes gives 8..7, which killMidSpin() counts as 0.
                spin.firstWrite = earlierWrites + 1;
                spin.lastWrite = writesRead;
                spin.before = earlier;
            } else if (spin.firstFrame >= 0 && spin.endFrame < 0 && !isSpinning(session)) {
                spin.endFrame = frame;
                spin.after = latest;
            }
        };
        play(session, spinScript(payment));
        if (spin.endFrame < 0 || spin.before == spin.after)
            throw std::runtime_error(fmt::format("the {} spin did not run its course", payment.name));

        std::ostringstream record;
        record << spin.firstFrame << ' ' << spin.endFrame << ' ' << spin.firstWrite << ' ' << spin.lastWrite << '\n';
        for (const auto& [side, rows] : {std::pair{"before", &spin.before}, std::pair{"after", &spin.after}})
            for (const auto& [row, value] : *rows)
                record << side << ' ' << row << ' ' << std::quoted(value) << '\n';
        return record.str();
    }
};

} // namespace

std::string killMidSpin(const DataFolder& start, uint32_t seed, int turn) {
    // In turn, so that a few rounds try every payment and both ways of dying.
    const Payment& payment = kPayments[turn % kPayments.size()];
    const Spin spin = Spin::observe(start, seed, payment);
    std::mt19937 random(seed);
    const uint32_t writeDraw = random(), frameDraw = random();
    const int startWrites = spin.lastWrite - spin.firstWrite + 1; // none, if the start saves nothing
    // Three payments and two ways of dying pair up in full over turns 0 to 5: turn 3 is gem at a
    // write, turn 4 free at a frame. If the start saves nothing, odd turns use a frame too.
    const bool atWrite = startWrites > 0 && turn % 2 == 1;
    const int write = spin.firstWrite + static_cast<int>(writeDraw % std::max(1, startWrites));
    // The end is left out, as the wheel has stopped by then: for 40..100, a draw of 125 gives 40 +
    // 5 = 45. The end is set in a later step than the start, so the divisor is at least 1.
    const int frame = spin.firstFrame + static_cast<int>(frameDraw % (spin.endFrame - spin.firstFrame));

    const DataFolder folder(start.path());
    const Ending ending = inOwnProcess([&] {
        if (atWrite) {
            disk::failAtWrite(write, disk::Fault::Kill);
        } else {
            disk::restartCount();
        }
        playtest::Session session(folder.options(seed));
        session.launch();
        int frames = 0;
        session.afterStep = [&] {
            // Runs once the step is over, so a kill in the starting frame comes after that frame's
            // writes.
            if (!atWrite && ++frames == frame)
                std::raise(SIGKILL);
        };
        play(session, spinScript(payment));
        return std::string("the spin ended unharmed");
    });
    const std::string when = atWrite ? fmt::format("write {} of {}..{}", write, spin.firstWrite, spin.lastWrite)
                                     : fmt::format("frame {} of {}..{}", frame, spin.firstFrame, spin.endFrame);
    if (ending.kind != Ending::Kind::Killed)
        throw std::runtime_error(fmt::format("{} spin, at {}: {}", payment.name, when, ending.text));

    // Killed while it turned, the wheel must have been paid and have paid out; killed while saving the start, either.
    const Snapshot found = SaveReader(folder).read();
    if (found != spin.after && (!atWrite || found != spin.before)) {
        // Rows unlike the save before are what got through; rows unlike the save after are what is
        // missing.
        const auto rows = [&found](const Snapshot& other) {
            const std::string names = differences(found, other);
            return names.empty() ? std::string("nothing") : names;
        };
        throw std::runtime_error(fmt::format("{} spin killed at {} kept half of it: saved {}; lost {}", payment.name,
                                             when, rows(spin.before), rows(spin.after)));
    }
    return fmt::format("{} spin whole after a kill at {}", payment.name, when);
}

} // namespace stress
