/*
 * Tests an ally at two levels. Some tests ask its AI directly for a decision, many times over
 * where chance is involved, without letting time pass; the others run the arena and watch
 * animations, health and hurtRatio. addAlly replaces the former ally and steps the arena until the
 * new one is idle, so settings such as mana or hp have to follow it.
 */
#include "game/actors/Arena.h"

#include "actors/ally/AllyAI.h"
#include "data/SaveManager.h"
#include "engine/render/Sprite.h"

using namespace testing;
using AllyTest = Arena;

TEST_F(AllyTest, DecidesByKindManaAndWhatIsAround) {
    using enum AllyAIState;
    using enum AllyType;
    // expectOdds counts outcomes by string, so a decision is named by its number.
    const auto name = [](AllyAIState decision) { return std::to_string(static_cast<int>(decision)); };
    struct Case {
        AllyType type;
        int mana;
        float distance;
        // One enemy for each entry, noticed in this order; true makes it a flier.
        std::vector<bool> fliers;
        AllyAIState decision;
    };
    // Mana of 9 and 10 lies on either side of a limit: with the same enemy a tanker stays at 9 and
    // uses AttackRange at 10. A negative distance puts the enemies on the hero's left.
    const Case cases[]{
        {Archer, 20, kNear, {false}, Back},
        {Archer, 20, kFar, {false}, Stay},
        {Archer, 9, -kMedium, {false, true}, AttackRange},
        {Archer, 9, kMedium, {true, false}, AttackRange1},
        {Archer, 10, kMedium, {false, true}, AttackCharge},
        {Archer, 10, kMedium, {false}, Attack},
        {Mage, 0, kNear, {false}, Back},
        {Mage, 9, kMedium, {true}, Attack1},
        {Mage, 9, kMedium, {false}, Attack},
        {Mage, 10, kMedium, {true, false}, AttackRange},
        {Mage, 10, kMedium, {true}, AttackRange1},
        {Tanker, 9, kMedium, {false}, Stay},
        {Tanker, 10, kMedium, {false}, AttackRange},
    };
    for (const Case& c : cases) {
        // Has to come before addAlly, whose steps would let the new ally notice the enemies of the
        // previous case.
        clearEnemies();
        addAlly(c.type).mana = c.mana;
        for (const bool flies : c.fliers) {
            Enemy& enemy = addEnemy(EnemyType::Rat, c.distance);
            enemy.isFlier = flies;
            ally->noticeEnemy(&enemy);
        }
        EXPECT_EQ(getAllyAI(*ally).onBehavior(*ally), c.decision) << "case " << &c - cases;
    }
    // The tanker of the last case is still in place; an enemy at the default near distance opens
    // its close attacks.
    ally->noticeEnemy(&addEnemy(EnemyType::Rat));
    expectOdds([&] { return name(getAllyAI(*ally).onBehavior(*ally)); },
               {{name(AttackCharge), 20}, {name(Attack1), 40}, {name(Attack), 40}});
    const auto whenHit = [&] { return name(getAllyAI(*ally).onAttacked(*ally)); };
    // Roar gets a tenth of the 90 percent that the counter leaves, which is 9, and 81 remain.
    expectOdds(whenHit, {{name(AttackCounter), 10}, {name(Roar), 9}, {name(TakeHit), 81}});
    // The value that a roar leaves behind, so no second roar is chosen while one is in effect.
    ally->hurtRatio = 0.5f;
    expectOdds(whenHit, {{name(AttackCounter), 10}, {name(TakeHit), 90}});
    addAlly(Archer);
    expectOdds(whenHit, {{name(Evade), 10}, {name(TakeHit), 90}});
}

TEST_F(AllyTest, GrowsWithItsLevelAndFollowsTheHero) {
    addAlly(AllyType::Archer).setX(kHeroX - 700);
    wait(3);
    EXPECT_NEAR(ally->x(), kHeroX - 200, 6);
    // Level 11 is ten steps above the first, and each adds 10 percent of the base 1000: 1000 + 10
    // * 100 = 2000.
    save().setIntAt(SaveKey::AllyLevels, 0, 11);
    EXPECT_EQ(Ally::createWithType(AllyType::Archer)->maxHp, 2000);
}

TEST_F(AllyTest, TheMageProtectsTheHeroEvenFromHerDeathBlow) {
    addAlly(AllyType::Mage);
    // Five times her health, yet she plays protect before dying. That animation lasts 0.5 s, so
    // 0.6 s sees it through, and the next hit, of only 1, finishes her.
    strike(*ally, 5000);
    EXPECT_EQ(playing(*ally), "protect");
    wait(0.6f);
    EXPECT_NE(hero->childWithTag(static_cast<int>(PlayerBuff::Protect)), nullptr);
    strike(*ally, 1);
    wait(0.6f);
    EXPECT_TRUE(ally->isDeathFinished);
}

TEST_F(AllyTest, EveryKindPlaysItsStatesWhileEnemiesComeAndGo) {
    const std::map<AllyType, std::vector<std::string>> expected{
        {AllyType::Archer, {"back", "attack_range", "evade", "attack_charge", "fall", "move", "die"}},
        {AllyType::Mage, {"back", "attack", "attack_range", "fall", "protect", "die"}},
        {AllyType::Tanker, {"attack", "attack1", "attack_range", "attack_counter", "roar", "fall", "die"}}};
    for (const auto& [type, animations] : expected) {
        // Entries are keyed by address, and a new ally may get the address of a former one.
        played.clear();
        addAlly(type);
        // Rounds cycle through no enemy, a near one and a medium one. Every tenth sets the ally
        // 500 behind the hero, and every fifth hit knocks down. The first 100 hits cost about 1
        // each so that rare states get their chance; then 80 a hit uses up 1000 hp in about 13
        // that land.
        for (int round = 0; round < 300 && !ally->isDeathFinished; ++round) {
            clearEnemies();
            if (round % 3 != 0)
                addEnemy(EnemyType::Rat, ally->x() - kHeroX + (round % 3 == 1 ? kNear : kMedium));
            if (round % 10 == 0)
                ally->setX(kHeroX - 500);
            wait(1.2f);
            striker->knocksDown = round % 5 == 0;
            strike(*ally, round < 100 ? 1 : 80);
        }
        EXPECT_TRUE(ally->isDeathFinished);
        EXPECT_THAT(played[ally], IsSupersetOf(animations));
        clearEnemies();
    }
}

TEST_F(AllyTest, TheTankersRoarHalvesWhatHitsCostForFiveSeconds) {
    addAlly(AllyType::Tanker);
    const auto armour = [&] {
        // Counts the sprites attached directly to the ally; the cast gives a non-null pointer,
        // hence true, only for those.
        return std::ranges::count_if(ally->children(),
                                     [](const auto& child) { return dynamic_cast<engine::Sprite*>(child.get()); });
    };
    const auto strikeUntil = [&](const std::function<bool()>& done) {
        for (int tries = 0; tries < 300 && !done(); ++tries) {
            strike(*ally, 400);
            const bool isReady = playing(*ally) == "roar" || waitFor(*ally, "idle"); // after a counter-attack
            ASSERT_TRUE(isReady);
        }
        ASSERT_TRUE(done());
    };
    // Enough to outlast the loops: 300 hits of 400 come to 120,000.
    ally->hp = ally->maxHp = 1'000'000;
    strikeUntil([&] { return playing(*ally) == "roar"; });
    EXPECT_FALSE(strike(*ally, 400)) << "no hit lands during the roar";
    ASSERT_TRUE(waitFor(*ally, "idle"));
    EXPECT_EQ(ally->hurtRatio, 0.5f);
    EXPECT_EQ(armour(), 1);

    const int hpBefore = ally->hp;
    // Countered hits may cost nothing, so this strikes until health changes. The difference is
    // then a single hit, 400 * 0.5 = 200 give or take the spread in damage.
    strikeUntil([&] { return ally->hp != hpBefore; });
    EXPECT_NEAR(hpBefore - ally->hp, 200, 11);
    wait(5);
    EXPECT_EQ(ally->hurtRatio, 1);
    EXPECT_EQ(armour(), 0);
}
