/*
 * Checks how picture files, sprite sheets, bitmap fonts and particle files are loaded, shown,
 * dropped and refused. The helpers build small, valid texts around one shared picture, and a test
 * swaps in one bad value where it needs a broken file. Results are read in three ways: from pixels
 * after shoot(), from the renderer's statistics, and from what was written to stderr. Background
 * loads finish only while the runtime is stepped, so those tests step it in a loop.
 */
#include "engine/RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/BitmapLabel.h"

#include <thread>

namespace engine {
namespace {

std::string entry(const std::string& key, const std::string& text) {
    return "<key>" + key + "</key><string>" + text + "</string>";
}

std::string plist(const std::string& entries) {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict>)" + entries + "</dict></plist>";
}

class RenderAssets : public RenderFixture {
protected:
    RenderAssets() {
        // The left half is red and the right half green, so a colour on screen tells which part of
        // the page was used. The sheet and the font both start at x = 16 and must therefore come
        // out green.
        png::write(pathOf("page.png"), painted(32, 16, [](int x, int) { return x < 16 ? kRed : kGreen; }));
    }

    static std::string sheet(const std::string& pixels = "16,0,16,16") {
        return plist(entry("version", "1") + entry("texture", "page.png") + "<key>frames</key><dict><key>leaf</key>" +
                     "<dict>" + entry("pixels", pixels) + entry("size", "8,8") + entry("trim", "0,0,8,8") +
                     "</dict></dict>");
    }
    static std::string emitter(const std::string& count = "40") {
        return plist(entry("texture", "page.png") + entry("count", count) + entry("life", "1") + entry("angle", "90") +
                     entry("speed", "100") + entry("startSize", "20"));
    }
    // The one glyph has id 49, the character "1". It is 16 wide but advances by 20, which leaves a
    // gap of 4 before the next glyph.
    static std::string font(const std::string& width = "16") {
        return "common lineHeight=16\npage file=\"page.png\"\nchar id=49 x=16 y=0 width=" + width +
               " height=16 xoffset=0 yoffset=0 xadvance=20\n";
    }
};

TEST_F(RenderAssets, SpritesKeepTheirFramesThroughPurges) {
    write("sheet.plist", sheet());
    sheets::load("sheet.plist");
    const Sprite* leaf = show<Sprite>({0, 0}, sheetFrame("leaf"));
    // From here on only the sprite's own frame keeps the texture alive. The purge must spare it,
    // and a new request for the file must give the same texture instead of a second copy.
    sheets::unload("sheet.plist");
    textures::purge();
    EXPECT_FALSE(sheets::hasFrame("leaf"));
    EXPECT_EQ(textures::get("page.png"), leaf->frame().texture);
    shoot();
    EXPECT_THAT(at(4, 4), Resembles(kGreen));
    // The 16 pixel region is shown at the sheet's size of 8, so x = 10 already lies outside the
    // sprite.
    EXPECT_THAT(at(10, 4), Resembles(kBlack));
}

TEST_F(RenderAssets, BackgroundLoadsCompleteLaterEvenWhenTheyFail) {
    // Makes the renderer first, because its statistics are read at the end.
    shoot();
    int completed = 0;
    for (const char* file : {"page.png", "absent.png"})
        textures::loadAsync(file, [&] { ++completed; });
    // The callback must not run inside loadAsync() itself, not even for the file that is absent.
    EXPECT_EQ(completed, 0);
    // Decoding takes real time, so the loop sleeps 1 ms a frame and gives up after 5000 frames,
    // which is at least 5 seconds, instead of hanging.
    for (int frame = 0; frame < 5000 && completed < 2; ++frame) {
        runtime_.step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(completed, 2);
    EXPECT_GT(renderer_->statistics().textureBytes, 0u);
}

TEST_F(RenderAssets, ManyBackgroundLoadsCompleteTogetherAndAPurgeGivesTheirMemoryBack) {
    shoot();
    // More than there are decoders, more than may wait to be placed at once, and each large enough for a page of its
    // own.
    constexpr int kPictures = 12, kSide = 1200;
    const Pixels large = painted(kSide, kSide, [](int, int) { return kBlue; });
    for (int i = 0; i < kPictures; ++i)
        png::write(pathOf("p" + std::to_string(i) + ".png"), large);
    const Sprite* shown = show<Sprite>({0, 0}, imageFile("page.png"));
    // The purge at the end of the first pass drops the pictures nobody shows, so the second pass
    // has to load them again.
    for (const bool isDeterministic : {false, true}) {
        runtime_.setDeterministic(isDeterministic);
        int completed = 0;
        for (int i = 0; i < kPictures; ++i)
            textures::loadAsync("p" + std::to_string(i) + ".png", [&] { ++completed; });
        runtime_.step(0);
        if (isDeterministic) {
            EXPECT_EQ(completed, kPictures) << "a deterministic run waits for them all in the next frame";
        }
        // In the deterministic pass the count is already full, and this loop does not run.
        for (int frame = 0; frame < 5000 && completed < kPictures; ++frame) {
            runtime_.step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(completed, kPictures);
        const size_t loaded = renderer_->statistics().textureBytes;
        // The dozen large pictures are held by no sprite, so their memory has to come back, while
        // page.png is still on show.
        textures::purge();
        EXPECT_LT(renderer_->statistics().textureBytes, loaded);
        shoot();
        EXPECT_THAT(at(4, 8), Resembles(kRed)) << "what is on show stays";
    }
    EXPECT_TRUE(shown->frame().texture->place().page);
}

TEST_F(RenderAssets, BitmapTextAdvancesAndSkipsUnknownGlyphs) {
    write("digit.fnt", font());
    // Two known glyphs advance by 20 each and "?" by nothing, which gives a width of 40. The
    // glyphs cover 0 to 16 and 20 to 36, so x = 18 falls into the gap and x = 28 into the second
    // one.
    EXPECT_EQ(show<BitmapLabel>({0, 0}, "1?1", "digit.fnt")->size(), (Size{40, 16}));
    shoot();
    EXPECT_THAT(at(18, 8), Resembles(kBlack));
    EXPECT_THAT(at(28, 8), Resembles(kGreen));
}

TEST_F(RenderAssets, ParticlesFlyFromTheFirstFrameWithoutTouchingGameplayRandomness) {
    write("sparks.plist", emitter());
    // Seeding twice with 7 shows which number comes next if nobody else draws one. The last line
    // of the test must still get that number after particles were made, drawn and stepped.
    random::seed(7);
    const uint32_t undisturbed = random::next();
    random::seed(7);
    EXPECT_EQ(show<Particles>({100, 100}, "sparks.plist")->emissionAngle(), 90);
    shoot();
    // No time has been stepped yet, but particles are already in flight. At speed 100 and angle 90
    // they rise straight up, 50 points after half of their 1 second life. The emitter sits at y =
    // 100, so nothing may show at y = 80.
    EXPECT_GT(at(95, 150).r, 100);
    EXPECT_THAT(at(95, 80), Resembles(kBlack));
    const Pixels before = shot_;
    runtime_.step(0.05f);
    shoot();
    EXPECT_TRUE(before.bytes != shot_.bytes);
    EXPECT_EQ(random::next(), undisturbed);
}

TEST_F(RenderAssets, ABrokenFileGivesOneLineThatNamesIt) {
    const std::string image = *files::read("page.png");
    std::string garbled = image;
    // The tag takes 4 bytes, so this changes the byte 6 places into the compressed data. The
    // exclusive or with a nonzero value makes sure that it really differs.
    garbled[garbled.find("IDAT") + 10] ^= 0x55;
    // Cutting 20 bytes off a PNG removes the 12 byte end chunk and 8 bytes of the chunk before it.
    // The region in outside.sheet runs from 30 to 46 on a page only 32 wide.
    const std::pair<std::string, std::string> cases[]{{"empty.png", ""},
                                                      {"cut.png", image.substr(0, image.size() - 20)},
                                                      {"garbled.png", garbled},
                                                      {"cut.sheet", sheet().substr(0, 150)},
                                                      {"letters.sheet", sheet("1,x")},
                                                      {"outside.sheet", sheet("30,0,16,16")},
                                                      {"cut.fnt", font().substr(0, 60)},
                                                      {"nan.fnt", font("nan")},
                                                      {"cut.emitter", emitter().substr(0, 99)},
                                                      {"huge.emitter", emitter("999999999")}};
    // Opens the window and the renderer before stderr is captured, so that nothing they print is
    // counted as a complaint.
    shoot();
    for (const auto& [name, content] : cases) {
        write(name, content);
        testing::internal::CaptureStderr();
        if (name.ends_with(".png"))
            show<Sprite>({0, 0}, imageFile(name));
        else if (name.ends_with(".sheet"))
            sheets::load(name);
        else if (name.ends_with(".fnt"))
            show<BitmapLabel>({0, 0}, "1", name);
        else
            EXPECT_FALSE(make<Particles>(name));
        // Drawing twice shows that a complaint is not repeated with each frame. Sprites and labels
        // of earlier cases stay in the scene, so they must keep quiet here too.
        shoot();
        shoot();
        const std::string complaint = testing::internal::GetCapturedStderr();
        EXPECT_THAT(complaint, testing::HasSubstr(name));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
    EXPECT_FALSE(sheets::hasFrame("leaf"));
}

} // namespace
} // namespace engine
