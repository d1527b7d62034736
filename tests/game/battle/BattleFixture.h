#pragma once

#include "actors/DefenseTower.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "app/Navigation.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "game/support/GameTest.h"
#include "playtest/Script.h"
#include "ui/TutorialManager.h"

// The real battle screen on stages of the test's own making, so that nothing here depends on the game's balance.
class BattleFixture : public GameTest {
protected:
    explicit BattleFixture(playtest::Options options = {}) : GameTest(std::move(options)) {}

    void SetUp() override {
        launch();
        tutorial().gotoStep(TutorialStep::Done);
    }

    static Wave skeletons(int atOnce, int inAll) { return {atOnce, inAll, "", {{EnemyType::SkeletonMelee, 0}}}; }

    // Two fight points of lone skeletons; a boss is one more.
    static Stage stageOf(StageType type) {
        const Wave one = skeletons(1, 1);
        Stage stage{.type = type, .defenseHp = 1000, .bossIndex = 0, .fightPoints = {{one}, {one}}};
        if (type == StageType::BossFight)
            stage.fightPoints[1] = {one, one, one, one};
        return stage;
    }

    void open(const Stage& stage) {
        stages().zones[0].stages[0] = stage;
        play("battle 0 0 0");
    }

    void play(const std::string& script) { playtest::play(session, script); }
    static GameLayer& battle() { return *GameLayer::current(); }
    static Player& hero() { return *battle().hero; }
    static const std::string& heroAnimation() { return hero().skeleton->animation(); }

    static Enemy* boss() {
        for (Enemy* enemy : battle().enemies())
            if (enemy->showHpBar)
                return enemy;
        return nullptr;
    }

    // Steps into the next fight point and waits for its first enemy.
    void advance() {
        ASSERT_TRUE(session.waitFor(
            [] {
                hero().setX(stages().fightAreaRight - 900);
                return !battle().enemies().empty();
            },
            20));
    }

    // The hero's own blow takes the enemy down to that many hit points or fewer.
    void strikeDownTo(Enemy& enemy, int hp) {
        enemy.isAiEnabled = false;
        ASSERT_TRUE(
            session.waitFor([&] { return enemy.skeleton->animation() == "idle" && heroAnimation() == "idle"; }, 20));
        enemy.hp = hp + 1;
        enemy.setX(hero().x() + 100 * hero().facing());
        session.press(engine::Key::S);
        ASSERT_TRUE(session.waitFor([&] { return enemy.hp <= hp; }, 2));
    }

    // The first enemy's next hit will fell the tower, or the hero where there is none.
    void exposeToOneBlow() {
        advance();
        if (battle().tower)
            battle().enemies()[0]->removeTarget(&hero());
        (battle().tower ? battle().tower->hp : hero().hp) = 1;
    }

    void slayAll() {
        for (Enemy* enemy : battle().enemies())
            strikeDownTo(*enemy, 0);
        ASSERT_TRUE(session.waitFor([] { return battle().enemies().empty(); }, 5));
    }
};
