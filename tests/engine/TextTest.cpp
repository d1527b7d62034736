/*
 * Shows labels, renders them and judges the text by its pixels, white for the glyphs and red for
 * the outline. extentOf measures the last shot, so a changed label needs another shoot() before
 * its ink is measured, while size() is asked straight after a change. Coordinates run upwards, so
 * the top of a box is its larger y.
 */
#include "engine/RenderFixture.h"
#include "engine/widgets/Label.h"

namespace engine {
namespace {

class Text : public RenderFixture {
protected:
    // The pixels of that colour in the last shot.
    Rect extentOf(Color color) const {
        // low starts far outside the shot so that the first match replaces it. With no match the
        // width comes out far below zero, and the lower bounds in the tests fail.
        Vec2 low{1e4f, 1e4f}, high;
        for (int y = 0; y < shot_.height; ++y)
            for (int x = 0; x < shot_.width; ++x)
                if (at(x, y) == color) {
                    low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                    // The far edges lie one past the last pixel: a lone match at x 5 spans 5 to 6,
                    // a width of 1.
                    high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
                }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(Text, EveryScriptHasRealGlyphsAndWraps) {
    // A private-use code point has no agreed character, so its picture serves as the missing glyph
    // that no real letter may match.
    Label* label = show<Label>({10, 10}, "\U0010FFFD", TextStyle{.size = 60});
    shoot();
    const Rect missingGlyph = extentOf(kWhite);
    for (const std::string letter : {"g", "ж", "ệ", "ก", "战", "の", "용"}) {
        // Lifts the 130 limit left by the letter before, so that this one is measured unwrapped.
        label->setArea({});
        label->setText(letter);
        shoot();
        EXPECT_GT(extentOf(kWhite).width, 15) << letter;
        EXPECT_LT(extentOf(kWhite).width, 60) << letter;
        EXPECT_NE(extentOf(kWhite), missingGlyph) << letter;
        const float line = label->size().height;
        EXPECT_NEAR(line, 71, 2) << letter;

        label->setText(letter + letter + letter + letter + letter);
        label->setArea({130, 0});
        EXPECT_GT(label->size().height, 1.9f * line) << letter;
    }
}

TEST_F(Text, AlignsAndOutlinesWithinItsArea) {
    Label* label =
        show<Label>({0, 0}, "H", TextStyle{.size = 40, .outlineColor = kRed, .outlineWidth = 3, .area = {300, 200}});
    shoot();
    EXPECT_LT(extentOf(kRed).right(), 40);
    EXPECT_GT(extentOf(kRed).y, 150);
    // An outline of 3 above and 3 below adds 6 to the height.
    EXPECT_NEAR(extentOf(kRed).height, extentOf(kWhite).height + 6, 1);
    label->setAlignment(HAlign::Center, VAlign::Center);
    shoot();
    EXPECT_NEAR(extentOf(kWhite).center().x, 150, 2);
    EXPECT_NEAR(extentOf(kWhite).center().y, 100, 2);
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    shoot();
    EXPECT_GT(extentOf(kRed).x, 260);
    EXPECT_LT(extentOf(kRed).top(), 50);
}

TEST_F(Text, TooMuchTextShrinksIntoItsArea) {
    // The byte 0xff never occurs in valid UTF-8, so malformed text has to be laid out too.
    show<Label>({100, 100}, "Far too many words for so small a box \xff", TextStyle{.size = 60, .area = {200, 80}});
    shoot();
    const Rect area{100, 100, 200, 80}, ink = extentOf(kWhite);
    EXPECT_TRUE(area.contains({ink.x, ink.y}) && area.contains({ink.right(), ink.top()}));
    // Without this bound, text shrunk to a speck would pass as well.
    EXPECT_GT(ink.height, 40);
}

TEST_F(Text, KoreanBreaksOnlyBetweenWordsAndShrinksAWordTooWide) {
    setTextLanguage("ko");
    const TextStyle style{.size = 40, .area = {170, 0}};
    Label* label = show<Label>({100, 100}, "용", style);
    const float line = label->size().height;
    // Four syllables fit a line, so two words of three take two lines, each word whole.
    label->setText("가나다 라마바");
    EXPECT_NEAR(label->size().height, 2 * line, 2);
    // Eight syllables of about 40 need some 320, so on one line of 170 the word has to shrink to
    // roughly half.
    label->setText("가나다라마바사아");
    EXPECT_LT(label->size().height, 1.2f * line);
    shoot();
    EXPECT_LE(extentOf(kWhite).right(), 271);
    EXPECT_GT(extentOf(kWhite).width, 120);

    setTextLanguage("en");
    // Emptied first, so that setting the same word again is a change of text under the new
    // language.
    label->setText({});
    label->setText("가나다라마바사아");
    EXPECT_GT(label->size().height, 1.9f * line); // elsewhere a word too wide is split instead
}

TEST_F(Text, IsSharpInALargeWindowAndAfterGrowing) {
    Label* label = show<Label>({10, 10}, "I", TextStyle{.size = 20});
    const auto blurredAcrossStem = [&] {
        const int y = static_cast<int>(extentOf(kWhite).center().y);
        int blurred = 0;
        // A sharp stem has at most one blended pixel on each side, hence the limit of 2.
        for (int x = 0; x < shot_.width; ++x)
            blurred += at(x, y) != kWhite && at(x, y) != kBlack;
        return blurred;
    };
    shoot(kScreen * 3);
    EXPECT_LE(blurredAcrossStem(), 2);
    label->setScale(4);
    for (int frame = 0; frame < 10; ++frame)
        shoot();
    EXPECT_LE(blurredAcrossStem(), 2);
}

} // namespace
} // namespace engine
