#pragma once

#include "bake/core/Job.h"

namespace bake {

// Everything that goes from JSON to a property list or a language file: tables, scenes, stages, zones, particles
// and texts. An object {"$include": "file.json#/key", ...} stands for that value, with its other keys laid over it.
void planTables(Plan& plan);

} // namespace bake
