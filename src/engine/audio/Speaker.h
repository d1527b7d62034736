#pragma once

#include "engine/audio/Mixer.h"

namespace engine::audio {

// The sound card, fed by a mixer on a thread of its own.
class Speaker {
public:
    Speaker();
    ~Speaker();

    bool isOpen() const { return device_ != 0; }
    Mixer& mixer() { return mixer_; }

private:
    Mixer mixer_;
    bool hasDriver_ = false;
    uint32_t device_ = 0;
};

} // namespace engine::audio
