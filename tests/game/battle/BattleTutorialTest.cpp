/*
 * Plays the battle tutorial from a first launch, once with keys alone and once with touches alone,
 * and checks what a highlight blocks, how a lost attempt restarts and when the tutorial counts as
 * passed. finish() holds the one strategy for both kinds of input and is handed a way to press a
 * button and a way to walk. A highlight is recognised throughout by the battle's "arrow" child.
 */
#include "game/battle/BattleFixture.h"

#include <map>

using namespace engine;

namespace {

constexpr float kOverlap = 40;

// A first launch.
class BattleTutorial : public BattleFixture {
protected:
    void SetUp() override {
        launch();
        play("tap start\nuntil Game");
    }

    bool isHighlighting() const { return battle().child("arrow") != nullptr; }

    // Leaves the Right key held, which the test of the held arrow relies on.
    void walkToTheFirstHighlight() {
        play("key Right down");
        ASSERT_TRUE(session.waitFor([&] { return isHighlighting(); }, 30));
    }

    // As a newcomer would: obeys each highlight, walks to the nearest enemy and swings at it, jumping at fliers.
    void finish(const std::function<void(const std::string&)>& press, const std::function<void(bool left)>& walk) {
        // Taken from the back, so the expected order is attack, dash, jump, skill and special.
        std::vector<std::string> lessons{"specialButton", "skill-1", "jumpButton", "dashButton", "attackButton"};
        while (session.topScene() == "Game" && !battle().hasEnded() && session.secondsRun < 600) {
            // Refilled on each turn, so that damage does not add up to a defeat.
            hero().hp = hero().maxHp;
            const std::vector<Enemy*> enemies = battle().enemies();
            // Without enemies the gap of 1000 takes the walking branch and sends the hero right.
            const float gap = enemies.empty() ? 1000 : enemies[0]->x() - hero().x();
            if (isHighlighting()) {
                ASSERT_FALSE(lessons.empty());
                press(lessons.back());
                ASSERT_FALSE(isHighlighting()) << lessons.back();
                lessons.pop_back();
            } else if (std::abs(gap) > 150) {
                walk(gap < 0);
            } else if (lessons.size() < 5) {
                // Step away and come back, so as not to overshoot it again; one that overlaps the hero is hit anyway,
                // and stepping would only pass it again where the way ends.
                if (gap * hero().facing() < 0 && std::abs(gap) > kOverlap) {
                    // Walks away from an enemy behind: with a gap of -100 while facing right, the
                    // hero goes right twice. Once the gap passes 150, the walking branch turns him
                    // back towards it.
                    walk(gap > 0);
                    walk(gap > 0);
                    continue;
                }
                // There is an enemy here, since an empty list never gets past the walking branch.
                if (enemies[0]->isFlier)
                    press("jumpButton");
                press("attackButton");
            }
            session.wait(0.15f);
        }
        EXPECT_THAT(lessons, testing::IsEmpty());
        play("until Common\nexpect-event tutorial_begin\nexpect-event tutorial_complete\nexpect StagesCleared "
             "0\nexpect-no-missing");
        EXPECT_EQ(tutorial().currentStep, TutorialStep::Step0);
    }
};

TEST_F(BattleTutorial, CanBeFinishedWithTheKeyboardAlone) {
    const std::map<std::string, Key> keys{{"attackButton", Key::S},
                                          {"dashButton", Key::D},
                                          {"jumpButton", Key::A},
                                          {"skill-1", Key::Digit1},
                                          {"specialButton", Key::W}};
    finish([&](const std::string& button) { session.press(keys.at(button)); },
           [&](bool left) {
               play(left ? "key Left down\nwait 0.2\nkey Left up" : "key Right down\nwait 0.2\nkey Right up");
           });
}

TEST_F(BattleTutorial, CanBeFinishedWithTheMouseAlone) {
    finish([&](const std::string& button) { session.tap(button); },
           [&](bool left) {
               // The two touches lie 85 to either side of 185, where the finger is lifted.
               play(std::string(left ? "touch down 100 84" : "touch down 270 84") + "\nwait 0.2\ntouch up 185 84");
           });
}

TEST_F(BattleTutorial, AHighlightHoldsEverythingUntilItsOwnButton) {
    play("key A");
    EXPECT_EQ(heroAnimation(), "idle") << "a hidden button's key does nothing";
    walkToTheFirstHighlight();
    const Enemy& enemy = *battle().enemies()[0];
    // The enemy's animation time is included to catch one that goes on animating without moving.
    const auto scene = [&] {
        return std::tuple{hero().x(), hero().isFacingLeft(), enemy.x(), enemy.skeleton->animationTime()};
    };
    const auto frozen = scene();
    // That mapButton stays hidden shows that Escape is held back as well.
    play("key Left\nkey D\nwait 1\nkey Escape\nexpect-state mapButton hidden\nkey Escape\nwait 1");
    EXPECT_EQ(scene(), frozen);
    play("key S");
    EXPECT_EQ(heroAnimation(), "attack1");
    EXPECT_FALSE(isHighlighting());
}

TEST_F(BattleTutorial, AnArrowHeldThroughAHighlightSteersAgainAfterIt) {
    walkToTheFirstHighlight();
    // No new arrow key is sent: Right has been down since the walk.
    play("key S");
    EXPECT_TRUE(session.waitFor([] { return heroAnimation() == "move"; }, 1));
}

TEST_F(BattleTutorial, NoHighlightStartsOnceItIsLostAndItCanBeTriedAgain) {
    advance();
    play("key Return");
    battle().enemies()[0]->isAiEnabled = true;
    play("until Dialog");
    EXPECT_FALSE(isHighlighting());
    const auto& hud = battle().child("layerUI")->children();
    EXPECT_FALSE(std::ranges::any_of(hud, [](const Ref<Node>& node) {
        const auto* skeleton = dynamic_cast<const Skeleton*>(node.get());
        return skeleton && skeleton->animation() == "game_over";
    })) << "the defeat banner behind the dialog";
    play("tap yesButton\nexpect-stack Game\nexpect-state attackButton hidden");
}

TEST_F(BattleTutorial, OnlyLeavingItMarksItPassed) {
    session.visitBackground();
    // Going to the background must not count as leaving; only the quit that follows does.
    EXPECT_FALSE(tutorial().isGameTutorialDone());
    play("key Escape\ntap quitButton\nuntil Common");
    EXPECT_EQ(tutorial().currentStep, TutorialStep::Step0);
}

} // namespace
