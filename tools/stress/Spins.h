#pragma once

#include "stress/DataFolder.h"

#include <cstdint>
#include <string>

namespace stress {

// Pays for a spin of the lucky wheel, one way or another, and dies while it turns or while the start is saved. The
// save must hold the whole spin, paid and won, or none of it. The turn picks the payment and the way of dying. Gives a
// line on what it did, and throws when it fails.
std::string killMidSpin(const DataFolder& start, uint32_t seed, int turn);

} // namespace stress
