#pragma once

#include "bake/core/Runner.h"

namespace bake {

// Brings `assets` up to date with `content`. Pictures drawn on the way are kept in `drawings`, unless it is empty.
RunReport bakeContent(const fs::path& content, const fs::path& emblems, const fs::path& assets, size_t bakerStamp,
                      const fs::path& drawings = {});

} // namespace bake
