/*
 * Turns asset names into paths, reads and lists asset files, and picks the folder for saves. The
 * state is one Locations object, made on first use and shared by the functions here without a
 * lock. resolve() does the searching and remembers its hits; exists() and read() go through it,
 * while list() looks in the asset root alone.
 */
#include "engine/files/Files.h"

#include "engine/core/Diagnostics.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine::files {

namespace {

namespace fs = std::filesystem;

struct Locations {
    std::string root = findAssetRoot(), overlay, writable;
    std::vector<std::string> searchPaths{""};
    std::unordered_map<std::string, std::string> resolved;
};

Locations& locations() {
    static Locations instance;
    return instance;
}

std::string usualWritableDirectory() {
    // An unset, empty or relative value is passed over in favour of the home directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/quillmoor";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/quillmoor";
}

bool isFile(const fs::path& path) {
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable);
}

} // namespace

std::string findAssetRoot() {
    std::error_code unknown;
    const fs::path program = fs::read_symlink("/proc/self/exe", unknown).parent_path();
    // Installed pictures and sounds stay apart from share/quillmoor, which is where a player's save lives when the
    // prefix is ~/.local: deleting the save must not delete the game.
    const fs::path installed = program.parent_path() / "share/games/quillmoor/assets";
    return fs::exists(program / "assets", unknown) ? program / "assets" : installed;
}

void setAssetRoot(const std::string& folder) {
    locations().root = folder;
    locations().searchPaths = {""};
    locations().resolved.clear();
}

void setOverlayRoot(const std::string& folder) {
    locations().overlay = folder;
    // Remembered paths may point past the new overlay, so they have to go.
    locations().resolved.clear();
}

void addSearchPath(const std::string& folder) {
    locations().searchPaths.push_back(folder);
}

std::string resolve(const std::string& name) {
    Locations& known = locations();
    if (const auto found = known.resolved.find(name); found != known.resolved.end())
        return found->second;
    // The overlay is tried with every search path before the root is tried at all. With paths ""
    // and "hd", a.png is sought as overlay/a.png, overlay/hd/a.png, root/a.png, root/hd/a.png. An
    // absolute name replaces the folders before it, so it resolves to itself. Only hits are
    // remembered; a file that appears later is still found.
    for (const std::string& root : {known.overlay, known.root})
        for (const std::string& folder : known.searchPaths)
            if (const fs::path path = fs::path(root) / folder / name; !root.empty() && isFile(path))
                return known.resolved[name] = path;
    return {};
}

bool exists(const std::string& name) {
    return !resolve(name).empty();
}

std::optional<std::string> read(const std::string& name) {
    const std::ifstream stream(resolve(name), std::ios::binary);
    if (!stream) {
        noteMissing("file", name);
        return std::nullopt;
    }
    noteRead("file", name);
    std::ostringstream bytes;
    // An empty file gives an empty string, not nullopt.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code missingFolder;
    // With the error code, a missing folder yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(fs::path(locations().root) / folder, missingFolder))
        if (isFile(entry))
            names.push_back(folder + "/" + entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

const std::string& writableDirectory() {
    if (locations().writable.empty())
        setWritableDirectory(usualWritableDirectory());
    return locations().writable;
}

void setWritableDirectory(const std::string& folder) {
    std::error_code reportedByFirstWrite;
    fs::create_directories(folder, reportedByFirstWrite);
    // Joining an empty name adds the trailing slash, so callers can append a file name directly.
    locations().writable = fs::absolute(folder, reportedByFirstWrite) / "";
}

} // namespace engine::files
