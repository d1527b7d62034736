/*
 * Checks what a battle draws around the fight: the scrolling background, the emitters repeated
 * along the stage and the shake of the screen. The scenery tests set the shared stage index, ask a
 * zone built here for its layers and read positions back from the nodes, so no pictures are
 * compared. placeLayers() puts the layers in place and has to run before their positions are read.
 * The shake test drives its action by hand, frame by frame, in two window sizes.
 */
#include "battle/screen/ActionShake.h"
#include "battle/stages/StageManager.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Parallax.h"
#include "game/support/GameTest.h"

#include <map>

using namespace engine;

namespace {

// A zone of the test's own making, drawn with the first zone's pictures: set 0 has three layers, set 1 one and set 2
// two, so that the number of layers tells the sets apart.
Zone sceneryZone() {
    const Zone::Layer sky{{0, "heath-sky"}}, woods{{0, "heath-woods"}}, ground{{0, "pines"}, {350, "heath-ground"}};
    return {.name = "zone-1", .layers = {{sky, woods, ground}, {ground}, {sky, ground}}};
}

// The left and right edges at rest, in the background's coordinates. A ratio of 0 stands still on
// the screen and 1 moves with the background.
struct Holder {
    float left, right, ratio;
};

// The sprite holders of each depth, left to right, with the parallax ratio that each was given.
std::map<int, std::vector<Holder>> holdersOf(Node& background) {
    constexpr float kScroll = -1000;
    auto& parallax = dynamic_cast<Parallax&>(background);
    // Taken before the scroll, because the second placeLayers() may move the layers. The ratio
    // takes kScroll for the whole movement, so the background must start at x 0.
    std::map<const Node*, float> atRest;
    parallax.placeLayers();
    for (const Ref<Node>& layer : parallax.children())
        atRest[layer.get()] = layer->x();
    parallax.setX(kScroll);
    parallax.placeLayers();

    std::map<int, std::vector<Holder>> depths;
    for (const Ref<Node>& layer : parallax.children()) {
        if (dynamic_cast<const Particles*>(layer.get()))
            continue;
        float right = 0;
        for (const Ref<Node>& sprite : layer->children())
            right = std::max(right, sprite->x() + sprite->size().width);
        const float left = atRest[layer.get()];
        // Layers are children of the background, so one that keeps its x has moved the full 1000
        // with it and gives (0 + 1000) / 1000 = 1, while one whose x grew by 1000 to stand still
        // gives 0.
        depths[layer->z()].push_back({left, left + right * layer->scaleX(), (left - layer->x() - kScroll) / -kScroll});
    }
    return depths;
}

using BattleScenery = GameTest;

TEST_F(BattleScenery, LayersScrollBackToFrontAndCoverTheWholeStage) {
    launch();
    const Zone zone = sceneryZone();
    // Stage 3 uses set 0, stage 4 set 1, and stages 8 and 9 set 2, whose layer counts are 3, 1 and
    // 2.
    for (const auto& [stage, fightPoints, layerCount] : {std::tuple{3, 1, 3}, {4, 3, 1}, {8, 2, 1}, {9, 5, 2}}) {
        stages().stageIndex = stage;
        const Ref<Node> background = zone.getBackground(fightPoints);
        ASSERT_TRUE(background);
        const auto depths = holdersOf(*background);
        ASSERT_EQ(std::ssize(depths), layerCount) << stage;
        const float worldWidth = kFightPointWidth * static_cast<float>(fightPoints);
        for (const auto& [depth, holders] : depths) {
            // Three layers expect 0, 0.5 and 1 from back to front; a lone layer expects 0, which
            // also avoids dividing by zero.
            const float ratio = layerCount > 1 ? static_cast<float>(depth) / static_cast<float>(layerCount - 1) : 0;
            const bool isBack = depth == 0;
            EXPECT_EQ(holders.front().left, isBack ? 0 : -50) << stage << " " << depth;
            if (isBack) {
                EXPECT_EQ(holders.size(), 1) << "the back layer is placed once";
            } else {
                EXPECT_GE(holders.back().right, worldWidth) << stage << " " << depth;
            }
            for (size_t i = 0; i < holders.size(); ++i) {
                EXPECT_NEAR(holders[i].ratio, ratio, 1e-4) << stage << " " << depth;
                if (i > 0) {
                    EXPECT_LE(holders[i].left, holders[i - 1].right) << "a gap in layer " << depth;
                }
            }
        }
        const auto weather = std::ranges::count_if(background->children(), [&](const Ref<Node>& child) {
            return dynamic_cast<const Particles*>(child.get()) && child->z() == layerCount - 1;
        });
        EXPECT_EQ(weather, 1) << "the zone's weather lies just behind the front layer";
    }
}

TEST_F(BattleScenery, EmittersRepeatAlongTheStageOnTheirStages) {
    launch();
    Zone zone = sceneryZone();
    zone.animObjects = {{{"type", true},
                         {"name", "fireflies"},
                         {"scale", 2.0},
                         {"pos", "400,300"},
                         {"loopX", 300},
                         {"parallaxRatio", 0.5},
                         {"fromStage", "2:5"}}};
    // Two fight points make a stage 3200 wide: copies at 400, 700 ... 3100, and none past its end.
    for (const auto& [stage, expected] : {std::pair{1, 0}, {2, 10}, {5, 10}, {6, 0}}) {
        stages().stageIndex = stage;
        const Ref<Node> decoration = zone.getAnimObjectLayer(2);
        // The inner Parallax is expected even on stages 1 and 6, where it has no children.
        auto& emitters = dynamic_cast<Parallax&>(*decoration->children().front());
        emitters.placeLayers();
        ASSERT_EQ(std::ssize(emitters.children()), expected) << stage;
        for (int i = 0; i < expected; ++i) {
            EXPECT_EQ(emitters.children()[i]->position(), Vec2(400 + 300 * static_cast<float>(i), 300));
            EXPECT_EQ(emitters.children()[i]->scaleX(), 2) << "every copy is drawn at the size of the first";
        }
    }
}

class ScreenShake : public GameTest, public testing::WithParamInterface<Size> {
protected:
    ScreenShake() : GameTest({.size = GetParam()}) {}
};

TEST_P(ScreenShake, JoltsForHalfItsTimeThenFadesAndRisesOnlyInShortWindows) {
    launch();
    const bool isShort = windowSize().height < 900;
    constexpr float kStrength = 10;
    constexpr int kFrames = 64; // a second in steps that add up exactly
    const Ref<Node> target = make<Node>();
    const Action shake = ActionShake::create(1, kStrength);
    shake->start(*target);
    bool movedUp = false;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const Vec2 before = target->position();
        shake->advance(*target, 1.0f / kFrames);
        const Vec2 step = target->position() - before;
        // Frames 1 to 32 expect full strength, frame 48 gives 2 - 96 / 64 = 0.5 and frame 64 gives
        // 0, so the bound on a sideways step falls from 70 to 35 to almost nothing.
        const float fade = frame <= kFrames / 2 ? 1 : 2 - 2 * static_cast<float>(frame) / kFrames;
        // Between two noise cells the value is interpolated, and extrapolated where the position is negative.
        EXPECT_LE(std::abs(step.x), 7 * kStrength * fade + 1e-3f) << frame;
        // One vertical step in the whole second is enough to count, so a tall window must have
        // none at all.
        movedUp |= step.y != 0;
        if (frame == kFrames) {
            EXPECT_EQ(step, Vec2()) << "the last frame leaves the target where it was";
        }
    }
    EXPECT_EQ(movedUp, isShort);
}

// Test names may hold only letters, digits and underscores, so the sizes are cut to integers,
// giving 1280x720.
INSTANTIATE_TEST_SUITE_P(Battle, ScreenShake, testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
