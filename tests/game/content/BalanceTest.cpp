/*
 * Keeps the difficulty and the make-up of the stages within bounds. A bot plays the first stages
 * and must win, while a passive hero and a level-one hero in the third zone must lose. The last
 * test plays nothing: it walks through the stages and waves of each zone and collects the types it
 * meets.
 */
#include "actors/player/Player.h"
#include "app/Navigation.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "game/support/GameTest.h"
#include "playtest/bot/BattleBot.h"
#include "playtest/bot/Campaign.h"

namespace {

class Balance : public GameTest {
protected:
    void startFirstStageOf(size_t zone) {
        launch();
        stages().setCurrentZoneIndex(zone);
        Navigation::loadAndShow(Destination::Battle);
        session.until("Game");
    }
};

TEST_F(Balance, TheFirstThreeStagesAreWonAtTheFirstTry) {
    launch();
    EXPECT_THAT(playtest::playCampaign(session, 3),
                testing::Each(testing::Field(&playtest::BattleRecord::isWon, true)));
}

TEST_F(Balance, AHeroWhoNeverAttacksLosesTheFirstStage) {
    startFirstStageOf(0);
    // The only input is one second to the right; after that the hero is left alone until his hit
    // points are gone.
    engine::runtime().input().key(engine::Key::Right, true);
    session.wait(1);
    engine::runtime().input().releaseAll();
    EXPECT_TRUE(session.waitFor([] { return GameLayer::current()->hero->hp == 0; }, 180));
}

TEST_F(Balance, ALevelOneHeroLosesInTheThirdZone) {
    startFirstStageOf(2);
    EXPECT_EQ(playtest::autoplay(session, 600), playtest::Outcome::Loss);
}

TEST_F(Balance, EveryZoneHasEveryKindOfStageAndEveryEnemyAppears) {
    launch();
    std::set<EnemyType> kinds;
    for (const Zone& zone : stages().zones) {
        std::set<StageType> types;
        for (const Stage& stage : zone.stages) {
            types.insert(stage.type);
            // Compares addresses, which works because the loop takes each stage by reference; the
            // tenth stage alone is a boss fight.
            EXPECT_EQ(stage.type == StageType::BossFight, &stage == &zone.stages.at(9));
            EXPECT_EQ(stage.type == StageType::Defense, stage.defenseHp >= 2);
            for (const std::vector<Wave>& waves : stage.fightPoints)
                for (const Wave& wave : waves) {
                    EXPECT_TRUE(wave.maxEnemy >= 1 && !wave.enemies.empty());
                    for (const EnemyParam& entry : wave.enemies)
                        kinds.insert(entry.type);
                }
        }
        EXPECT_EQ(types.size(), 4u) << zone.name;
        EXPECT_EQ(zone.stages[9].fightPoints.size(), 2u);
        EXPECT_EQ(zone.stages[9].getWaveCount(1), 4); // one on the timer and one for each quarter mark
        // The boss is named by the stage itself and not by a wave's entry, so it is added on its
        // own.
        kinds.insert(static_cast<EnemyType>(zone.stages[9].bossIndex));
    }
    EXPECT_EQ(std::ssize(kinds), kEnemyTypeCount);
}

} // namespace
