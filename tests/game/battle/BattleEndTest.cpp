/*
 * Brings battles to a victory or a defeat and checks what that leaves behind: stars, gold,
 * experience, cleared stages, quest progress and the state of the result screen. Some battles are
 * really fought, by the bot or by single blows, while others are cut short with Space for a win or
 * Return for a loss. A loss passes through the SaveMe offer first, where Escape declines and a gem
 * payment continues the fight.
 */
#include "battle/ResultLayer.h"
#include "game/battle/BattleFixture.h"
#include "meta/quests/QuestManager.h"
#include "playtest/bot/BattleBot.h"

using namespace engine;

namespace {

class EveryStageType : public BattleFixture, public testing::WithParamInterface<StageType> {};
using BattleEnd = BattleFixture;
using ResultScreen = GameTest;

TEST_P(EveryStageType, IsWonByFightingAndBooksItsRewards) {
    save().setInt(SaveKey::PlayerLevel, 100);
    const int goldBefore = save().getInt(SaveKey::Gold);
    open(stageOf(GetParam()));
    ASSERT_EQ(playtest::autoplay(session, 120), playtest::Outcome::Win) << playtest::play(session, "actors");

    // These two types put a rating dialog in front of the result, which has to be dismissed first.
    const bool hasBoss = GetParam() == StageType::LastWaveBoss || GetParam() == StageType::BossFight;
    play(hasBoss ? "until RateDialog\ntap later" : "until Result");
    play("expect-stack Game Result\nexpect StagesCleared 1\nexpect-state retryButton hidden");
    play("expect-text titleText Spoils of Battle");
    EXPECT_EQ(save().getIntAt(SaveKey::StageStars, 0), 3);
    EXPECT_GT(save().getInt(SaveKey::Gold), goldBefore + 1000) << "the first clear and the kills";
    EXPECT_THAT(save().getIntVec(SaveKey::EquipmentIds), testing::Not(testing::IsEmpty()));

    play(R"(tap nextButton
            expect-stack Game
            expect-event finish_stage "stage_finished":"0-0-0" "is_win":"true" "star_gained":3 Next)");
    EXPECT_EQ(stages().getCurrentStageLevel(), 1);
}

TEST_P(EveryStageType, IsLostToItsEnemiesAndUnlocksNothing) {
    open(stageOf(GetParam()));
    exposeToOneBlow();
    play(R"(until SaveMe
            key Escape
            until Result
            expect StagesCleared 0
            expect-state nextButton hidden
            expect-text titleText Defeat
            tap retryButton
            expect-stack Game
            expect-event finish_stage "is_win":"false" "star_gained":0 Retry)");
    EXPECT_EQ(save().getIntAt(SaveKey::StageStars, 0), 0);
    EXPECT_EQ(hero().hp, hero().maxHp);
}

INSTANTIATE_TEST_SUITE_P(Battle, EveryStageType,
                         testing::Values(StageType::Normal, StageType::Defense, StageType::LastWaveBoss,
                                         StageType::BossFight));

TEST_F(BattleEnd, StarsFollowHealthAndTheBestAreKept) {
    // The same stage is won four times with health out of 1000. 800 still earns two stars and 810
    // earns three, while the poor win at 100 leaves the earlier two in place. Repeated wins count
    // as one cleared stage.
    for (const auto& [hp, best] : {std::pair{500, 1}, {800, 2}, {100, 2}, {810, 3}}) {
        open(stageOf(StageType::Normal));
        hero().maxHp = 1000;
        hero().hp = hp;
        play("key Space\nuntil Result");
        EXPECT_EQ(save().getIntAt(SaveKey::StageStars, 0), best) << hp;
    }
    play("expect StagesCleared 1");
}

TEST_F(BattleEnd, AContinueStandsTheTowerUpAgain) {
    save().setInt(SaveKey::Gem, 5);
    open(stageOf(StageType::Defense));
    exposeToOneBlow();
    play("until SaveMe\ntap gemButton\nexpect Gem 0");
    // Half of the 1000 that the stage gives its tower.
    EXPECT_EQ(battle().tower->hp, 500);
    EXPECT_FALSE(battle().hasEnded());
    EXPECT_TRUE(session.waitFor([] { return battle().tower->hp < 500; }, 20)) << "the enemies fight on";
}

TEST_F(BattleEnd, AStageClearedDuringTheSlowMotionIsWonAfterAContinue) {
    save().setInt(SaveKey::Gem, 5);
    open({.fightPoints = {{skeletons(1, 1)}}});
    advance();
    strikeDownTo(*battle().enemies()[0], 0);
    hero().hp = 0;
    play("until SaveMe");
    // With nobody left to kill after the continue, the win has to come from the enemy already
    // slain.
    ASSERT_TRUE(battle().enemies().empty());
    play("tap gemButton\nuntil Result\nexpect StagesCleared 1");
}

TEST_F(BattleEnd, LeavingDuringTheSlowMotionRestoresTheClock) {
    open(stageOf(StageType::Normal));
    play("key Return");
    EXPECT_FLOAT_EQ(runtime().scheduler().timeScale(), 0.2f);
    play("key R");
    EXPECT_EQ(runtime().scheduler().timeScale(), 1);
}

TEST_F(BattleEnd, TheVideoRepeatsTheRewardWithoutItsPowerUp) {
    save().setInt(SaveKey::Gold, 0);
    open(stageOf(StageType::Normal));
    // Added once the battle is open, yet it still doubles the reward: 1000 becomes 2000. The video
    // then adds the plain 1000, which makes 3000 rather than 4000.
    stages().addPowerUp(kPowerUpGold);
    play(R"(key Space
            until Result
            expect Gold 2000
            tap rewardButton
            wait 1
            expect Gold 3000
            expect-text goldText 3000
            expect-state rewardButton disabled)");
}

TEST_F(BattleEnd, TheLastStageLeadsToTheMapAndTheLastLevelToAFullBar) {
    // Counted from zero, zone 4, stage 9, level 2 is the last of 5 x 10 x 3 = 150, hence the 149
    // cleared before it.
    play(R"(set StagesCleared 149
            set PlayerLevel 100
            set PlayerExp 9000000
            battle 4 9 2
            key Space
            until RateDialog
            tap later
            expect-text curExpText Max)");
    EXPECT_EQ(session.find("lvl-status")->scaleX(), 1);
    play("tap nextButton\nuntil SelectStage\nexpect StagesCleared 150\nexpect-state nextZoneButton disabled");
}

TEST_F(ResultScreen, ClimbsTheCurveALevelAtATime) {
    // Levels 1, 2 and 3 need 100, 110 and 157.
    writePlist("configs/commons.plist",
               "<dict><key>charExpPow</key><real>1.5</real><key>charExpMul</key><real>10</real>"
               "<key>charExpAdd</key><real>100</real></dict>");
    // Launched only now, so that the curve above is in place beforehand; BattleFixture would have
    // launched in its SetUp.
    launch();
    playtest::play(session, "set PlayerLevel 1\nset PlayerExp 50\nset SkillPoints 0");
    layers().pushLayer(ResultLayer::create(200, 0, 0));
    // 50 + 200 = 250 points: level 1 takes 100 and level 2 takes 110, which leaves 40 of the 157
    // for level 3. Two levels gained bring two skill points.
    playtest::play(session,
                   "expect PlayerLevel 3\nexpect PlayerExp 40\nexpect SkillPoints 2\nexpect-text curExpText 40/157");
}

TEST_F(BattleEnd, KillsLossesAndStagesCountTowardsTheQuests) {
    open(stageOf(StageType::Normal));
    advance();
    // The first fight point holds a single skeleton, so one kill, one stage played and one failed
    // give each of the counted quests a progress of exactly 1.
    slayAll();
    play("key Return\nuntil SaveMe\nkey Escape\nuntil Result");
    for (const QuestItem& quest : quests().list(QuestType::Achievement)) {
        using enum QuestItemType;
        const bool isCounted = quest.type == KillEnemies || quest.type == PlayStages || quest.type == FailStages;
        EXPECT_EQ(quest.progress, isCounted ? 1 : 0) << quest.title;
    }
}

} // namespace
