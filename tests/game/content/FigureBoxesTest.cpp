// The boxes that every baked figure shows, frame by frame: what a blow can hit, and what can be hit.
#include "actors/DefenseTower.h"
#include "actors/enemy/Enemy.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/SkeletonManager.h"
#include "engine/files/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "game/support/GameTest.h"

#include <cmath>
#include <numeric>
#include <set>

using namespace engine;

namespace {

constexpr float kSample = 0.0005f;
// A stretch is measured by counting samples, so it can come out a little shorter than it is. Two
// samples of slack lower the 0.05 limit to 0.049.
constexpr float kShortestStretch = 0.05f - 2 * kSample; // a shorter hit, or gap, could fall between two frames
constexpr float kAfterwards = 0.5f;                     // a one-shot holds its last pose

// What a slot shows over one animation, sampled finely: the box at each moment, or nothing.
std::vector<std::optional<Rect>> boxesOver(const SkeletonData& data, const SkeletonData::Animation& animation,
                                           int slot) {
    // Only the time changes between samples. The first skin is taken without a check, so the data
    // must have at least one.
    SkeletonPose pose{.data = &data, .skin = &data.skins.front(), .animation = &animation};
    std::vector<std::optional<Rect>> boxes;
    // The loop runs half a second past the end, so a one-second animation gives about 3000
    // samples, the last third of them in the held pose.
    for (float time = 0; time < animation.duration + kAfterwards; time += kSample) {
        pose.time = std::min(time, animation.duration);
        boxes.push_back(Slot(pose, slot).box());
    }
    return boxes;
}

// Gives -1 when no slot has the name, which callers must test before they build a Slot with it.
int slotIndex(const SkeletonData& data, std::string_view name) {
    const auto found = std::ranges::find(data.slots, name, &SkeletonData::SlotData::name);
    return found == data.slots.end() ? -1 : static_cast<int>(found - data.slots.begin());
}

// Loads the skeletons found under "anims" before each test, keyed by file name without folder and
// extension, so that the tests can walk them or look them up by name.
class FigureBoxes : public GameTest {
protected:
    void SetUp() override {
        launch();
        SkeletonManager& skeletons = *SkeletonManager::getInstance();
        for (std::string name : files::list("anims")) {
            if (!name.ends_with(".skel"))
                continue;
            // The 6 stands for the slash and ".skel": "anims/hero.skel" has 15 characters and its
            // slash at 5, which leaves 15 - 5 - 6 = 4 characters, "hero".
            name = name.substr(name.find('/') + 1, name.size() - name.find('/') - 6);
            // Effects that are not listed have an atlas of their own name.
            Ref<Skeleton> figure = skeletons.newSkeleton(name, 0);
            if (!figure)
                figure = skeletons.newSkeleton(name, name, 1, false);
            // A figure that fails to load is reported and left out, so that one run names the
            // other failures too.
            EXPECT_TRUE(figure) << name;
            if (figure)
                figures.emplace(name, figure);
        }
        // An empty or short listing would let the loops below pass without checking much. A fatal
        // failure here also keeps the test body from running.
        ASSERT_GT(figures.size(), 50u);
    }

    // Heroes play their moves faster or slower than drawn.
    float playingSpeed(const std::string& figure, const std::string& animation) const {
        // The speed depends on the hero's name first and the move second; a figure that matches no
        // player name falls through to 1.
        for (int type = 0; type < kPlayerTypeCount; ++type)
            if (figure == Commons::getPlayerName(static_cast<PlayerType>(type))) {
                const Config& commons = commonsConfig();
                if (animation == "dash_attack")
                    return commons.getFloat("timeScaleDash");
                if (animation.starts_with("skill") || animation == "special")
                    return commons.getFloat("timeScaleSkill");
                return commons.getFloat("timeScaleNormal");
            }
        return 1;
    }

    std::map<std::string, Ref<Skeleton>> figures;
};

// Turns the samples of each animation into alternating stretches, live and not live, then checks
// the outer two for being harmless and the inner ones for their length.
TEST_F(FigureBoxes, AnAttackBoxIsLiveOnlyInItsWindowsAndCollapsedToNoWidthAroundThem) {
    int windows = 0;
    for (const auto& [name, figure] : figures) {
        const SkeletonData* data = &figure->data();
        const int slot = slotIndex(*data, "attack_box");
        if (slot < 0)
            continue;
        for (const SkeletonData::Animation& animation : data->animations) {
            const std::string where = name + " " + animation.name;
            const std::vector<std::optional<Rect>> boxes = boxesOver(*data, animation, slot);
            // Runs of samples with and without a live box, from the start.
            std::vector<std::pair<bool, float>> stretches;
            for (const std::optional<Rect>& box : boxes) {
                // The samples after a missing box are not read, but the stretches gathered before
                // it are still checked. If the very first box is missing there are none, and the
                // animation is skipped below.
                if (!box) {
                    ADD_FAILURE() << where << ": the attack box is detached, so the last hit would stay live";
                    break;
                }
                // The comparison is exact: a box that is merely very thin still counts as live.
                const bool live = box->width != 0;
                // A new stretch starts only when the state flips; otherwise the sample lengthens
                // the current one.
                if (stretches.empty() || stretches.back().first != live)
                    stretches.emplace_back(live, 0);
                stretches.back().second += kSample;
            }
            if (stretches.empty())
                continue;
            EXPECT_FALSE(stretches.front().first) << where << ": a hit is live as the animation starts";
            EXPECT_FALSE(stretches.back().first) << where << ": a hit stays live after the animation";
            const float speed = playingSpeed(name, animation.name);
            // The first and last stretches are left out, as they are the idle time around the hits
            // and may be of any length. With fewer than three stretches nothing is measured.
            for (size_t i = 1; i + 1 < stretches.size(); ++i) {
                // The flag adds 1 for a hit and 0 for a gap.
                windows += stretches[i].first;
                // Lengths are in animation time, so they are divided by the speed: a hit of 0.08 s
                // played at speed 2 lasts 0.04 s and fails. The end time in the message stays in
                // animation time, where the hit can be found in the drawing.
                EXPECT_GE(stretches[i].second / speed, kShortestStretch)
                    << where << ": the " << (stretches[i].first ? "hit" : "gap") << " that ends at "
                    << std::accumulate(stretches.begin(), stretches.begin() + static_cast<long>(i) + 1, 0.0f,
                                       [](float sum, const auto& stretch) { return sum + stretch.second; });
            }
        }
    }
    EXPECT_GT(windows, 100) << "too few hits were found for the samples to be right";
}

// Gathers the names of figures that can be hit into a set, where shared skeletons merge, then
// compares their body boxes in motion with the box at rest.
TEST_F(FigureBoxes, ABodyBoxIsAlwaysThereAndKeepsItsWidth) {
    std::set<std::string> bodies;
    for (int type = 0; type < kPlayerTypeCount; ++type)
        bodies.insert(Commons::getPlayerName(static_cast<PlayerType>(type)));
    for (int type = 0; type < kAllyTypeCount; ++type)
        bodies.insert(Commons::getAllyName(static_cast<AllyType>(type)));
    // A kind for which create gives null adds no name.
    for (int kind = 0; kind < kEnemyTypeCount; ++kind)
        if (const Ref<Enemy> enemy = Enemy::create(static_cast<EnemyType>(kind), 0, 0, false))
            bodies.insert(enemy->getSkeletonName());
    for (size_t zone = 0; zone < stages().zones.size(); ++zone) {
        // The zone is set before the tower is built, so that its skeleton name is asked for once
        // under each zone.
        stages().zoneIndex = zone;
        bodies.insert(DefenseTower().getSkeletonName());
    }
    bodies.insert("collectible");

    for (const std::string& name : bodies) {
        // Stops the test, because the lookup on the next line would throw for an unknown name.
        ASSERT_TRUE(figures.contains(name)) << name;
        const SkeletonData& data = figures.at(name)->data();
        const int slot = slotIndex(data, "body_box");
        if (slot < 0) {
            ADD_FAILURE() << name << " has no body box";
            continue;
        }
        // With no animation in the pose, this box is the yardstick for the widths below.
        SkeletonPose rest{.data = &data, .skin = &data.skins.front()};
        const std::optional<Rect> standing = Slot(rest, slot).box();
        ASSERT_TRUE(standing && standing->width > 0) << name;
        for (const SkeletonData::Animation& animation : data.animations) {
            const std::vector<std::optional<Rect>> boxes = boxesOver(data, animation, slot);
            const bool alwaysThere = std::ranges::all_of(boxes, [](const auto& box) { return box.has_value(); });
            EXPECT_TRUE(alwaysThere) << name << " " << animation.name << ": the body cannot be hit for a while";
            // The width check reads through the optionals, which must not be done when one of them
            // is empty.
            if (!alwaysThere)
                continue;
            // Only the width is compared, with a little room for rounding; the box may move or
            // change its height.
            EXPECT_TRUE(std::ranges::all_of(
                boxes, [&](const auto& box) { return std::abs(box->width - standing->width) < 0.01f; }))
                << name << " " << animation.name << ": the body changes its width";
        }
    }
}

} // namespace
