/*
 * Checks how hits are counted and what the hero can do: damage, combos, skills, jumps, buffs,
 * death and revival, bullets and pickups. Most tests press a button or set an attack, let the
 * simulated arena run for a fixed time and read health, position, animations or bullets. The waits
 * are placed just before and after the moment at which a rule changes, so they have to move with
 * the game's timings. Expected health comes with a margin wherever the damage is rolled.
 */
#include "game/actors/Arena.h"

#include "actors/CollectibleObject.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Random.h"

using namespace testing;
using enum MessageType;
using HitTest = Arena;
using PlayerTest = Arena;

TEST_F(HitTest, DamageIsRolledThenCutByDefenceAndFactor) {
    striker->damage = 400;
    const auto loss = [&](int def, float factor) {
        // Seeding with the same number before each blow makes it draw the same roll as the one
        // worked out below, so the losses can be compared exactly. The roll is 95 to 105 percent,
        // here 380 to 420.
        engine::random::seed(7);
        hero->hp = 1000;
        hero->def = def;
        hero->attacked(striker, 0, 1, factor);
        return 1000 - hero->hp;
    };
    engine::random::seed(7);
    const auto rolled = static_cast<int>((0.95f + 0.1f * engine::random::unit()) * 400);
    EXPECT_EQ(loss(0, 1), rolled);
    // A defence of 100 halves the damage, and the factor multiplies what is left: a roll of 400
    // gives 200, then 100 with 0.5. A factor of 10 would take thousands, but the loss stops at the
    // 1000 there were.
    EXPECT_EQ(loss(100, 1), rolled / 2);
    EXPECT_EQ(loss(100, 0.5f), rolled / 4);
    EXPECT_EQ(loss(0, 10), 1000);
    EXPECT_EQ(hero->skeleton->color(), engine::kRed);
    wait(0.35f);
    EXPECT_EQ(hero->skeleton->color(), engine::kWhite);
}

// A fallen hero's node is paused while its skeleton plays on; neither it nor a fallen enemy may stay red.
TEST_F(HitTest, TheRedOfAKillingBlowFadesFromTheBody) {
    Enemy& enemy = addEnemy(EnemyType::SkeletonMelee);
    for (Character* fallen : std::initializer_list<Character*>{hero, &enemy}) {
        SCOPED_TRACE(fallen == hero ? "hero" : "enemy");
        fallen->hp = 10;
        EXPECT_TRUE(strike(*fallen, 1000));
        EXPECT_EQ(fallen->hp, 0);
        EXPECT_EQ(fallen->skeleton->color(), engine::kRed);
        wait(0.35f);
        EXPECT_EQ(fallen->skeleton->color(), engine::kWhite);
    }
    EXPECT_TRUE(hero->isPaused());
}

TEST_F(HitTest, AHitCountsOnceUntilItsEndIsAnnounced) {
    Enemy& enemy = addEnemy(EnemyType::SkeletonMelee);
    press(Skill2);
    wait(0.5f);
    EXPECT_NEAR(enemy.hp, 900, 5);
    wait(0.3f);
    // The second hit takes 150 more. The margins are 5 percent of the total lost so far: 5 of 100,
    // 13 of 250 and 18 of 350.
    EXPECT_NEAR(enemy.hp, 750, 13);
    EXPECT_EQ(playing(enemy), "fall");
    wait(1);
    EXPECT_EQ(enemy.getCurrentAttacker(), nullptr);

    // The enemy was thrown back and has to be put in reach again. The same skill then hurts it
    // once more, which it could not if the first use were still remembered as counted.
    enemy.setX(kHeroX + kNear);
    press(Skill2);
    wait(0.5f);
    EXPECT_NEAR(enemy.hp, 650, 18);
}

TEST_F(HitTest, RemovedAttackersAndTargetsAreForgotten) {
    Enemy& enemy = addEnemy(EnemyType::Rat);
    Ally& tanker = addAlly(AllyType::Tanker);
    // The tanker is the only entry, so once he is removed there is nothing left to judge a
    // distance to.
    enemy.targets = {&tanker};
    tanker.addAttacker(&enemy, 0, 1);
    hero->addAttacker(&enemy, 0, 1);
    tanker.removeFromParent();
    ally = nullptr;
    step();
    EXPECT_EQ(enemy.getTargetDistance(), Enemy::Distance::None);
    clearEnemies();
    EXPECT_EQ(hero->getCurrentAttacker(), nullptr);
}

TEST_F(HitTest, AHitOfNoAttackSetsOffNoReaction) {
    Enemy& bat = addEnemy(EnemyType::Value2);
    striker->sendHit(&bat, Character::kNoAttack, 1);
    EXPECT_EQ(playing(bat), "idle");
}

TEST_F(PlayerTest, DamageComesFromTheHitTableAndTheSkillLevel) {
    hero->atk = 55;
    // One and a half times 55 is 82.5, cut to 82. Hit 7 of the same attack yields the plain 55.
    EXPECT_EQ(hero->getDamage(10, 2), 82);
    EXPECT_EQ(hero->getDamage(10, 7), 55);
    EXPECT_EQ(hero->getDamage(5, 1), 55) << "an attack without a record";
    hero->atk = 80;
    save().setIntAt(SaveKey::SkillLevels, 0, 3);
    EXPECT_EQ(hero->getDamage(9, 1), 112);
}

TEST_F(PlayerTest, AcceptedPressesChainUpToFiveBlows) {
    const auto chain = [&](int presses, float apart) {
        played.clear();
        for (int i = 0; i < presses; ++i) {
            press(Attack);
            wait(apart);
        }
        step();
        EXPECT_TRUE(waitFor(*hero, "idle"));
        return played[hero];
    };
    // The record is a sorted set, so the names stand in alphabetical order, not in order of play:
    // below, "idle" comes before "skill1" although the skill was played first. Eight presses still
    // give no more than five blows.
    EXPECT_THAT(chain(8, 0.1f), ElementsAre("attack1", "attack2", "attack3", "attack4", "attack5", "idle"));
    EXPECT_NEAR(hero->x(), kHeroX + 60, 11) << "the second blow steps forward";
    EXPECT_EQ(eventCounts[events::kShakeScreen], 1);
    // With no time between them, three presses count as one.
    EXPECT_THAT(chain(3, 0), ElementsAre("attack1", "idle"));
    press(Skill1);
    EXPECT_THAT(chain(2, 0.1f), ElementsAre("idle", "skill1"));
}

TEST_F(PlayerTest, SkillsCancelTheComboButNothingStopsTheSpecial) {
    press(Attack);
    wait(0.1f);
    press(Attack);
    EXPECT_TRUE(press(Skill1));
    wait(2);
    EXPECT_THAT(played[hero], Not(Contains("attack2")));

    EXPECT_TRUE(press(Special));
    for (const MessageType button : {Special, Skill1, Jump, Dash, Charge})
        EXPECT_FALSE(press(button));
    EXPECT_FALSE(strike(*hero, 100));
}

TEST_F(PlayerTest, AJumpAttackNeedsItsWindowAndItsSecondPartATimelyPress) {
    for (const auto& [secondPress, ending] : {std::pair{0.1f, "_2"}, {0.4f, "_1"}}) {
        press(Jump);
        EXPECT_FALSE(press(Attack));
        wait(0.2f);
        EXPECT_TRUE(press(Attack));
        wait(secondPress);
        press(Attack);
        // Completes 0.45 seconds from the first blow in both cases, so that only the moment of the
        // second press differs.
        wait(0.45f - secondPress);
        EXPECT_THAT(playing(*hero), AllOf(StartsWith("jump_attack"), EndsWith(ending)));
        ASSERT_TRUE(waitFor(*hero, "idle"));
    }
}

TEST_F(PlayerTest, EveryHeroPlaysEveryMove) {
    for (int type = 0; type < kPlayerTypeCount; ++type) {
        clearEnemies();
        played.clear();
        addHero(PlayerType{type});
        Enemy& dummy = addEnemy(EnemyType::SkeletonMelee);
        dummy.hp = dummy.maxHp = 100'000;
        for (const MessageType button :
             {Attack, Skill1, Skill2, Skill3, Skill4, Special, Dash, Jump, MoveLeft, Stop, Charge, AttackRelease}) {
            // Each press has to be accepted, so the wait after it must outlast the move. The order
            // matters as well: Stop ends the walk, and AttackRelease sets off what Charge has
            // built up.
            EXPECT_TRUE(press(button));
            wait(button == Special ? 6.5f : 3.5f);
        }
        EXPECT_THAT(played[hero],
                    IsSupersetOf({"attack1", "skill1", "skill2", "skill3", "skill4", "special", "dash_attack", "jump",
                                  "idle_to_move", "move", "move_to_idle", "charge", "charging", "charge_attack"}));
        EXPECT_EQ(played[hero].contains("dash"), PlayerType{type} == PlayerType::Mage);
        EXPECT_LT(dummy.hp, dummy.maxHp);
        EXPECT_EQ(world->children().size(), 3u) << "no bullet, effect or number is left";
    }
}

TEST_F(PlayerTest, QuickLossesKnockDownAndABlinkProtectsAfterwards) {
    strike(*hero, 80);
    // Long enough for the first loss to be forgotten, so the second 80 stands alone. The 40 that
    // follow at once make it 120, and the hero falls.
    wait(2.1f);
    strike(*hero, 80);
    EXPECT_EQ(playing(*hero), "idle");
    strike(*hero, 40);
    EXPECT_EQ(playing(*hero), "fall");
    EXPECT_TRUE(hero->isFacingLeft());
    ASSERT_TRUE(waitFor(*hero, "idle"));
    EXPECT_NEAR(hero->x(), kHeroX + 100, 8);

    wait(1);
    press(Skill1); // going idle again must not start a second blink
    wait(0.9f);
    // This is 1.9 seconds after getting up, still protected; 0.2 later, at 2.1, a blow counts
    // again.
    EXPECT_FALSE(strike(*hero, 1));
    wait(0.2f);
    EXPECT_TRUE(strike(*hero, 1));
    EXPECT_FALSE(hero->hasActions());
    EXPECT_TRUE(hero->isVisible());
}

TEST_F(PlayerTest, BuffsApplyOnceAndLastFiveSecondsFromTheLatest) {
    hero->def = hero->baseDef = 40;
    hero->hp = 500;
    int endings = 0;
    hero->setBuff(PlayerBuff::Protect, [&] { ++endings; });
    wait(1.5f);
    hero->setBuff(PlayerBuff::Protect);
    // Now 6.4 seconds after the first buff and 4.9 after the second: the defence still stands, so
    // the five seconds run from the latest. It is 60 and not 80, since the second buff adds
    // nothing more.
    wait(4.9f);
    EXPECT_EQ(hero->def, 60);
    wait(0.2f);
    EXPECT_EQ(hero->def, 40);
    EXPECT_EQ(hero->hp, 500 + 7 * 20);
    // The callback came with the first call; renewing the buff without one neither drops it nor
    // runs it early.
    EXPECT_EQ(endings, 1);

    for (const auto& [speed, slowed] : {std::pair{300, 100}, {150, 150}}) {
        hero->spd = speed;
        hero->setBuff(PlayerBuff::Slow);
        EXPECT_EQ(hero->spd, slowed);
        wait(5.1f);
        EXPECT_EQ(hero->spd, speed);
    }
}

TEST_F(PlayerTest, BurningKillsWithoutAnAttackerAndAContinueRevives) {
    hero->hp = 150;
    hero->setFacingLeft(true);
    hero->setBuff(PlayerBuff::Burn);
    wait(4.5f);
    // Four ticks of 30 have taken 120 of the 150; the fifth one kills.
    EXPECT_EQ(hero->hp, 30);
    wait(1.5f);
    EXPECT_TRUE(hero->isDeathFinished);
    EXPECT_TRUE(hero->isFacingLeft());
    EXPECT_FALSE(press(Special));

    hero->increaseHpPercent(50, false);
    hero->saveMe();
    wait(2.1f);
    EXPECT_EQ(hero->hp, 500);
    EXPECT_TRUE(strike(*hero, 1));
}

TEST_F(PlayerTest, ArrowsOfRepeatedAttacksAllLandWithTheirOwnDamage) {
    addHero(PlayerType::Archer);
    Enemy& enemy = addEnemy(EnemyType::SkeletonMelee);
    enemy.hp = enemy.maxHp = 10'000;
    for (int volley = 0; volley < 2; ++volley) {
        hero->setCurrentAttack(PlayerAttackType::Attack5);
        wait(0.4f);
    }
    // Each volley is worth 500 in three hits, and the margin is 5 percent of the 1000 in all. A
    // hit lost between the overlapping volleys would cost at least 95.
    EXPECT_NEAR(enemy.hp, 10'000 - 2 * (100 + 300 + 100), 50);
    EXPECT_THAT(bullets(), Not(IsEmpty()));
    addHero();
    EXPECT_THAT(bullets(), IsEmpty()) << "they go with their owner";
}

TEST_F(PlayerTest, BulletsMirrorWithTheirOwner) {
    addHero(PlayerType::Mage).setFacingLeft(true);
    hero->setCurrentAttack(PlayerAttackType::Attack5);
    wait(0.3f);
    ASSERT_THAT(bullets(), SizeIs(5));
    // Level flight to the left is -180, as in the storm test below, so the first of the five bolts
    // is tilted by 30 degrees.
    EXPECT_EQ(bullets().front()->rotation(), -150);
    EXPECT_NEAR(bullets()[2]->x(), kHeroX - 50 - 100, 35);
    EXPECT_NEAR(bullets()[2]->y(), 280, 1);
}

TEST_F(PlayerTest, TheSecondPartOfTheMagesJumpAttackShootsHigher) {
    addHero(PlayerType::Mage);
    hero->setCurrentAttack(PlayerAttackType::JumpAttack2);
    // Setting the same attack again while the first part runs starts the second, and its three
    // bolts follow the first three in the list.
    hero->setCurrentAttack(PlayerAttackType::JumpAttack2);
    wait(0.25f);
    ASSERT_THAT(bullets(), SizeIs(6));
    EXPECT_NEAR(bullets()[1]->y(), 200 + 200, 1) << "the level bolt of the first part";
    EXPECT_NEAR(bullets()[4]->y(), 200 + 200 + 40, 1);
}

TEST_F(PlayerTest, SummonsLandInsideTheFightAreaAndTheStormSweepsItFromBehind) {
    struct Case {
        PlayerType type;
        MessageType button;
        std::vector<std::string> animations;
        float margin;
    };
    const Case cases[]{
        {PlayerType::Mage, Skill3, {"animate"}, 100},
        {PlayerType::Mage, Special, {"animate_01", "animate_02", "animate_03", "animate_04"}, 30},
        {PlayerType::Swordman, Special, {"animation"}, 50},
    };
    const float right = stages().fightAreaRight;
    for (const Case& c : cases)
        for (const float start : {150.0f, right - 150}) {
            addHero(c.type).setX(start);
            press(c.button);
            std::vector<float> places;
            for (int frame = 0; frame < 6 * 60; ++frame) {
                // Looks at every frame, since an effect may come and go between two longer waits.
                step();
                for (const std::string& animation : c.animations)
                    std::ranges::copy(effectsPlaying(animation), std::back_inserter(places));
            }
            // Each alone would also accept an empty list, so a summon that never appeared has to
            // be ruled out separately.
            EXPECT_THAT(places, AllOf(Not(IsEmpty()), Each(AllOf(Ge(c.margin), Le(right - c.margin)))))
                << "case " << &c - cases << " from " << start;
        }

    for (const bool facesLeft : {false, true}) {
        addHero(PlayerType::Archer).setFacingLeft(facesLeft);
        press(Special);
        wait(1.85f);
        ASSERT_THAT(bullets(), SizeIs(1));
        EXPECT_NEAR(bullets().front()->x(), facesLeft ? right : 0, 80) << "a few frames into its flight";
        EXPECT_EQ(bullets().front()->rotation(), facesLeft ? -180 : 0);
    }
}

TEST_F(PlayerTest, AnEffectHitsOnceEachTimeItsBoxOpens) {
    addHero(PlayerType::Mage);
    Enemy& enemy = addEnemy(EnemyType::SkeletonMelee, kTooNear);
    press(Skill4);
    wait(0.6f);
    EXPECT_NEAR(enemy.hp, 1000 - 2 * 2 * 100, 22);
    EXPECT_EQ(enemy.getCurrentAttacker(), nullptr);
}

TEST_F(PlayerTest, FoodHealsOnceOrSpoils) {
    EXPECT_EQ(CollectibleObject::create(CollectibleObjectType::None), nullptr);
    // Weak handles do not keep the food alive, so they turn false once the world lets go of it,
    // which the last line relies on.
    const engine::Weak eaten = world->add(CollectibleObject::create(CollectibleObjectType::FoodItem03));
    const engine::Weak ignored = world->add(CollectibleObject::create(CollectibleObjectType::FoodItem01));
    hero->hp = 100;
    wait(6.9f);
    eaten->apply(hero);
    // The second call must not add another 200 while the eaten item is still in the world.
    eaten->apply(hero);
    EXPECT_EQ(hero->hp, 300);
    wait(0.2f);
    EXPECT_EQ(eaten->state, CollectibleObject::State::Collected);
    EXPECT_EQ(ignored->state, CollectibleObject::State::Disappear);
    wait(0.6f);
    EXPECT_FALSE(eaten || ignored);
}
