#include "bake/core/BakeError.h"
#include "bake/sound/Midi.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/Workshop.h"

#include <cmath>
#include <cstring>
#include <numeric>

namespace bake {

namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int kChannels = 2;
constexpr float kLevel = -25; // average, in decibels: under the quietest battle effect
constexpr float kCeiling = 0.6f;
constexpr int kJobWeight = 50;

Wave perform(const Workshop& workshop, const std::string& midi) {
    if (!fs::exists(kSoundFont))
        throw std::runtime_error(std::string(kSoundFont) + " is missing; scripts/setup.sh installs it");
    const std::string raw = workshop.path("performance.f32");
    std::vector<std::string> command{"fluidsynth", "-niq", "-f", "/dev/null", "-T", "raw", "-O", "float", "-F", raw};
    // Unpacking only the instruments in use saves most of the time.
    for (const char* setting : {"synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0",
                                "synth.reverb.room-size=0.7", "synth.reverb.damp=0.35", "synth.reverb.width=0.9"})
        command.insert(command.end(), {"-o", setting});
    command.insert(command.end(), {"-r", std::to_string(engine::audio::kSampleRate), kSoundFont, midi});
    workshop.run(command);

    const std::string bytes = readFile(raw);
    Wave wave(bytes.size() / sizeof(float));
    std::memcpy(wave.data(), bytes.data(), wave.size() * sizeof(float));
    return wave;
}

// What rings on after the last bar is laid over the first, where it would be heard on a repeat.
void foldIntoLoop(Wave& wave, size_t length) {
    if (wave.size() <= length)
        throw std::runtime_error("the performance is shorter than the score");
    const size_t tail = wave.size() - length;
    for (size_t i = 0; i < tail; ++i)
        wave[i % length] += wave[length + i] * (1 - std::pow(static_cast<float>(i) / tail, 4.0f));
    wave.resize(length);
}

void bakePiece(const fs::path& score, Output& output) {
    const Workshop workshop;
    const std::string midi = workshop.path("score.mid");
    // A bar of the wrong length is only a warning there, but it would put the voices out of step.
    const std::string report = workshop.run({"abc2midi", score, "-o", midi});
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos)
        throw std::runtime_error(report);

    Wave wave = perform(workshop, midi);
    foldIntoLoop(wave, kChannels * samplesIn(midiSeconds(readFile(midi))));
    const double power = std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) / wave.size();
    scale(wave, fromDecibels(kLevel) / std::sqrt(power));
    soften(wave, kCeiling);
    workshop.encodeMp3(wave, kChannels, output.claim("sounds/" + score.stem().string() + ".mp3"));
}

} // namespace

void planMusic(Plan& plan) {
    for (const fs::path& score : plan.find("music", ".abc")) {
        const auto run = [score](Output& output) {
            try {
                bakePiece(score, output);
            } catch (const std::runtime_error& error) {
                throw BakeError(score, error.what());
            }
        };
        plan.jobs.push_back({"music/" + score.stem().string(), {score}, run, kJobWeight});
    }
}

} // namespace bake
