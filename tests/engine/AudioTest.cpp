/*
 * Tests the mixer by pulling samples from it by hand, and then the playing functions through a
 * Runtime. In the mixer tests time passes only as samples are taken, so fades, ends and loops fall
 * at known places. The AudioTest cases run once with a dummy device and once without one, and
 * expect the same states and callbacks from both. Those wait in real time, as sounds end and files
 * load while the runtime steps.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine::audio {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr const char* kClick = "sounds/menu/mns01.mp3";
constexpr const char* kMusic = "sounds/bgm01.mp3";

// The peak of 24000 is about 0.73 of full scale, so two of these in step are already too loud for
// a plain sum.
Samples sine(float seconds) {
    std::vector<int16_t> samples(seconds * kSampleRate);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 24000 * std::sin(i * 0.05f);
    return std::make_shared<const std::vector<int16_t>>(std::move(samples));
}

std::vector<float> mix(Mixer& mixer, float seconds) {
    // The output is stereo, two floats for each moment, hence the factor of 2.
    std::vector<float> out(2 * static_cast<size_t>(seconds * kSampleRate));
    mixer.mix(out);
    return out;
}

TEST(Mixer, ACrowdKeepsTheShapeOfItsWaveAndMakesRoomForTheNewestSound) {
    Mixer mixer;
    // With the newest there are 41 sounds, and those above kMaxEffects must be dropped from the
    // older ones. All start together, so their waves add up in step.
    constexpr Id kCrowd = 40;
    for (Id id = 0; id < kCrowd; ++id)
        mixer.playEffect(id, sine(1), 1);
    mixer.playEffect(kCrowd, sine(0.5f), 1);
    mix(mixer, 0.1f);
    const std::vector<Id> dropped = mixer.takeFinished();
    EXPECT_EQ(dropped.size(), kCrowd + 1 - Mixer::kMaxEffects);
    EXPECT_THAT(dropped, Not(Contains(kCrowd)));

    // The newest sound lasts 0.5 s and 0.4 s are mixed in all, so none ends by itself while the
    // wave is measured.
    const std::vector<float> out = mix(mixer, 0.3f);
    float peak = 0, power = 0;
    for (const float sample : out) {
        peak = std::max(peak, std::abs(sample));
        power += sample * sample / out.size();
    }
    EXPECT_LT(peak, 1);
    EXPECT_NEAR(power / (peak * peak), 0.5, 0.05); // a sine's; a clipped one nears 1
}

TEST(Mixer, APausedEffectFadesOutAndLaterPlaysItsRest) {
    Mixer mixer;
    mixer.playEffect(1, sine(0.5f), 1);
    const float last = mix(mixer, 0.1f).back();
    mixer.setPaused(1, true);
    // The first sample after the pause must be close to the last one before it; a jump there would
    // be heard as a click.
    EXPECT_NEAR(mix(mixer, 0.05f).front(), last, 0.05f);
    EXPECT_THAT(mix(mixer, 0.5f), testing::Each(0));
    mixer.setPaused(1, false);
    // Of the 0.5 s, 0.1 s and a short fade have been played. Another 0.3 s doesn't reach the end,
    // and 0.1 s more does. Had the sound run on while paused, it would have finished long before.
    mix(mixer, 0.3f);
    EXPECT_THAT(mixer.takeFinished(), ElementsAre());
    mix(mixer, 0.1f);
    EXPECT_THAT(mixer.takeFinished(), ElementsAre(1));
}

TEST(Mixer, LoopingMusicRepeatsToTheSample) {
    const std::string path = files::resolve(kClick);
    const std::vector<int16_t> once = Decoder(path, Decoder::Channels::Stereo).readAll();
    ASSERT_FALSE(once.empty());
    Mixer mixer;
    mixer.playMusic(1, Decoder(path, Decoder::Channels::Stereo), true, 1);
    // A block of 200 floats needn't divide the sound's length, so the seam can fall inside a
    // block. Three rounds cross it at least twice, and the index modulo the length finds the
    // expected sample.
    std::vector<float> block(200);
    for (size_t start = 0; start < 3 * once.size(); start += block.size()) {
        mixer.mix(block);
        for (size_t i = 0; i < block.size(); ++i)
            ASSERT_NEAR(block[i] * 32768, once[(start + i) % once.size()], 2) << "at " << start + i;
    }
}

// The parameter says whether there is a device.
class AudioTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The driver must be chosen before open(), which is expected to fail for "none".
        setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none", 1);
        ASSERT_EQ(open(), GetParam());
    }
    void TearDown() override { shutDown(); }

    void runUntil(const std::function<bool()>& isDone) {
        // The sleep gives other threads time to work; with 5000 frames the wait lasts at least ten
        // seconds before it fails.
        for (int frame = 0; frame < 5000 && !isDone(); ++frame) {
            runtime_.step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(isDone());
    }

    Runtime runtime_;
};

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool());

TEST_P(AudioTest, OnlySoundsThatPlayToTheirEndCallBack) {
    std::vector<Id> finished;
    const auto play = [&] {
        const Id id = playEffect(kClick, 1);
        // The id is copied because it ends with the lambda's call, while the callback runs later.
        onFinished(id, [&finished, id] { finished.push_back(id); });
        return id;
    };
    const Id music = playMusic(kMusic, true, 1);
    // This one is stopped at once, so its id must not turn up in finished.
    play();
    stopAllExcept(music);
    // It starts before the other but is paused until that one has ended, so it must come second in
    // finished.
    const Id paused = play();
    pauseAllExcept(music);
    const Id played = play();
    runUntil([&] { return state(played) == State::Stopped; });
    EXPECT_EQ(state(paused), State::Paused);
    resumeAllExcept(music);
    runUntil([&] { return state(paused) == State::Stopped; });
    EXPECT_THAT(finished, ElementsAre(played, paused));
    EXPECT_EQ(state(music), State::Playing);

    // New music gets a higher id than the sounds before it and stops the music that was playing.
    EXPECT_GT(playMusic(kMusic, true, 1), played);
    EXPECT_EQ(state(music), State::Stopped);
}

TEST_P(AudioTest, PreloadsCompleteLaterAndAMissingFileFails) {
    std::map<std::string, bool> results;
    for (const char* file : {kClick, "absent.mp3"})
        preload(file, [&results, file](bool succeeded) { results[file] = succeeded; });
    // No callback may run inside preload itself; both come during later steps.
    EXPECT_TRUE(results.empty());
    runUntil([&] { return results.size() == 2; });
    EXPECT_TRUE(results[kClick]);
    EXPECT_FALSE(results["absent.mp3"]);
    EXPECT_EQ(playEffect("absent.mp3", 1), kNone);
    EXPECT_THAT(missingAssets(), Contains("sound:absent.mp3"));
}

TEST(Audio, AGarbledFileIsRefusedWithOneLine) {
    // mkdtemp writes the real name into the string, which the paths below then use.
    std::string folder = std::filesystem::temp_directory_path() / "quillmoor-audio-XXXXXX";
    files::setOverlayRoot(mkdtemp(folder.data()));
    std::ofstream(folder + "/garbled.mp3") << std::string(3000, 'x');
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(open());
    testing::internal::CaptureStderr();
    // The file is asked for twice, but the pattern allows a single line, so the second failure
    // must be silent.
    EXPECT_EQ(playEffect("garbled.mp3", 1), kNone);
    EXPECT_EQ(playEffect("garbled.mp3", 1), kNone);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*garbled.mp3[^\n]*\n"));
    EXPECT_EQ(playMusic("garbled.mp3", true, 1), kNone);
    shutDown();
    files::setOverlayRoot("");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine::audio
