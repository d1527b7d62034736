/*
 * Cooks short text recipes against a tiny ingredient table and checks what comes back. One test
 * compares a wave's length and cycles with what the settings should give, the other expects a
 * faulty recipe to throw an error that names the mistake.
 */
#include "bake/sound/Recipe.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

// "hum" is 200 Hz for half a second, so 100 cycles. "knot" contains itself on purpose.
const Ingredients kIngredients = {{"hum", "tone hz=200 length=0.5 fall=0"}, {"knot", "hum + knot"}};

Wave cookDry(const std::string& recipe) {
    return cook("test", recipe, kIngredients, {.room = 0});
}

TEST(Recipe, SettingsReachTheGeneratorsOfAnIngredient) {
    // Doubled pitch and length give 400 Hz for 1 second. The glide averages 400 Hz over 0.5. Notes
    // 0 and 12 are 100 cycles and, an octave up, 200. The shortened second hum adds 50 cycles to
    // 100.
    const struct {
        const char* recipe;
        float seconds, cycles;
    } cases[] = {{"hum", 0.5f, 100},
                 {"hum pitch=2 slow=2", 1, 400},
                 {"hum hz=300>500", 0.5f, 200},
                 {"hum notes=0,12 every=0.5", 1, 300},
                 {"hum + hum @0.5 length=0.25", 0.75f, 150}};
    for (const auto& expected : cases) {
        const Wave wave = cookDry(expected.recipe);
        int cycles = 0;
        // Counts falls through zero, one per cycle of a plain tone.
        for (size_t i = 1; i < wave.size(); ++i)
            cycles += wave[i - 1] > 0 && wave[i] <= 0;
        EXPECT_NEAR(wave.size() / kSampleRate, expected.seconds, 0.02f) << expected.recipe;
        EXPECT_NEAR(cycles, expected.cycles, 3) << expected.recipe;
    }
}

TEST(Recipe, AMistakeIsNamed) {
    const std::pair<const char*, const char*> cases[] = {{"humm", "unknown ingredient \"humm\""},
                                                         {"hum pich=2", "unknown setting \"pich\""},
                                                         {"hum hz=2>", "not a number"},
                                                         {"hum hum", "\"+\" missing"},
                                                         {"knot", "made of itself"},
                                                         {"throat vowels=ax", "vowels"},
                                                         {"hum @-1", "negative time"},
                                                         {"hum gain=0", "silent"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { cookDry(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(mistake.second)));
}

} // namespace
} // namespace bake
