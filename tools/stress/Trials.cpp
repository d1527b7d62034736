/*
 * Plays a trial's rounds on consecutive seeds and prints a line for each; one that throws a
 * std::exception counts as failed, and the rest still run.
 */
#include "stress/Trials.h"

#include <fmt/core.h>

namespace stress {

void Rounds::run(const std::function<std::string(uint32_t seed)>& round) {
    for (uint32_t seed = firstSeed_; seed < firstSeed_ + count_; ++seed) {
        try {
            fmt::print("seed {}: {}\n", seed, round(seed));
        } catch (const std::exception& error) {
            fmt::print("seed {} FAILED: {}\n", seed, error.what());
            ++failures_;
        }
    }
}

} // namespace stress
