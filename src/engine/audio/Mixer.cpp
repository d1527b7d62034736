/*
 * Mixes all voices into one block of interleaved stereo floats and keeps the sum under a ceiling.
 * Voices are added by playEffect() and playMusic(), and pausing or stopping only sets a flag,
 * which mix() turns into a short fade. A voice that has ended stays in the list until
 * takeFinished() reports and erases it. The mutex guards the voices, as the calls may come from
 * different threads.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

namespace {

constexpr float kFullScale = 32768;
// At 32000 samples a second this is 1/640, so a full fade takes 640 steps, or 20 ms. Cutting a
// voice off at once would click.
constexpr float kFadeStep = 1 / (0.02f * kSampleRate);
constexpr float kCeiling = 0.95f;
// Each step closes 1/8000 of the gap to full gain, so the recovery is spread over a good part of a
// second.
constexpr float kLimiterRelease = 1 / (0.25f * kSampleRate);
// Copies that start together add up to one sound twice as loud, so the later ones are turned down.
constexpr size_t kTogether = kSampleRate / 40;
constexpr float kEchoVolume = 0.25f;

} // namespace

// Moves the fade by one step per call, so it must be called exactly once per stereo pair. Dividing
// by full scale turns a sample of 16384 at volume 1 into 0.5.
float Mixer::Voice::nextGain() {
    fade = std::clamp(fade + (isPaused || isStopping ? -kFadeStep : kFadeStep), 0.0f, 1.0f);
    return fade * volume / kFullScale;
}

void Mixer::playEffect(Id id, Samples samples, float volume) {
    const std::lock_guard lock(mutex_);
    // Runs before the echo test, so that a copy it has just retired does not make the new one
    // quieter.
    makeRoom(samples);
    // A copy counts as simultaneous while fewer than 800 of its samples, or 25 ms, have been
    // played. The new voice then gets a quarter of its volume, 0.2 instead of 0.8.
    const bool isEcho = std::ranges::any_of(voices_, [&](const Voice& voice) {
        return voice.samples == samples && voice.position < kTogether && !voice.isStopping && !voice.isPaused;
    });
    voices_.push_back({.id = id, .volume = isEcho ? volume * kEchoVolume : volume, .samples = std::move(samples)});
}

// Expects the caller to hold the lock. Retires at most one effect, the one with the least left to
// hear, measured as volume times remaining samples: 0.2 with 10000 left is worth 2000 and goes
// before 0.8 with 9000 left, worth 7200. Music has no samples and is not considered. The retired
// voice fades out, so the list can exceed the limits for a moment.
void Mixer::makeRoom(const Samples& forSamples) {
    std::vector<Voice*> effects, copies;
    for (Voice& voice : voices_)
        if (voice.samples && !voice.isStopping) {
            effects.push_back(&voice);
            if (voice.samples == forSamples)
                copies.push_back(&voice);
        }
    // Echoes go before the sound that they double.
    const auto worth = [](const Voice* voice) { return voice->volume * (voice->samples->size() - voice->position); };
    if (copies.size() >= kMaxCopies)
        std::ranges::min(copies, {}, worth)->isStopping = true;
    else if (effects.size() >= kMaxEffects)
        std::ranges::min(effects, {}, worth)->isStopping = true;
}

void Mixer::playMusic(Id id, Decoder decoder, bool loop, float volume) {
    const std::lock_guard lock(mutex_);
    voices_.push_back({.id = id, .volume = volume, .stream = std::move(decoder), .loops = loop});
}

void Mixer::setPaused(Id id, bool paused) {
    const std::lock_guard lock(mutex_);
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end())
        voice->isPaused = paused;
}

void Mixer::stop(Id id) {
    const std::lock_guard lock(mutex_);
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end())
        voice->isStopping = true;
}

std::vector<Id> Mixer::takeFinished() {
    const std::lock_guard lock(mutex_);
    std::vector<Id> finished;
    for (const Voice& voice : voices_)
        if (voice.hasEnded)
            finished.push_back(voice.id);
    // Erased under the same lock that collected them, so each ended voice is reported once.
    std::erase_if(voices_, [](const Voice& voice) { return voice.hasEnded; });
    return finished;
}

void Mixer::mix(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        if (voice.position == 0 && (voice.isStopping || voice.isPaused))
            voice.fade = 0; // not heard yet, so there is nothing to fade
        if (!voice.hasEnded && voice.isAudible())
            voice.stream ? addMusic(voice, out) : addEffect(voice, out);
        // Checked after mixing, so a stopped voice is kept until its fade has run out.
        voice.hasEnded |= voice.isStopping && !voice.isAudible();
    }
    limit(out);
}

void Mixer::addEffect(Voice& voice, std::span<float> out) {
    const std::vector<int16_t>& samples = *voice.samples;
    for (size_t i = 0; i + 1 < out.size() && voice.position < samples.size(); i += 2) {
        // Effects are mono: one sample and one gain step feed both channels.
        const float value = samples[voice.position++] * voice.nextGain();
        out[i] += value;
        out[i + 1] += value;
    }
    voice.hasEnded = voice.position == samples.size();
}

void Mixer::addMusic(Voice& voice, std::span<float> out) {
    streamed_.resize(out.size());
    size_t count = voice.stream->read(streamed_);
    // A short read means the piece has ended. When looping, the rest of the same block is filled
    // from the beginning: with 1000 values left for a block of 1024, the first 24 follow directly,
    // without a gap.
    if (count < out.size() && voice.loops) {
        voice.stream->rewind();
        count += voice.stream->read(std::span(streamed_).subspan(count));
    }
    for (size_t i = 0; i + 1 < count; i += 2) {
        const float gain = voice.nextGain();
        out[i] += streamed_[i] * gain;
        out[i + 1] += streamed_[i + 1] * gain;
    }
    // `count` covers both channels, so half of it is the number of pairs played.
    voice.position += count / 2;
    voice.hasEnded = count < out.size();
}

// Turns down at once and recovers slowly, which keeps the shape of the wave where clipping would flatten it.
void Mixer::limit(std::span<float> out) {
    for (size_t i = 0; i + 1 < out.size(); i += 2) {
        limiterGain_ += (1 - limiterGain_) * kLimiterRelease;
        const float peak = std::max(std::abs(out[i]), std::abs(out[i + 1]));
        // A peak of 1.9 sets the gain to 0.5, which brings it to 0.95. Silence cannot pass this
        // test, so there is no division by zero. Both channels share the gain, which keeps the
        // stereo balance, and it carries over into the next block.
        if (peak * limiterGain_ > kCeiling)
            limiterGain_ = kCeiling / peak;
        out[i] *= limiterGain_;
        out[i + 1] *= limiterGain_;
    }
}

} // namespace engine::audio
