#pragma once

#include <cstdint>

// The one Mersenne twister that gameplay draws from. Purely visual randomness (particles) has a generator of its own,
// so drawing or not drawing never changes a battle.
namespace engine::random {

void seed(uint32_t value);
uint32_t next();
int between(int low, int high); // uniform, both ends included
float unit();                   // next() x 2^-32, in [0, 1)

} // namespace engine::random
