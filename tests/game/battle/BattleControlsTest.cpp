/*
 * Drives a live battle by keys, button taps and touches, and judges the controls by what the hero
 * then does. One helper turns a script into the direction he walks, the other into the animation
 * it starts. Both play into the same session, so a key that one script leaves down is still down
 * for the next, and several tests build on that.
 */
#include "actors/ActorEvents.h"
#include "engine/audio/Audio.h"
#include "game/battle/BattleFixture.h"
#include "services/SoundUtils.h"

using namespace engine;

namespace {

// On a stage without enemies.
class BattleControls : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        save().setInt(SaveKey::PlayerLevel, 1);
        open({.fightPoints = {{Wave{}}}});
    }

    // -1, 0 or 1: the way the hero goes once the script has taken effect.
    int walkAfter(const std::string& script) {
        // The wait lets the script settle, and putting him back at 800 leaves out the ground he
        // covered meanwhile. Ending at 812 gives 1 - 0 = 1, at 790 gives 0 - 1 = -1, and at 800
        // gives 0.
        play(script + "\nwait 0.2");
        hero().setX(800);
        session.wait(0.1f);
        return (hero().x() > 800) - (hero().x() < 800);
    }

    // The animation that the script starts.
    std::string moveAfter(const std::string& script) {
        // An earlier move has to end first, or its animation would pass for the script's.
        session.waitFor([] { return heroAnimation() == "idle"; }, 10);
        play(script);
        return heroAnimation();
    }
};

TEST_F(BattleControls, KeysAndTouchesDoTheSame) {
    for (const auto& [key, button, animation] : {std::tuple{"S", "attackButton", "attack1"},
                                                 {"A", "jumpButton", "jump"},
                                                 {"D", "dashButton", "dash_attack"},
                                                 {"1", "skill-1", "skill1"},
                                                 {"4", "skill-4", "idle"},
                                                 {"W", "specialButton", "idle"}})
        for (const std::string& press : {std::string("key ") + key, std::string("tap ") + button}) {
            // Gives a skill started by the key time to rest before the button asks for it again.
            session.wait(30);
            EXPECT_EQ(moveAfter(press), animation) << press;
        }
}

TEST_F(BattleControls, ASkillRestsAndAHeldAttackCharges) {
    EXPECT_EQ(moveAfter("key 1"), "skill1");
    // He is idle again before this press goes out, so idle afterwards means that the skill did not
    // start.
    EXPECT_EQ(moveAfter("key 1"), "idle");
    EXPECT_EQ(moveAfter("key S down\nwait 2"), "charging");
    play("key S up");
    EXPECT_EQ(heroAnimation(), "charge_attack");
}

TEST_F(BattleControls, TheStickAndTheLatestHeldArrowSteer) {
    // The rows build on each other: Left takes over while Right is still held, and letting go of
    // Left hands the way back to Right.
    for (const auto& [script, way] : {std::pair{"key Right down", 1},
                                      {"key Left down", -1},
                                      {"key Left up", 1},
                                      {"key Right up", 0},
                                      {"touch down 100 84", -1},
                                      {"touch move 300 84", 1},
                                      {"touch up 300 84", 0}})
        EXPECT_EQ(walkAfter(script), way) << script;
}

TEST_F(BattleControls, NothingStaysHeldThroughAPause) {
    EXPECT_EQ(walkAfter("key Right down\nkey Escape\nkey Right up\nkey Escape"), 0);
    EXPECT_EQ(moveAfter("key S down\nkey Escape\nkey S up\nkey Escape\nwait 2"), "idle");
}

TEST_F(BattleControls, AWebAndTheEndStopEveryPress) {
    runtime().emit(events::kPlayerFrozen);
    EXPECT_EQ(walkAfter("key Right down"), 0);
    EXPECT_EQ(moveAfter("key A"), "idle");
    runtime().emit(events::kPlayerUnfrozen);
    // Right is still down from the frozen stretch, so he walks without a new press.
    EXPECT_EQ(walkAfter("wait 0.1"), 1);

    EXPECT_EQ(walkAfter("key Right up\nkey Space\nkey Left down"), 0);
    EXPECT_EQ(moveAfter("key A"), "idle");
    play("key Escape\nexpect-stack Game");
}

TEST_F(BattleControls, APlayersWindowIgnoresTheDevelopersKeys) {
    runtime().input().setDeveloperKeys(false);
    play("key Return\nkey Space\nwait 0.5");
    runtime().input().setDeveloperKeys(true);
    EXPECT_FALSE(GameLayer::current()->hasEnded());
    play("key Return\nwait 0.5");
    EXPECT_TRUE(GameLayer::current()->hasEnded());
}

TEST_F(BattleControls, PausedSoundsResumeWithTheBattleButDoNotOutliveIt) {
    for (const auto& [button, expected] : {std::pair{"backButton", audio::State::Playing},
                                           {"retryButton", audio::State::Stopped},
                                           {"mapButton", audio::State::Stopped}}) {
        const int sound = SoundUtils::playSound("ufx1.mp3");
        play("key Escape");
        EXPECT_EQ(audio::state(sound), audio::State::Paused);
        session.tap(button);
        EXPECT_EQ(audio::state(sound), expected) << button;
    }
}

TEST_F(BattleControls, TheHealthPowerUpRaisesTheMaximumForOneTry) {
    const int plain = hero().maxHp;
    stages().addPowerUp(kPowerUpHp);
    play("key R");
    // Hit points are whole numbers, so the tolerance leaves room for rounding to the nearest: 509
    // gives 559.9, where 560 passes and 559 does not.
    EXPECT_NEAR(hero().maxHp, plain * 1.1, 0.6);
    EXPECT_EQ(hero().hp, hero().maxHp);
    play("key Escape\ntap retryButton");
    EXPECT_EQ(hero().maxHp, plain);
}

} // namespace
