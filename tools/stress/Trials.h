#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace stress {

// One trial's rounds. Each has a seed of its own, so that a failed one can be run again alone.
class Rounds {
public:
    Rounds(uint32_t firstSeed, int count) : firstSeed_(firstSeed), count_(count) {}

    // A round returns a line on what it did, and fails by throwing.
    void run(const std::function<std::string(uint32_t seed)>& round);
    int failures() const { return failures_; }

private:
    uint32_t firstSeed_;
    int count_, failures_ = 0;
};

// Interruptions.cpp: whatever stops a write, the save opens and holds each action wholly or not at all.
void killWhileSaving(Rounds& rounds);
void fillTheDisk(Rounds& rounds);
void forbidWriting(Rounds& rounds);

// Damage.cpp: a damaged file gives an error or a default, never a crash.
void damageAssets(Rounds& rounds);
void damagePlayerFiles(Rounds& rounds);

// Monkeys.cpp: random input from every kind of save, and equal results from equal seeds.
void unleashMonkeys(Rounds& rounds);
void replay(Rounds& rounds);

} // namespace stress
