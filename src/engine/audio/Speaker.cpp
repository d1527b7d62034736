#include "engine/audio/Speaker.h"

#include "engine/core/Diagnostics.h"

#include <SDL.h>

namespace engine::audio {

namespace {

constexpr int kBufferFrames = 512; // 16 ms: a blow is heard in the frame that shows it

void fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace

Speaker::Speaker() : hasDriver_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = fill,
                               .userdata = &mixer_};
    if (hasDriver_)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (isOpen())
        SDL_PauseAudioDevice(device_, 0);
    else
        logDebug("audio", std::string("playing without sound: ") + SDL_GetError());
}

// Letting go of the driver waits for its device watcher, which looks only every tenth of a second. Without a device
// there is nothing to let go of, so the driver stays until the program ends rather than hold up the first frame.
Speaker::~Speaker() {
    if (!isOpen())
        return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine::audio
