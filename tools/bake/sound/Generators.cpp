#include "bake/sound/Generators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHighestHz = kSampleRate * 0.45f;
constexpr size_t kRetuneEvery = 16; // samples

// A state-variable filter, which stays stable while it sweeps.
class BandPass {
public:
    void tune(float hz, float q) {
        g_ = std::tan(kTurn / 2 * std::min(hz, kHighestHz) / kSampleRate);
        damping_ = 1 / q;
        norm_ = 1 / (1 + g_ * (g_ + damping_));
    }
    float operator()(float input) {
        const float band = norm_ * (first_ + g_ * (input - second_));
        first_ = 2 * band - first_;
        second_ += 2 * g_ * band;
        return band * damping_;
    }

private:
    float g_ = 0, damping_ = 1, norm_ = 1, first_ = 0, second_ = 0;
};

// What every generator works on.
struct Take {
    const Layer& layer;
    float pitch;
    uint32_t state;
    Wave wave;
    Curve hz = layer.curve("hz", 440), bend = layer.curve("bend", 1);

    float progress(size_t i) const { return static_cast<float>(i) / wave.size(); }
    float hzAt(size_t i) const { return hz.at(progress(i)) * bend.at(progress(i)) * pitch; }
    float random() { // -1 to 1, the same on every machine
        state = state * 1664525u + 1013904223u;
        return static_cast<int32_t>(state) / 2147483648.0f;
    }
};

float advance(float& phase, float hz) {
    phase += hz / kSampleRate;
    return phase -= std::floor(phase);
}

// Air, fire and rubble: noise through a moving band.
void noise(Take& take) {
    const float q = take.layer.number("q", 1);
    BandPass first, second;
    for (size_t i = 0; i < take.wave.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            first.tune(take.hzAt(i), q * 0.65f);
            second.tune(take.hzAt(i), q * 0.65f);
        }
        take.wave[i] = second(first(take.random()));
    }
}

// Thumps, zaps and hums: a sine, brightened by another at `ratio` times its frequency.
void tone(Take& take) {
    const Curve bright = take.layer.curve("bright", 0);
    const float ratio = take.layer.number("ratio", 1);
    float phase = 0, modulator = 0;
    for (size_t i = 0; i < take.wave.size(); ++i) {
        const float hz = take.hzAt(i);
        const float offset = bright.at(take.progress(i)) * std::sin(kTurn * advance(modulator, hz * ratio));
        take.wave[i] = std::sin(kTurn * advance(phase, hz) + offset);
    }
}

// Adds a sine that has died away after `length` samples, its frequency rising by `chirp` on the way.
void addPing(Wave& wave, size_t start, size_t length, float hz, float gain, float chirp = 0) {
    if (hz * (1 + chirp) > kHighestHz)
        return;
    const float decay = std::exp(-6.0f / length);
    float phase = 0;
    for (size_t i = 0; i < length && start + i < wave.size(); ++i)
        wave[start + i] += (gain *= decay) * std::sin(kTurn * advance(phase, hz * (1 + chirp * i / length)));
}

// Struck metal, wood and glass. Each partial is a slightly mistuned pair, which beats as the real thing does.
void ring(Take& take) {
    float rank = 1;
    for (const float partial : take.layer.curve("partials", 1).points) {
        const size_t length = take.wave.size() * 1.5f / std::sqrt(rank);
        for (const float gain : {1.0f, 0.5f})
            addPing(take.wave, 0, length, take.hzAt(0) * partial * (1 + 0.004f * take.random()), gain / rank);
        rank += 0.5f;
    }
}

// A string: a burst of noise that goes round a loop and loses its edge each time.
void pluck(Take& take) {
    Wave& wave = take.wave;
    const size_t period = std::max(2l, std::lround(kSampleRate / take.hzAt(0) - 0.5f));
    float soft = 0;
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] = i <= period ? soft += (take.random() - soft) * 0.5f : (wave[i - period] + wave[i - period - 1]) / 2;
}

// Rattles, crackles, sparkles and bubbles: `rate` small pings a second, up to `spread` octaves off pitch.
void grains(Take& take) {
    const Curve rate = take.layer.curve("rate", 40);
    const float spread = take.layer.number("spread", 0.7f), chirp = take.layer.number("chirp", 0);
    const size_t length = samplesIn(take.layer.number("grain", 0.02f));
    for (size_t i = 0; i < take.wave.size();) {
        const float hz = take.hzAt(i) * std::exp2(spread * take.random());
        const float gain = i == 0 ? 1 : 0.65f + 0.35f * take.random();
        addPing(take.wave, i, length, hz, gain, chirp);
        if (chirp == 0)
            addPing(take.wave, i, length / 2 + 1, hz * (2.3f + 0.3f * take.random()), gain / 2);
        i += 1 + samplesIn((1 + 0.85f * take.random()) / std::max(1.0f, rate.at(take.progress(i))));
    }
}

// The paths of the three formants through vowels such as "uao".
std::array<Curve, 3> formantsOf(const std::string& vowels) {
    constexpr std::string_view kVowels = "aeiou";
    constexpr float kFormants[][3] = {
        {760, 1200, 2600}, {530, 1850, 2550}, {300, 2250, 3000}, {500, 850, 2500}, {320, 720, 2350}};
    if (vowels.empty() || vowels.find_first_not_of(kVowels) != std::string::npos)
        throw std::runtime_error("\"" + vowels + "\" is not a run of the vowels a, e, i, o and u");
    std::array<Curve, 3> formants;
    for (const char vowel : vowels)
        for (size_t i = 0; i < formants.size(); ++i)
            formants[i].points.push_back(kFormants[kVowels.find(vowel)][i]);
    return formants;
}

// Grunts, growls and screeches: an unsteady buzz and some breath, shaped by a mouth `size` times a man's.
void throat(Take& take) {
    constexpr float kFormantGains[] = {1, -1.1f, 0.8f};
    const Layer& layer = take.layer;
    const auto formants = formantsOf(layer.settings.contains("vowels") ? layer.settings.at("vowels") : "a");
    const float size = layer.number("size", 1), rough = layer.number("rough", 0.2f);
    const Curve breath = layer.curve("breath", 0.2f);
    std::array<BandPass, 3> mouth;
    float phase = 0, drift = 0, jitter = 0, strength = 1;
    bool isOddPulse = false;
    for (size_t i = 0; i < take.wave.size(); ++i) {
        const float progress = take.progress(i), before = phase;
        const float hz = take.hzAt(i) * (1 + drift + jitter), step = hz / kSampleRate;
        if (advance(phase, hz) < before) { // no two pulses are alike, and in a growl every other one is weak
            isOddPulse = !isOddPulse;
            drift = drift * 0.95f + 0.005f * take.random();
            jitter = rough * 0.12f * take.random();
            strength = 1 - rough * (0.5f * isOddPulse + 0.4f * std::abs(take.random()));
        }
        // A sawtooth with its corner rounded against aliasing.
        const float corner = phase < step ? 1 - phase / step : phase > 1 - step ? (1 - phase) / step - 1 : 0;
        const float buzz = (2 * phase - 1 + corner * std::abs(corner)) * strength;
        const float source = std::lerp(buzz, take.random() * (0.6f + phase), breath.at(progress));
        for (size_t f = 0; f < mouth.size(); ++f) {
            if (i % kRetuneEvery == 0)
                mouth[f].tune(formants[f].at(progress) / size, 5 + 2 * f);
            take.wave[i] += mouth[f](source) * kFormantGains[f];
        }
    }
}

// Swells for the `rise` share of the length, then dies away, the faster the greater `fall`.
void applyEnvelope(Take& take) {
    constexpr float kSwellFrom = 0.12f; // not from nothing: a sound must be heard at once
    const float rise = take.layer.number("rise", 0), fall = take.layer.number("fall", 2);
    const Curve flutter = take.layer.curve("flutter", 0);
    const float depth = take.layer.number("depth", 0.7f), clickGuard = samplesIn(rise > 0 ? 0.006f : 0.0005f);
    float phase = 0;
    for (size_t i = 0; i < take.wave.size(); ++i) {
        const float x = take.progress(i);
        float gain =
            x < rise ? std::lerp(kSwellFrom, 1.0f, x * x / (rise * rise)) : std::pow(1 - (x - rise) / (1 - rise), fall);
        if (const float hz = flutter.at(x); hz > 0)
            gain *= 1 - depth * (0.5f - 0.5f * std::cos(kTurn * advance(phase, hz)));
        take.wave[i] *= gain * std::min(1.0f, i / clickGuard);
    }
}

void normalise(Wave& wave) {
    scale(wave, 1 / std::max(loudness(wave), 1e-9f));
}

} // namespace

bool isGeneratorSetting(std::string_view key) {
    constexpr std::string_view kKeys[] = {"length", "hz",    "bend",   "rise",  "fall",     "flutter", "depth",
                                          "drive",  "q",     "bright", "ratio", "partials", "rate",    "spread",
                                          "grain",  "chirp", "vowels", "size",  "rough",    "breath"};
    return std::ranges::find(kKeys, key) != std::end(kKeys);
}

std::optional<Wave> generate(const Layer& layer, Shaping shaping, uint32_t seed) {
    static const std::map<std::string, void (*)(Take&)> kGenerators = {
        {"noise", noise}, {"tone", tone}, {"ring", ring}, {"pluck", pluck}, {"grains", grains}, {"throat", throat}};
    const auto generator = kGenerators.find(layer.name);
    if (generator == kGenerators.end())
        return std::nullopt;
    const float seconds = layer.number("length", 0.3f) * shaping.slow;
    if (!(seconds > 0.001f && seconds < 20))
        throw std::runtime_error("a \"" + layer.name + "\" must last between 1 ms and 20 s");

    Take take{layer, shaping.pitch, seed, Wave(samplesIn(seconds))};
    generator->second(take);
    if (const float drive = layer.number("drive", 0); drive > 0) {
        normalise(take.wave);
        for (float& sample : take.wave)
            sample = std::tanh(sample * drive);
    }
    applyEnvelope(take);
    normalise(take.wave);
    return std::move(take.wave);
}

} // namespace bake
