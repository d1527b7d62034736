/*
 * Basic operations on sample buffers: measuring, mixing, limiting, reverberation and trimming.
 * They work in place on the caller's wave, and addAt, addRoom and trimTail also change its length.
 * loudness is the common yardstick, against which trimTail sets its threshold.
 */
#include "bake/sound/Wave.h"

#include <algorithm>
#include <cmath>

namespace bake {

size_t samplesIn(float seconds) {
    return std::lround(seconds * kSampleRate);
}

float fromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float loudness(std::span<const float> wave) {
    constexpr float kBassFollow = 0.018f; // about 90 Hz
    const size_t window = samplesIn(0.1f);
    Wave squares(wave.size());
    float bass = 0;
    double sum = 0, most = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        bass += (wave[i] - bass) * kBassFollow;
        squares[i] = (wave[i] - bass) * (wave[i] - bass);
        // Slides the window by adding the newest square and dropping the one that leaves. The sum
        // is a double to keep rounding errors small over a long wave.
        sum += squares[i] - (i >= window ? squares[i - window] : 0);
        most = std::max(most, sum);
    }
    // Divides by the full window even when the wave is shorter, so brief sounds count as quieter:
    // a quarter of a window at an RMS of 1 gives 0.5.
    return std::sqrt(most / window);
}

void scale(Wave& wave, float gain) {
    for (float& sample : wave)
        sample *= gain;
}

void addAt(Wave& into, const Wave& wave, size_t offset, float gain) {
    into.resize(std::max(into.size(), offset + wave.size()));
    for (size_t i = 0; i < wave.size(); ++i)
        into[offset + i] += wave[i] * gain;
}

// The curve meets the straight part at the knee with the same slope, so there is no audible
// corner. With a ceiling of 0.76 the knee is 0.38, and a sample of 0.76 becomes 0.38 + 0.38 *
// tanh(1), about 0.67.
void soften(Wave& wave, float ceiling) {
    const float knee = ceiling / 2;
    for (float& sample : wave)
        if (std::abs(sample) > knee)
            sample = std::copysign(knee + knee * std::tanh(std::abs(sample) / knee - 1), sample);
}

// Damped echoes of unrelated lengths, smeared by all-pass filters.
void addRoom(Wave& wave, float amount) {
    constexpr float kDamping = 0.6f, kSmear = 0.6f;
    const float decayTime = 0.35f + 2 * amount;
    // Makes space for the echoes to die away after the sound ends.
    wave.resize(wave.size() + samplesIn(decayTime));
    Wave wet(wave.size()), echo(wave.size());
    for (const size_t delay : {809, 877, 937, 1031, 1123, 1259}) {
        // Chosen so that the trips round any of the loops add up to a loss of 60 dB after
        // decayTime, whatever the delay.
        const float feedback = fromDecibels(-60 * (delay / kSampleRate) / decayTime);
        float damped = 0;
        std::ranges::fill(echo, 0.0f);
        for (size_t i = delay; i < wave.size(); ++i) {
            damped += (echo[i - delay] - damped) * kDamping;
            echo[i] = wave[i - delay] + damped * feedback;
            wet[i] += echo[i];
        }
    }
    for (const size_t delay : {163, 251, 397})
        for (size_t i = 0; i < wet.size(); ++i) {
            // `echo` still holds the previous pass, but only entries already rewritten in this one
            // are read, so it needs no clearing.
            const float delayed = i >= delay ? echo[i - delay] : 0;
            echo[i] = wet[i] + kSmear * delayed;
            wet[i] = delayed - kSmear * echo[i];
        }
    addAt(wave, wet, 0, amount * 0.4f);
}

void trimTail(Wave& wave) {
    // Measured before anything is dropped. In a silent wave the threshold is 0 and nothing is
    // removed.
    const float faint = loudness(wave) * fromDecibels(-34);
    while (!wave.empty() && std::abs(wave.back()) < faint)
        wave.pop_back();
    // At most a quarter of the wave, so a short sound keeps its body. The last sample is
    // multiplied by 0 and ends without a click.
    const size_t fade = std::min(wave.size() / 4, samplesIn(0.06f));
    for (size_t i = 0; i < fade; ++i)
        wave[wave.size() - 1 - i] *= static_cast<float>(i) / fade;
}

} // namespace bake
