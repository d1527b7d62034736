/*
 * Checks by pixel what sprites, layers, clips and other nodes look like once drawn. The tests
 * paint pictures by a formula, whose y counts from the top, while at() and node positions count
 * from the bottom. Expected colours follow from the formula, the node's position and the drawing
 * order, in which a later node covers an earlier one. Some tests also compare two shots, or read
 * draw calls and texture memory to see that a shortcut was really taken.
 */
#include "engine/RenderFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"

#include <cmath>

namespace engine {
namespace {

using Render = RenderFixture;

TEST_F(Render, PicturesStandUprightAndMirrorTrimAndCrop) {
    const SpriteFrame corner = picture(40, 40, [](int x, int y) { return x < 20 && y < 20 ? kRed : kGreen; });
    show<Sprite>({0, 0}, corner);
    // A skew of 180 mirrors about the left edge, so this one covers x = 60 to 100 and its red
    // corner lies at 80 to 100.
    show<Sprite>({100, 0}, corner)->setSkewY(180);
    SpriteFrame trimmed = corner;
    trimmed.size = {60, 60};
    // The 40 pixel picture sits 20 from the left and on the bottom of a 60 by 60 frame. It covers
    // x = 220 to 260 up to y = 40, and the rest stays empty.
    trimmed.trim = {20, 0, 40, 40};
    show<Sprite>({200, 0}, trimmed);
    show<Sprite>({0, 100}, corner)->setTextureRect({0, 0, 10, 10});
    // A crop without width must draw nothing.
    show<Sprite>({100, 100}, corner)->setTextureRect({0, 0, 0, 40});
    shoot();
    const std::tuple<int, int, Color> expected[]{
        {0, 39, kRed},   {5, 5, kGreen},    {95, 35, kRed}, {65, 35, kGreen},  {210, 35, kBlack},
        {225, 35, kRed}, {225, 45, kBlack}, {5, 105, kRed}, {15, 105, kBlack}, {100, 110, kBlack}};
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(at(x, y), Resembles(color)) << x << "," << y;
}

TEST_F(Render, ACrowdOfPicturesAndBlendsIsOneDrawCall) {
    show<Sprite>({0, 0}, square(100, kBlue));
    show<Sprite>({0, 0}, square(20, kRed))->setOpacity(128);
    show<Sprite>({30, 0}, square(20, kRed))->setAdditive(true);
    show<Sprite>({60, 0}, square(20, kWhite))->setColor(kGreen);
    shoot();
    // Opacity 128 of 255 leaves 128 red and lets 127 of the blue through. The additive square
    // keeps the whole blue and adds its red.
    EXPECT_THAT(at(10, 10), Resembles(Color{128, 0, 127}));
    EXPECT_THAT(at(40, 10), Resembles(Color{255, 0, 255}));
    EXPECT_THAT(at(70, 10), Resembles(kGreen));
    EXPECT_EQ(renderer_->statistics().drawCalls, 1);
}

TEST_F(Render, BatchingKeepsTheOrderOfWhatOverlaps) {
    show<Sprite>({0, 0}, square(60, kRed));
    // This layer has no picture and comes between two sprites. Drawing it in another order to save
    // calls would show at one of the three points, which see one, two and three nodes on top of
    // each other.
    show<ColorLayer>({0, 0}, kGreen)->setSize({40, 40});
    show<Sprite>({0, 0}, square(20, kBlue));
    shoot();
    EXPECT_THAT(at(50, 50), Resembles(kRed));
    EXPECT_THAT(at(30, 30), Resembles(kGreen));
    EXPECT_THAT(at(10, 10), Resembles(kBlue));
}

TEST_F(Render, CutBackdropsLookLikePlainLayers) {
    // One pixel well inside the hill is left clear. On screen it is (193, 52), where the red
    // square has to show through.
    const auto isHill = [](int x, int y) { return y > 100 + x / 3 && (x != 200 || y != 250); };
    show<Sprite>({0, 0}, picture(400, 300, [](int, int) { return kBlue; }));
    show<Sprite>({150, 0}, square(200, kRed));
    show<Sprite>({-7, 3}, picture(400, 300, [&](int x, int y) { return isHill(x, y) ? kGreen : kClear; }));
    show<Sprite>({0, 0}, picture(400, 300, [](int, int) { return kBlack; }))->setOpacity(128);
    shoot();
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const Color behind = x >= 150 && x < 350 && y < 200 ? kRed : kBlue;
            // The hill is moved by (-7, 3), so screen x reads column x + 7 and screen y reads row
            // 299 - (y - 3) = 302 - y. The picture ends at x = 393 and begins at y = 3.
            const Color color = x < 393 && y >= 3 && isHill(x + 7, 302 - y) ? kGreen : behind;
            // Black at opacity 128 over everything leaves 127 of 255 of the colour behind it.
            ASSERT_THAT(at(x, y), Resembles(color * Color{127, 127, 127})) << x << "," << y;
        }
}

// Scenery that stands still is drawn once onto a page of its own and copied from there, which must not show.
TEST_F(Render, StillBackdropsAreCopiedExactlyUntilTheyChange) {
    // The colour changes from pixel to pixel, so a copy that is off by one would differ. The byte
    // casts wrap at 256, which does no harm here.
    show<Sprite>({0, 0}, picture(400, 300, [](int x, int y) { return Color{uint8_t(x), uint8_t(y), 90}; }));
    Sprite* hill = show<Sprite>({-7, 3}, picture(400, 300, [](int x, int y) {
                                    return y > 100 + x / 3 ? Color{20, 160, 40, uint8_t(128 + x / 4)} : kClear;
                                }));
    ColorLayer* front = show<ColorLayer>({300, 200}, kRed);
    front->setSize({50, 50});

    shoot();
    const Pixels drawn = shot_;
    const int drawnCalls = renderer_->statistics().drawCalls;
    shoot();
    shoot();
    // The bytes must be equal without any tolerance, and the lower number of calls proves that the
    // later shot took the shorter way.
    EXPECT_EQ(shot_.bytes, drawn.bytes);
    EXPECT_LT(renderer_->statistics().drawCalls, drawnCalls);

    // What is drawn over the scenery changes at once, and so does the scenery.
    front->setColor(kGreen);
    hill->setPosition({40, 3});
    // Several frames are looked at, because a stale copy could show in the first one or come back
    // later.
    for (int frame = 0; frame < 3; ++frame) {
        shoot();
        EXPECT_THAT(at(310, 210), Resembles(kGreen));
        // The hill now starts at x = 40, so x = 20 shows the bare backdrop. Height 50 is row 299 -
        // 50 = 249, hence the green value.
        EXPECT_THAT(at(20, 50), Resembles(Color{20, 249, 90})) << "where the hill was, frame " << frame;
    }
}

TEST_F(Render, ShrunkenArtIsAveraged) {
    show<Sprite>({0, 0}, picture(200, 200, [](int x, int) { return x % 4 ? kBlack : kWhite; }))->setScale(0.2f);
    shoot();
    // One column in four is white, and 255 / 4 is about 64, where picking single pixels would give
    // 0 or 255. The 200 pixels shrink to 40, and the outer two columns on each side are left out.
    for (int x = 2; x < 38; ++x)
        EXPECT_THAT(at(x, 20), Resembles(Color{64, 64, 64})) << x;
}

// Draws a frame inside an outline that the test can empty between two shots, so that the same node
// also gives the picture to compare with.
class OutlinedPicture : public Node {
public:
    OutlinedPicture(SpriteFrame frame, std::vector<Vec2> outline)
        : frame_(std::move(frame)), outline(std::move(outline)) {
        // Reads the member, as the parameter has been moved from by now.
        setSize(frame_.size);
    }
    void draw(Canvas& canvas, const Transform& toWorld) override {
        canvas.drawFrame(frame_, Rect::of(size()), toWorld, {kWhite}, outline);
    }

    SpriteFrame frame_;
    std::vector<Vec2> outline;
};

// Figures draw each part only inside an outline around its ink, which must not show however the part turns.
TEST_F(Render, OutlinedPicturesLookWhole) {
    const SpriteFrame disc = picture(60, 60, [](int x, int y) {
        const float away = std::hypot(x + 0.5f - 24, y + 0.5f - 36);
        // Alpha falls from 255 at the centre to about 75 at the rim, so a cut into the edge would
        // still be visible.
        return away < 18 ? Color{255, uint8_t(x * 4), uint8_t(y * 4), uint8_t(255 - away * 10)} : kClear;
    });
    // An octagon 2 pixels clear of the disc all round, where filtering cannot reach. Off centre, so that it only fits
    // the right way up.
    std::vector<Vec2> octagon;
    // The sides of the octagon are to lie 20 from the centre, the radius of 18 plus 2. The corners
    // are further out by 1 / cos(22.5 degrees), at about 21.6.
    const float pi = std::acos(-1.0f), reach = 20 / std::cos(pi / 8);
    for (int i = 0; i < 8; ++i)
        octagon.push_back({24 + reach * std::cos((i + 0.5f) * pi / 4), 36 + reach * std::sin((i + 0.5f) * pi / 4)});

    std::vector<OutlinedPicture*> shown;
    for (const auto& [x, degrees, scale] : {std::tuple{0, 0, 1.0f}, {100, 30, 1.7f}, {250, 200, 0.6f}}) {
        shown.push_back(show<OutlinedPicture>({float(x), 100}, disc, octagon));
        shown.back()->setRotation(float(degrees));
        shown.back()->setScale(scale);
    }
    shoot();
    const Pixels outlined = shot_;
    for (OutlinedPicture* picture : shown)
        picture->outline.clear();
    shoot();
    int differing = 0;
    for (int y = 0; y < shot_.height; ++y)
        for (int x = 0; x < shot_.width; ++x)
            for (int channel = 0; channel < Pixels::kChannels; ++channel)
                differing += std::abs(shot_.at(x, y)[channel] - outlined.at(x, y)[channel]) > 2;
    EXPECT_EQ(differing, 0);
}

TEST_F(Render, NinePatchesKeepTheirEdges) {
    SpriteFrame frame = picture(30, 30, [](int x, int y) { return x < 5 || y < 5 ? kRed : kGreen; });
    // The border of 8 takes in the 5 red pixels, so they keep their width. Stretched as a whole,
    // 30 to 300, the red on the left would be 50 wide and the point (6, 193) would be red.
    frame.border = 8;
    Image* image = show<Image>({0, 0}, frame);
    image->setNinePatch(true);
    image->setSize({300, 200});
    shoot();
    EXPECT_THAT(at(4, 100), Resembles(kRed));
    EXPECT_THAT(at(150, 195), Resembles(kRed));
    EXPECT_THAT(at(6, 193), Resembles(kGreen));
}

TEST_F(Render, ClipsNestInvertAndEnd) {
    Clip* window = show<Clip>({100, 100});
    window->setRect({0, 0, 100, 100});
    Clip* hole = window->add(make<Clip>());
    hole->setCircle({50, 50}, 30, 1000);
    hole->setInverted(true);
    // The offset undoes the window's position and puts the layer's corner at the screen's origin,
    // so it reaches beyond both clips.
    hole->add(make<ColorLayer>(kRed))->setPosition({-100, -100});
    show<Sprite>({145, 145}, square(10, kGreen));
    shoot();
    EXPECT_THAT(at(95, 150), Resembles(kBlack));
    // The circle's centre is (150, 150) on screen. This point is about 35 away and outside the
    // radius of 30, so the inverted clip shows it. The next one is only 25 away and hidden.
    EXPECT_THAT(at(125, 125), Resembles(kRed));
    EXPECT_THAT(at(125, 150), Resembles(kBlack));
    // The green square belongs to the scene and not to a clip, so it must show even in the middle
    // of the hole.
    EXPECT_THAT(at(150, 150), Resembles(kGreen));
}

TEST_F(Render, RadialProgressOpensFromTwelveOClock) {
    show<RadialProgress>({0, 0}, square(100, kRed))->setPercent(25);
    RadialProgress* reversed = show<RadialProgress>({100, 0}, square(100, kRed));
    reversed->setReversed(true);
    reversed->setPercent(25);
    shoot();
    // A quarter clockwise from the top is the upper right quadrant, right into its corner.
    // Reversed, it is the upper left one.
    EXPECT_THAT(at(98, 98), Resembles(kRed));
    EXPECT_THAT(at(25, 75), Resembles(kBlack));
    EXPECT_THAT(at(75, 45), Resembles(kBlack));
    EXPECT_THAT(at(125, 75), Resembles(kRed));
    EXPECT_THAT(at(175, 75), Resembles(kBlack));
}

TEST_F(Render, AWiderWindowLetterboxesAndTheOverlayIsOnTop) {
    show<ColorLayer>({-100, 0}, kRed)->setSize({1000, 300});
    runtime_.overlay().add(make<ColorLayer>(kGreen))->setSize({10, 10});
    shoot({1000, 600});
    // The scale is the smaller of 1000 / 400 and 600 / 300, which is 2. The 400 points take 800
    // pixels and leave bars of 100 on each side. The layer is wider than the screen, so black bars
    // show that it is cut off there.
    EXPECT_THAT(at(99, 300), Resembles(kBlack));
    EXPECT_THAT(at(100, 300), Resembles(kRed));
    EXPECT_THAT(at(900, 300), Resembles(kBlack));
    // The overlay's 10 points are 20 pixels and begin after the bar, which makes (119, 19) their
    // last pixel.
    EXPECT_THAT(at(119, 19), Resembles(kGreen));
}

TEST_F(Render, VideoMemoryIsReusedAndPicturesOutliveARenderer) {
    show<Sprite>({0, 0}, square(20, kRed));
    shoot();
    const size_t bytes = renderer_->statistics().textureBytes;
    for (int i = 0; i < 10; ++i) {
        const Pixels blank(i < 9 ? 1000 : 1500, 1000);
        // The texture goes away at the end of each round, so its memory is free for the next. It
        // is declared after blank, which its function refers to, and is destroyed before it.
        const auto texture = std::make_shared<Texture>(Size{1000, 1000}, 1, [&] { return blank; });
        texture->place();
    }
    shoot();
    EXPECT_EQ(renderer_->statistics().textureBytes, bytes);
    renderer_.reset();
    // Makes a new renderer, which has nothing of the old one, so the sprite's picture has to be
    // placed again.
    shoot();
    EXPECT_THAT(at(10, 10), Resembles(kRed));
}

} // namespace
} // namespace engine
