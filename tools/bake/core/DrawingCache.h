#pragma once

#include "bake/core/Bitmap.h"
#include "bake/core/Job.h"

#include <future>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace bake {

// Keeps what a job drew last time, so that a sheet with one changed picture draws only that one. An entry is found by
// a digest of the whole SVG document (which holds every definition and colour the picture uses), the drawing
// libraries' versions and the baker's stamp, so it can only ever be served for exactly the same drawing. Each job has
// a folder of its own; pictures with text are always drawn, since they also depend on the installed fonts.
class DrawingCache {
public:
    // With an empty folder nothing is kept.
    DrawingCache(fs::path folder, size_t bakerStamp) : folder_(std::move(folder)), bakerStamp_(bakerStamp) {}

    // As renderSvg. Safe to call from several threads at once. New entries are written while the job goes on.
    Bitmap draw(const std::string& document);
    // Waits for the entries being written, then removes those that this job did not ask for, so that the folder holds
    // only its current pictures.
    void finish();

    // Removes the folders below `root` of jobs that are not among `folders` any more.
    static void removeOthers(const fs::path& root, const std::set<fs::path>& folders);

private:
    fs::path folder_;
    size_t bakerStamp_;
    std::mutex mutex_;
    std::set<std::string> used_;
    std::vector<std::future<void>> writing_;
};

} // namespace bake
