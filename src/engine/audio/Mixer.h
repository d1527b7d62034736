#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Decoder.h"

#include <mutex>
#include <optional>

namespace engine::audio {

using Samples = std::shared_ptr<const std::vector<int16_t>>; // a decoded effect, mono

// Adds up effects and music and keeps the sum from clipping. A new effect is never refused: in a crowd, the one nearest
// its end gives way, so the player always hears their own blow. Safe from any thread.
class Mixer {
public:
    static constexpr size_t kMaxEffects = 24;
    static constexpr size_t kMaxCopies = 3; // of one effect

    void playEffect(Id id, Samples samples, float volume);
    void playMusic(Id id, Decoder decoder, bool loop, float volume);
    void setPaused(Id id, bool paused);
    void stop(Id id);
    // The sounds that have ended, for whatever reason, since the last call.
    std::vector<Id> takeFinished();

    // Fills interleaved stereo.
    void mix(std::span<float> out);

private:
    struct Voice {
        Id id = kNone;
        float volume = 1;
        Samples samples;
        std::optional<Decoder> stream; // music has this in place of samples
        bool loops = false;
        size_t position = 0;
        float fade = 1; // glides to 0 on a pause or a stop, which would click otherwise
        bool isPaused = false, isStopping = false, hasEnded = false;

        bool isAudible() const { return fade > 0 || !(isPaused || isStopping); }
        float nextGain();
    };

    void makeRoom(const Samples& forSamples);
    void addEffect(Voice& voice, std::span<float> out);
    void addMusic(Voice& voice, std::span<float> out);
    void limit(std::span<float> out);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<int16_t> streamed_;
    float limiterGain_ = 1;
};

} // namespace engine::audio
