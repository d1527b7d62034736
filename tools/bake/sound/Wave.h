#pragma once

#include "engine/audio/Decoder.h"

#include <span>
#include <vector>

namespace bake {

using Wave = std::vector<float>; // full scale is 1

constexpr float kSampleRate = engine::audio::kSampleRate;

size_t samplesIn(float seconds);
float fromDecibels(float decibels);

// The RMS of the loudest tenth of a second, with the deep bass, which small speakers lose, counting for less.
float loudness(std::span<const float> wave);
void scale(Wave& wave, float gain);
void addAt(Wave& into, const Wave& wave, size_t offset, float gain); // `into` grows as needed
// Leaves the quiet half of the range alone and rounds the rest off below `ceiling`.
void soften(Wave& wave, float ceiling);
// Reverberation: 0.1 is a hint of walls, 0.5 a cavern.
void addRoom(Wave& wave, float amount);
// Drops the end that is too faint to hear and fades what is left.
void trimTail(Wave& wave);

} // namespace bake
