/*
 * Follows the waves of a battle through stages set up for each test: how many enemies stand at
 * once, how far the way opens after a fight point, and how a boss's hit points call further waves.
 * The tests move on with advance(), clear the field with slayAll() or strikeDownTo(), then read
 * the shared stage state.
 */
#include "game/battle/BattleFixture.h"

namespace {

using BattleWaves = BattleFixture;

TEST_F(BattleWaves, KeepToTheirLimitsAndOpenTheWayOn) {
    open({.fightPoints = {{skeletons(2, 2)}, {skeletons(2, 9)}}});
    session.wait(2);
    EXPECT_TRUE(battle().enemies().empty()) << "nothing comes until the hero walks on";
    advance();
    session.wait(2);
    EXPECT_EQ(battle().enemies().size(), 2);
    slayAll();
    play("expect-state goSign enabled");
    EXPECT_EQ(stages().fightAreaRight, 3200);

    advance();
    play("expect-state goSign hidden\nwait 3");
    EXPECT_EQ(stages().fightAreaLeft, 1600);
    EXPECT_EQ(battle().enemies().size(), 2);
}

TEST_F(BattleWaves, AWaveThatEndsEarlySpawnsNoMore) {
    open({.fightPoints = {{skeletons(1, 9)}, {skeletons(1, 1)}}});
    advance();
    Enemy& enemy = *battle().enemies()[0];
    strikeDownTo(enemy, 0);
    enemy.isDeathFinished = true; // before the spawner's next turn
    hero().setX(400);
    session.wait(3);
    EXPECT_TRUE(battle().enemies().empty());
}

TEST_F(BattleWaves, ABossBringsOneWaveForEachBlowThatCrossesAQuarter) {
    open(stageOf(StageType::BossFight));
    advance();
    slayAll();
    advance();
    ASSERT_TRUE(boss());
    hero().hp = hero().maxHp = boss()->hp = boss()->maxHp = 100'000;
    session.wait(5.1f);
    EXPECT_EQ(stages().waveIndex, 0);
    // Of 100,000 the first quarter mark is 75,000, so reaching it exactly counts as crossing;
    // 60,000 lies above the next mark at 50,000 and brings nothing.
    strikeDownTo(*boss(), 75'000);
    EXPECT_EQ(stages().waveIndex, 1);
    strikeDownTo(*boss(), 60'000);
    EXPECT_EQ(stages().waveIndex, 1);

    strikeDownTo(*boss(), 0);
    EXPECT_TRUE(session.waitFor([] { return battle().isWon(); }, 3)) << "its followers fall with it";
}

TEST_F(BattleWaves, ABossSlainBeforeItsWavesHasNoSuccessor) {
    open(stageOf(StageType::BossFight));
    advance();
    slayAll();
    advance();
    slayAll();
    // The wait is meant to run out: any enemy within 8 seconds fails the test.
    EXPECT_FALSE(session.waitFor([] { return !battle().enemies().empty(); }, 8));
    EXPECT_TRUE(battle().isWon());
}

} // namespace
