/*
 * Decodes finished sound files to mono float samples and measures them, so that a bad sound fails
 * even if its bake went through. One test walks the short effects of two folders and checks
 * length, level, start, end and that no two open alike. The other walks the music, compares its
 * level with one effect and inspects the point where its end meets its beginning.
 */
#include "bake/sound/Wave.h"
#include "engine/files/Files.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <set>

namespace bake {
namespace {

using engine::audio::Decoder;
using engine::files::list;

Wave decode(const std::string& name) {
    const auto samples = Decoder(engine::files::resolve(name), Decoder::Channels::Mono).readAll();
    Wave wave(samples.begin(), samples.end());
    // A sample of 16384 becomes 0.5, so the limits below are fractions of full scale.
    scale(wave, 1.0f / 32768);
    return wave;
}

float peak(std::span<const float> wave) {
    float most = 0;
    for (const float sample : wave)
        most = std::max(most, std::abs(sample));
    return most;
}

float rms(std::span<const float> wave) {
    // The start value 0.0 makes the sum run in double. An empty wave gives NaN.
    return std::sqrt(std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0) / wave.size());
}

TEST(BakedSound, EffectsAreDistinctShortLevelAndStartAtOnce) {
    std::set<Wave> openings;
    size_t decodedBytes = 0;
    for (const char* folder : {"sounds/menu", "sounds/game"})
        for (const std::string& name : list(folder)) {
            SCOPED_TRACE(name);
            const Wave wave = decode(name);
            // This has to stop the test, because the slices below need at least 0.05 seconds and 8
            // samples.
            ASSERT_THAT(wave.size(), testing::AllOf(testing::Gt(samplesIn(0.05f)), testing::Lt(samplesIn(6))));
            const std::span all(wave);
            EXPECT_LT(peak(all), 0.98f);
            EXPECT_GT(loudness(all), fromDecibels(-25));
            EXPECT_LT(loudness(all), fromDecibels(-12));
            EXPECT_GT(peak(all.first(samplesIn(0.05f))), peak(all) * fromDecibels(-36)) << "starts late";
            EXPECT_LT(peak(all.last(8)), 0.005f) << "ends with a click";
            // The set spans both folders, and emplace reports false when an equal opening is
            // already in it.
            EXPECT_TRUE(openings.emplace(wave.begin(), wave.begin() + samplesIn(0.05f)).second) << "is a copy";
            decodedBytes += wave.size() * sizeof(int16_t);
        }
    // Without files the loops would check nothing and pass.
    EXPECT_GT(decodedBytes, 0u);
    EXPECT_LT(decodedBytes, 40u << 20);
}

TEST(BakedSound, MusicIsLongStaysUnderTheEffectsAndLoopsWithoutASeam) {
    const float blow = loudness(decode("sounds/game/hit01.mp3"));
    ASSERT_EQ(list("sounds").size(), 8u);
    for (const std::string& name : list("sounds")) {
        SCOPED_TRACE(name);
        Wave wave = decode(name);
        ASSERT_GE(wave.size(), samplesIn(60));
        const float average = rms(wave);
        EXPECT_LT(peak(wave), 0.9f);
        EXPECT_LT(average, blow * fromDecibels(-6));

        // Once round and a little more, so that the seam lies inside.
        const size_t seam = wave.size(), moment = samplesIn(0.01f);
        // A copy, since a vector must not insert a range of itself.
        const Wave opening(wave.begin(), wave.begin() + moment);
        wave.insert(wave.end(), opening.begin(), opening.end());
        for (const size_t start : {seam - moment, seam})
            EXPECT_GT(rms(std::span(wave).subspan(start, moment)), average * fromDecibels(-24)) << "a gap";
        Wave steps(2 * moment);
        for (size_t i = 0; i < steps.size(); ++i)
            steps[i] = wave[seam - moment + i] - wave[seam - moment + i - 1];
        // Index `moment` holds wave[seam] - wave[seam - 1], the jump across the seam. The added
        // 0.002 keeps a nearly silent seam from failing over tiny steps.
        EXPECT_LT(std::abs(steps[moment]), 4 * rms(steps) + 0.002f) << "a click";
    }
}

} // namespace
} // namespace bake
