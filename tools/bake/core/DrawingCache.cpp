/*
 * Returns the picture of an SVG document from a PNG in the folder when its digest names one, and
 * otherwise renders it and leaves the writing to a background task. Several threads may be in draw
 * at once, with mutex_ guarding used_ and writing_. finish reads both without the lock and takes
 * the result of every future, which works once, so it is called once, after the last draw has
 * returned.
 */
#include "bake/core/DrawingCache.h"

#include <fmt/core.h>

#include <cstdint>
#include <string_view>

namespace bake {

namespace {

constexpr std::string_view kExtension = ".png";

// Two unrelated 64-bit hashes, so that two different drawings never meet by accident.
std::string digestOf(std::string_view text) {
    // 64-bit FNV-1a. Both hashes are padded to 16 hex digits, so a name has 32 digits before its
    // extension.
    uint64_t fnv = 14695981039346656037u;
    for (const char c : text)
        fnv = (fnv ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return fmt::format("{:016x}{:016x}", fnv, std::hash<std::string_view>{}(text));
}

} // namespace

Bitmap DrawingCache::draw(const std::string& document) {
    if (folder_.empty() || document.find("<text") != std::string::npos)
        return renderSvg(document);
    const std::string name =
        digestOf(fmt::format("{}\n{}\n{}", bakerStamp_, rendererVersion(), document)) + std::string(kExtension);
    const fs::path entry = folder_ / name;
    {
        // Noted before the lookup, so that finish keeps the entry whether it is found or written
        // now.
        const std::lock_guard lock(mutex_);
        used_.insert(name);
    }
    std::error_code absent;
    if (fs::exists(entry, absent)) {
        // An entry that cannot be read is drawn again.
        try {
            if (std::optional<Bitmap> kept = Bitmap::fromPng(readFile(entry)))
                return *std::move(kept);
        } catch (const std::exception&) {
        }
    }
    Bitmap bitmap = renderSvg(document);
    const std::lock_guard lock(mutex_);
    // Written aside and then renamed, so that an interrupted bake never leaves half an entry. A cache that cannot be
    // written only costs time.
    const fs::path part = entry.string() + fmt::format(".{}.part", writing_.size());
    // The count in the part name differs for each write, so two threads that draw the same
    // document at once fill separate files before renaming.
    writing_.push_back(std::async(std::launch::async, [this, bitmap, part, entry] {
        try {
            fs::create_directories(folder_);
            writeFile(part, bitmap.toPng({}));
            fs::rename(part, entry);
        } catch (const std::exception&) {
        }
    }));
    return bitmap;
}

void DrawingCache::finish() {
    for (std::future<void>& written : writing_)
        written.get();
    std::error_code missingFolder;
    // Gathered first, since a directory iterator need not cope with removals under it. A part file
    // left by an interrupted run goes too, as used_ does not hold its name.
    std::vector<fs::path> unused;
    for (const auto& entry : fs::directory_iterator(folder_, missingFolder))
        if (entry.is_regular_file() && !used_.contains(entry.path().filename().string()))
            unused.push_back(entry.path());
    for (const fs::path& file : unused)
        fs::remove(file, missingFolder);
}

// Paths are compared as spelled and by direct parent, so `folders` must start the same way as
// `root`.
void DrawingCache::removeOthers(const fs::path& root, const std::set<fs::path>& folders) {
    std::error_code missingFolder;
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(root, missingFolder))
        if (entry.is_regular_file() && !folders.contains(entry.path().parent_path()))
            strays.push_back(entry.path());
    for (const fs::path& file : strays)
        fs::remove(file, missingFolder);
}

} // namespace bake
