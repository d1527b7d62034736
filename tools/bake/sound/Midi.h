#pragma once

#include <string_view>

namespace bake {

// How long a standard MIDI file of one tempo lasts, to the nearest beat. Throws std::runtime_error when it is not one.
double midiSeconds(std::string_view file);

} // namespace bake
