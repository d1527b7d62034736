#pragma once

#include "bake/core/Runner.h"

namespace bake {

// Brings `assets` up to date with `content`.
RunReport bakeContent(const fs::path& content, const fs::path& emblems, const fs::path& assets, size_t bakerStamp);

} // namespace bake
