/*
 * Draws all come from one shared generator, so the same seed and the same calls give the same
 * results.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine::random {

namespace {

constexpr float kJustBelowOne = 0.99999994f;

std::mt19937 twister;

} // namespace

void seed(uint32_t value) {
    twister.seed(value);
}

uint32_t next() {
    return static_cast<uint32_t>(twister());
}

int between(int low, int high) {
    // An empty or reversed range draws nothing, so it leaves the sequence where it was.
    return high <= low ? low : std::uniform_int_distribution(low, high)(twister);
}

float unit() {
    // The highest draws round up to 2^32 as floats and would give exactly 1 without the cap.
    return std::min(static_cast<float>(next()) * 0x1p-32f, kJustBelowOne);
}

} // namespace engine::random
