#include "engine/audio/Speaker.h"

#include "engine/core/Diagnostics.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <array>
#include <cstdarg>
#include <cstdio>

namespace engine::audio {

namespace {

constexpr int kBufferFrames = 512; // 16 ms: a blow is heard in the frame that shows it

void fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

void noteSoundLibraryError(const char* file, int line, const char* function, int /*error*/, const char* format, ...) {
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    logDebug("audio", fmt::format("{}:{} {}: {}", file, line, function, text.data()));
}

// Without a sound card, the Linux sound library explains at length on standard error that it found none, before the
// driver gives up. When that library is the one loaded, what it says goes to the audio debug log instead.
void quietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(noteSoundLibraryError);
}

bool startDriver() {
    quietenSoundLibrary();
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

} // namespace

Speaker::Speaker() : hasDriver_(startDriver()) {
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
