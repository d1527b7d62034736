#pragma once

#include "playtest/Script.h"

#include <filesystem>
#include <map>

class SaveDatabase;

namespace stress {

enum class Progress { Fresh, Midway, Rich };

// Every row of a save, by "table/key".
using Snapshot = std::map<std::string, std::string>;

// A temporary folder for one player's save and settings.
class DataFolder {
public:
    explicit DataFolder(Progress progress);
    explicit DataFolder(const std::filesystem::path& original); // starts with a copy of its files
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path saveFile() const;
    playtest::Options options(uint32_t seed) const { return {.dataDirectory = path_, .seed = seed}; }

private:
    std::filesystem::path path_;
};

// Reads a save from outside the game. A save that does not open throws.
class SaveReader {
public:
    explicit SaveReader(const DataFolder& folder);
    ~SaveReader();

    Snapshot read();

private:
    std::string failure_;
    std::unique_ptr<SaveDatabase> database_;
};

// The names of the rows that differ.
std::string differences(const Snapshot& first, const Snapshot& second);

std::string contentsOf(const std::filesystem::path& file);

} // namespace stress
