/*
 * Gives jobs their file access: whole-file reads and writes that throw BakeError, outputs that are
 * recorded as they are claimed, and sorted searches for inputs.
 */
#include "bake/core/Job.h"

#include "bake/core/BakeError.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

fs::path Output::claim(const std::string& name) {
    fs::path path = assets_ / name;
    fs::create_directories(path.parent_path());
    names_.push_back(name);
    return path;
}

void Output::write(const std::string& name, std::string_view bytes) {
    writeFile(claim(name), bytes);
}

std::vector<fs::path> Plan::find(const std::string& folder, const std::string& extension) const {
    std::vector<fs::path> found;
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(content / folder, missingFolder))
        if (entry.path().extension() == extension)
            found.push_back(entry.path());
    // Directory order is unspecified, so sorting gives the same list on each run.
    std::ranges::sort(found);
    return found;
}

std::string readFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw BakeError(file, "cannot be read");
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes` here, and the result is still an empty string.
    bytes << stream.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // A stream that did not open stays failed, and flushing brings out errors of buffered bytes,
    // so one check covers both.
    if (!stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush())
        throw BakeError(file, "cannot be written");
}

} // namespace bake
