/*
 * Lets the planners fill one shared plan, then runs the collected jobs, so a mistake thrown while
 * planning ends the bake before a job starts.
 */
#include "bake/Bake.h"

#include "bake/figures/FigureJobs.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/tables/TableJobs.h"

namespace bake {

RunReport bakeContent(const fs::path& content, const fs::path& emblems, const fs::path& assets, size_t bakerStamp,
                      const fs::path& drawings) {
    Plan plan{content, emblems, drawings, bakerStamp};
    try {
        for (const auto planner : {planTables, planPictures, planFigures, planSounds, planMusic})
            planner(plan);
        return runJobs(std::move(plan.jobs), assets, bakerStamp);
    } catch (const std::exception& error) {
        // An exception from planning or running becomes the report's only error, so callers read
        // the report.
        return {.errors = {error.what()}};
    }
}

} // namespace bake
