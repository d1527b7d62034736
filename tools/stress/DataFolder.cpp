/*
 * Makes temporary folders with a player's save and settings, and reads saves back without running
 * the game. A script played in a separate process brings a folder to the wanted progress, so the
 * game itself writes the save. SaveReader turns the rows into text, which differences can then
 * compare.
 */
#include "stress/DataFolder.h"

#include "app/BuildSettings.h"
#include "data/SaveManager.h"
#include "stress/Process.h"

#include <fmt/format.h>

#include <fstream>

namespace stress {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMidway = R"(
setting tutorial_step 9
set StagesCleared 23
set PlayerLevel 18
set Gold 9000
set Gem 60
set SkillPoints 6
set EquipmentIds [0,1,2,7]
set EquipmentLevels [3,1,1,2]
set EquippedItems [0,3]
)";

constexpr const char* kRich = R"(
setting tutorial_step 9
set StagesCleared 149
set PlayerLevel 90
set Gold 900000000
set Gem 900000
set SkillPoints 200
set OwnedCharacters [0,1,2]
set PowerUpCounts [9,9,9,9]
set EquipmentIds [0,1,2,3,4,5,6,7,8,9,10,11]
set EquipmentLevels [1,2,3,4,5,6,7,8,9,1,2,3]
set EquippedItems [2,11]
)";

} // namespace

DataFolder::DataFolder(Progress progress) : path_(playtest::makeTemporaryDirectory()) {
    if (progress == Progress::Fresh)
        return;
    resultOf(inOwnProcess([&] {
        // The seed is fixed, so folders of equal progress start alike, which replay depends on.
        playtest::Session session(options(1));
        session.launch();
        return play(session, progress == Progress::Rich ? kRich : kMidway);
    }));
}

// Once the delegated constructor is done the destructor is due, so the folder is removed even if
// the copy throws.
DataFolder::DataFolder(const fs::path& original) : DataFolder(Progress::Fresh) {
    fs::copy(original, path_, fs::copy_options::recursive);
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    // A trial may have taken away the right to write, without which the files could not be
    // deleted. Errors are dropped because a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, ignored);
    fs::remove_all(path_, ignored);
}

fs::path DataFolder::saveFile() const {
    return path_ / SaveManager::kFileName;
}

// The callback writes to failure_, which is declared before database_ and so exists by the time
// the database is opened.
SaveReader::SaveReader(const DataFolder& folder)
    : database_(std::make_unique<SaveDatabase>(folder.saveFile(), build::kSavePassphrase,
                                               [this](const std::string& reason) { failure_ = reason; })) {}

// Defined here because the header only declares SaveDatabase, and deleting it needs the full type.
SaveReader::~SaveReader() = default;

Snapshot SaveReader::read() {
    const auto asText = []<class Value>(const Value& value) {
        // Bytes become two hex digits each, so 10 reads "0a".
        if constexpr (std::is_same_v<Value, SaveDatabase::Bytes>)
            return fmt::format("{:02x}", fmt::join(value, ""));
        else
            return fmt::format("{}", value);
    };
    Snapshot rows;
    for (const std::string& table : SaveManager::saveTableNames)
        for (int key = 0; key < kSaveKeyCount && database_->hasTable(table); ++key)
            if (const auto stored = database_->read(table, key))
                rows[fmt::format("{}/{}", table, infoOf(static_cast<SaveKey>(key)).name)] = std::visit(asText, *stored);
    // Failures arrive through the callback, so they are checked once the reading is over.
    if (!failure_.empty())
        throw std::runtime_error("the save cannot be read: " + failure_);
    return rows;
}

std::string differences(const Snapshot& first, const Snapshot& second) {
    std::set<std::string> names;
    // Goes both ways, since a row found only in the second snapshot would escape a single pass.
    // The set keeps a name from appearing twice.
    for (const auto& [one, other] : {std::pair{&first, &second}, std::pair{&second, &first}})
        for (const auto& [name, value] : *one)
            if (!other->contains(name) || other->at(name) != value)
                names.insert(name);
    return fmt::format("{}", fmt::join(names, " "));
}

// A missing file gives an empty string, so a save absent both before and after a trial compares
// equal.
std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

} // namespace stress
