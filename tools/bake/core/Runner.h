#pragma once

#include "bake/core/Job.h"

namespace bake {

struct RunReport {
    size_t jobsRun = 0;
    std::vector<std::string> errors;
};

// Runs, on every core, the jobs whose inputs differ from last time, and removes what no job makes any more. A change
// of `bakerStamp` makes every job stale.
RunReport runJobs(std::vector<Job> jobs, const fs::path& assets, size_t bakerStamp);

} // namespace bake
