/*
 * Damages one file per round, a game asset or a player's own file, and plays a fixed tour on it in
 * a separate process. The seed chooses both file and damage, so a round can be repeated. With a
 * damaged asset the game may stop with an exception but not crash or hang; with a damaged player
 * file it must finish, and an unreadable save must stay untouched. The damage is done inside the
 * round's own folder.
 */
#include "stress/Trials.h"

#include "engine/files/Files.h"
#include "stress/DataFolder.h"
#include "stress/Process.h"

#include <fmt/core.h>

#include <fstream>

namespace stress {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTour = "tap start\nmonkey 250\nbattle 0 0 0\nautoplay 20\nmonkey 150";

// What the tour reads: every file in these folders whose name starts like this.
constexpr std::array kAssetsRead{"configs/",
                                 "configs/players/swordman",
                                 "configs/zones/zones",
                                 "configs/zones/zone-1/stage-1.",
                                 "anims/swordman.",
                                 "anims/skeleton-melee.",
                                 "anims/monsters-1.",
                                 "anims/portal.",
                                 "images/common.",
                                 "images/game.",
                                 "images/zone-1.",
                                 "fonts/",
                                 "particles/particle-zone-1",
                                 "languages/language_en"};
// Negative, zero, plausible but wrong, far out of range, and too large for a 64-bit integer.
constexpr std::array kWildNumbers{"-1", "0", "77", "-99999", "1e30"};

std::vector<std::string> assetsRead() {
    std::vector<std::string> names;
    // Lists the folder up to the last slash, then keeps what matches the whole prefix:
    // "anims/portal." lists "anims".
    for (const std::string prefix : kAssetsRead)
        for (const std::string& name : engine::files::list(prefix.substr(0, prefix.rfind('/'))))
            if (name.starts_with(prefix))
                names.push_back(name);
    return names;
}

class Vandal {
public:
    explicit Vandal(uint32_t seed) : dice_(seed) {}

    // A limit of 0 counts as 1 and gives 0, which avoids a division by zero.
    size_t below(size_t limit) { return dice_() % std::max<size_t>(limit, 1); }

    // Writes a damaged copy, and says how. Most damage leaves the syntax whole, to get past the parsers.
    std::string damage(const fs::path& original, const fs::path& copy) {
        // The original is read whole before anything is written, so both paths may name the same
        // file.
        bytes_ = contentsOf(original);
        // Of eight kinds three change numbers, two misspell words, and cutting, flipping and
        // dropping have one each. A file of 4000 bytes is hit 1 to 11 times.
        const size_t kind = below(8), times = 1 + below(1 + bytes_.size() / 400);
        for (size_t i = 0; i < times && kind > 0; ++i)
            kind == 1 ? flipByte() : kind < 5 ? replaceNumber() : kind < 7 ? misspellWord() : dropLine();
        // The new length is below the old one, so a file that is not empty loses at least a byte.
        if (kind == 0)
            bytes_.resize(below(bytes_.size()));
        fs::create_directories(copy.parent_path());
        // The temporary stream closes at the end of this statement, so the copy is complete before
        // the game reads it.
        std::ofstream(copy, std::ios::binary) << bytes_;
        return kind == 0   ? "cut short"
               : kind == 1 ? "bytes flipped"
               : kind < 5  ? "wild numbers"
               : kind < 7  ? "misspelt"
                           : "lines dropped";
    }

private:
    void flipByte() { bytes_[below(bytes_.size())] ^= static_cast<char>(1 << below(8)); }

    void replaceNumber() {
        // The search runs from a random place to the end without wrapping round, so a hit may
        // change nothing.
        const size_t digit = bytes_.find_first_of("0123456789", below(bytes_.size()));
        if (digit == std::string::npos)
            return;
        // Goes back over digits, points and minus signs, so a search landing on the 2 of -12.5
        // replaces the whole number. At the start of the file nothing is found, and npos + 1 wraps
        // to 0.
        const size_t start = bytes_.find_last_not_of("-.0123456789", digit) + 1;
        bytes_.replace(start, bytes_.find_first_not_of(".0123456789", digit) - start,
                       kWildNumbers[below(kWildNumbers.size())]);
    }

    // The first letter of a quoted word or of an element's text.
    void misspellWord() {
        const size_t mark = bytes_.find_first_of("\">", below(bytes_.size()));
        // After a mark at the very end this reads the string's closing null, which is no letter.
        // With "<string>idle" the word becomes "Qdle".
        if (mark != std::string::npos && std::isalpha(static_cast<unsigned char>(bytes_[mark + 1])))
            bytes_[mark + 1] = 'Q';
    }

    // A key with its value, where the two take a line each.
    void dropLine() {
        const size_t key = bytes_.find("<key>", below(bytes_.size()));
        // The sizeof counts the closing null, which makes up for the line break in the searched
        // text, so the search starts on the value's line.
        const size_t end = bytes_.find('\n', bytes_.find("</key>\n", key) + sizeof "</key>");
        // A key whose value opens a dict or an array stays, since dropping only the opening tag
        // would break the nesting.
        if (key != std::string::npos && end != std::string::npos &&
            bytes_.substr(key, end - key).find("\t<dict>") == std::string::npos &&
            bytes_.substr(key, end - key).find("\t<array>") == std::string::npos)
            bytes_.erase(key, end - key);
    }

    std::mt19937 dice_;
    std::string bytes_;
};

Ending tour(const DataFolder& folder, uint32_t seed) {
    return inOwnProcess([&] {
        playtest::Session session(folder.options(seed));
        // Set in the child process, so it ends with the round, and before launch, so that the game
        // loads the damaged copies.
        engine::files::setOverlayRoot(folder.path() / "assets");
        session.launch();
        play(session, kTour);
        session.draw();
        return "played on";
    });
}

bool isReadable(const DataFolder& folder) {
    // Reads a copy, so that opening the save cannot alter the file whose bytes are compared later.
    const DataFolder copy(folder.path());
    try {
        return !SaveReader(copy).read().empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

void damageAssets(Rounds& rounds) {
    // Made once by playing a script; the rounds then only copy it.
    const DataFolder start(Progress::Midway);
    const std::vector<std::string> names = assetsRead();
    rounds.run([&](uint32_t seed) {
        const DataFolder folder(start.path());
        Vandal vandal(seed);
        const std::string& name = names[vandal.below(names.size())];
        const std::string damage = vandal.damage(engine::files::resolve(name), folder.path() / "assets" / name);
        const Ending ending = tour(folder, seed);
        std::string outcome = fmt::format("{}, {}: {}", name, damage, ending.text);
        if (ending.kind != Ending::Kind::Finished && ending.kind != Ending::Kind::Threw)
            throw std::runtime_error(outcome);
        return outcome;
    });
}

void damagePlayerFiles(Rounds& rounds) {
    const DataFolder start(Progress::Midway);
    rounds.run([&](uint32_t seed) {
        const DataFolder folder(start.path());
        const bool isSave = seed % 2 == 0;
        const fs::path file = isSave ? folder.saveFile() : folder.path() / "settings.plist";
        const std::string damage = fmt::format("{}, {}", file.filename().string(), Vandal(seed).damage(file, file));
        // Taken after the damage, as the tour must leave exactly these bytes when the save is
        // unreadable. A save that still reads may change in play.
        const std::string before = contentsOf(file);
        const bool isUnreadable = !isReadable(folder);
        if (const Ending ending = tour(folder, seed); ending.kind != Ending::Kind::Finished)
            throw std::runtime_error(damage + ": " + ending.text);
        if (isUnreadable && contentsOf(file) != before)
            throw std::runtime_error(damage + ": the damaged save was changed");
        return damage + ": played on";
    });
}

} // namespace stress
