#pragma once

#include "bake/core/Job.h"

namespace bake {

// Puts before the markup the emblems (#emblem-<icon>, 512 square) and posed figures (#figure-<name>) it refers to.
std::string withSharedDefinitions(const Plan& plan, const std::string& markup);
// Adds to a job's inputs the files of every figure that its drawings show.
void addShownFigures(const Plan& plan, std::vector<fs::path>& inputs);

} // namespace bake
