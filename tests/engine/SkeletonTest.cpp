/*
 * Checks skeleton playback and loading with one small figure, a box on an arm that an animation
 * moves. The tests start animations, move time by update() or by frames, and read the slot's box
 * or the log of completions. The same text is then cut and garbled to see that loading fails
 * cleanly or still gives something that can be played.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/EngineFixture.h"

#include <random>

namespace engine {
namespace {

// While "swing" plays, the arm moves from x = 10 to 110 and the box is the one named "hit" until
// 0.9 seconds. The setup pose has an empty box, so a box that was left behind can be told from
// none.
const std::string kFigure = R"({"version": 1,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
  "slots": [{"name": "box", "bone": "arm", "attachment": "none"}],
  "skins": {"default": {"box": {"none": {"box": [0, 0, 0, 0]}, "hit": {"box": [0, 0, 20, 5]}}},
            "big": {"box": {"hit": {"box": [0, 0, 50, 5]}}}},
  "animations": {"idle": {"duration": 0.5},
                 "swing": {"duration": 1, "bones": {"arm": {"x": [[0, 10], [1, 110, "in"]]}},
                           "slots": {"box": {"attachment": [[0, "hit"], [0.9, "none"]]}}}}})";

class Skeletons : public EngineFixture {
protected:
    Skeleton* figure(float scale = 1) {
        write("figure.json", kFigure);
        return runtime().scene()->add(make<Skeleton>("figure.json", "", scale));
    }
};

TEST_F(Skeletons, BoxesFollowKeysSkinsAndTheLoadScale) {
    Skeleton* skeleton = figure(2);
    const Slot* slot = skeleton->findSlot("box");
    EXPECT_EQ(skeleton->findSlot("nowhere"), nullptr);
    EXPECT_EQ(slot->box(), (Rect{20, 0, 0, 0}));
    skeleton->play("swing", false);
    // The load scale of 2 applies to the arm's x of 10 and to the box of 20 by 5 alike.
    EXPECT_EQ(slot->box(), (Rect{20, 0, 40, 10}));
    skeleton->setSkin("big");
    skeleton->update(0.5f);
    // Half way, the "in" curve has covered a quarter: 10 + 100 * 0.25 = 35, doubled to 70. The
    // skin changes only the width, from 20 to 50 before scaling.
    EXPECT_EQ(slot->box(), (Rect{70, 0, 100, 10}));
    EXPECT_FALSE(skeleton->play("unknown", false));
    // A name that is not found leaves the running animation and its time alone.
    EXPECT_EQ(skeleton->animationTime(), 0.5f);
    skeleton->play("idle", true); // a cancelled attack leaves no box behind
    EXPECT_EQ(slot->box(), (Rect{20, 0, 0, 0}));
}

TEST_F(Skeletons, OneShotsCompleteOnceAndLoopsEveryCycle) {
    Skeleton* skeleton = figure();
    skeleton->setSpeed(2);
    skeleton->play("swing", false, note("dropped"));
    skeleton->queue("swing", false, note("dropped"));
    // Replaces the first play and empties the queue, so neither "dropped" may appear, and "s"
    // comes once although 120 frames are enough for four rounds.
    skeleton->play("swing", false, note("s"));
    frames(120);
    // The callback starts another animation and queues a third from within its own completion, and
    // both must hold.
    skeleton->play("swing", false, [&] {
        skeleton->play("swing", false, note("t"));
        skeleton->queue("idle", true, note("i"));
    });
    // At speed 2 a swing takes 30 frames and an idle cycle 15. Two swings end at about frame 60,
    // the cycles at about 75 and 90, and the next would be due at 105, so 94 frames give "t" and
    // two "i".
    frames(31 + 31 + 32);
    skeleton->play("idle", true, [&] {
        skeleton->removeFromParent();
        log += "x";
    });
    // Time for four cycles, but the first one removes the skeleton, so "x" is logged once.
    frames(60);
    EXPECT_EQ(log, "stiix");
}

TEST_F(Skeletons, GarbledFilesFailWithOneLineOrPlaySafely) {
    write("cut.skel", kFigure.substr(0, 200));
    write("whole.skel", kFigure);
    write("bad.atlas", R"({"version": 1, "page": 7})");
    const auto withOutline = [](const std::string& corners) {
        return R"({"version": 1, "page": "p.png", "regions": {"arm": {"pixels": [10, 10, 20, 20],
                  "area": [0, 0, 20, 20], "outline": [)" +
               corners + "]}}}";
    };
    // The three outlines each break one rule: 21 lies outside the 20 by 20 area, the corner at (5,
    // 5) bends inwards, and five numbers do not make pairs.
    write("strays.atlas", withOutline("0,0, 20,0, 21,20"));
    write("crooked.atlas", withOutline("0,0, 20,0, 5,5, 0,20"));
    write("odd.atlas", withOutline("0,0, 20,0, 20"));
    for (const auto& [file, atlas, blamed] : {std::tuple{"cut.skel", "", "cut.skel"},
                                              {"whole.skel", "bad.atlas", "bad.atlas"},
                                              {"whole.skel", "strays.atlas", "strays.atlas"},
                                              {"whole.skel", "crooked.atlas", "crooked.atlas"},
                                              {"whole.skel", "odd.atlas", "odd.atlas"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(make<Skeleton>(file, atlas), nullptr);
        // The pattern has to match the whole output, which allows exactly one line, and the line
        // must name the file at fault.
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex(std::string("[^\n]*") + blamed + "[^\n]*\n"));
    }

    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 dice(1);
    testing::internal::CaptureStderr();
    for (int round = 0; round < 500; ++round) {
        std::string text = kFigure;
        // The replacements are mostly characters that mean something in JSON, which reach further
        // into the loader than random bytes would.
        text[dice() % text.size()] = "0-9e.\"[]{},x"[dice() % 12];
        const std::string file = std::to_string(round) + ".skel";
        write(file, text);
        // A damaged file may load or not, and either is accepted. If it still plays, the pose and
        // the box are worked out too, as a bad value may only matter there.
        if (const Ref<Skeleton> skeleton = make<Skeleton>(file, ""); skeleton && skeleton->play("swing", true)) {
            skeleton->update(0.7f);
            if (const Slot* slot = skeleton->findSlot("box"))
                slot->box();
        }
    }
    // Ends the capture and discards the complaints, whose number depends on the damage.
    testing::internal::GetCapturedStderr();
}

} // namespace
} // namespace engine
