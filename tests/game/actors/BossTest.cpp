/*
 * Puts one boss at a time into a simulated arena and checks what it chooses, plays and does to the
 * hero. The sampling tests fix a distance, mana or health, trigger a decision again and again and
 * compare the shares, with takeOutcome reading each result and resetting the boss in between. The
 * scenario tests start an attack by hand, advance time in fixed steps and look at chosen moments,
 * so their waits depend on the timing of the attacks. Changes to the hero carry over to later
 * steps of the same test.
 */
#include "game/actors/Arena.h"

#include "actors/bosses/BossStates.h"
#include "actors/bosses/fenrir/Fenrir.h"
#include "actors/bosses/giant-demon/GiantDemon.h"
#include "actors/bosses/harpy/Harpy.h"
#include "actors/bosses/necromancer/Necromancer.h"
#include "actors/bosses/spider-queen/SpiderQueen.h"

#include <cmath>
#include <utility>

using namespace testing;
using Kind = EnemyType;

class BossTest : public Arena {
protected:
    Boss& addBoss(EnemyType type, float distance = kNear) { return static_cast<Boss&>(addEnemy(type, distance)); }

    // What the boss went on to play, or the attack it has decided on; the boss is then made idle again.
    static std::string takeOutcome(Boss& boss) {
        // Idle with a pendingAttack of 0 or more yields the number as text, such as "3"; otherwise
        // the animation name is the outcome, so "idle" means that nothing was chosen. It is read
        // before the resets below, which would wipe it.
        const std::string outcome =
            playing(boss) == "idle" && boss.pendingAttack >= 0 ? std::to_string(boss.pendingAttack) : playing(boss);
        boss.clearAttack();
        enterBossIdle(boss);
        return outcome;
    }
};

TEST_F(BossTest, EachDecidesByItsTable) {
    // The keys of odds are what takeOutcome returns, an attack number or an animation name, and
    // each row's shares add up to 100. Rows one point of mana apart pin a threshold from both
    // sides: the near Necromancer has three choices at 19 and one at 20.
    struct Row {
        Kind type;
        float distance;
        int mana;
        Odds odds;
    };
    const Odds walks{{"move", 100}};
    const Row rows[]{
        {Kind::Fenrir, kNear, 0, {{"0", 40}, {"1", 40}, {"6", 20}}},
        {Kind::Fenrir, kMedium, 0, {{"2", 33}, {"5", 33}, {"move", 34}}},
        {Kind::Fenrir, kFar, 0, {{"3", 30}, {"attack_far1", 30}, {"move", 40}}},
        {Kind::Fenrir, kTooNear, 0, walks},
        {Kind::GiantDemon, kNear, 14, {{"0", 50}, {"1", 50}}},
        {Kind::GiantDemon, kNear, 15, {{"2", 100}}},
        {Kind::GiantDemon, kFar, 14, {{"3", 100}}},
        {Kind::GiantDemon, kFar, 15, {{"5", 100}}},
        {Kind::GiantDemon, kMedium, 20, walks},
        {Kind::Harpy, kTooNear, 0, {{"idle_to_back", 50}, {"0", 25}, {"4", 25}}},
        {Kind::Harpy, kNear, 0, {{"idle_to_back", 70}, {"0", 30}}},
        {Kind::Harpy, kFar, 0, {{"idle_to_back", 30}, {"1", 30}, {"2", 30}, {"idle_to_move", 10}}},
        {Kind::Harpy, kMedium, 0, {{"idle_to_move", 100}}},
        {Kind::Necromancer, kNear, 19, {{"3", 20}, {"0", 40}, {"1", 40}}},
        {Kind::Necromancer, kNear, 20, {{"6", 100}}},
        {Kind::Necromancer, kFar, 14, {{"2", 100}}},
        {Kind::Necromancer, kFar, 15, {{"5", 100}}},
        {Kind::Necromancer, kOutOfReach, 19, walks},
        {Kind::Necromancer, kOutOfReach, 20, {{"4", 100}}},
        {Kind::SpiderQueen, kNear, 14, {{"1", 20}, {"2", 40}, {"0", 40}}},
        {Kind::SpiderQueen, kNear, 15, {{"4", 100}}},
        {Kind::SpiderQueen, kFar, 4, walks},
        {Kind::SpiderQueen, kFar, 5, {{"3", 100}}},
        {Kind::SpiderQueen, kFar, 15, {{"6", 50}, {"7", 50}}},
    };
    SoundUtils::setSoundOn(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        Boss& boss = addBoss(row.type, row.distance);
        boss.mana = row.mana;
        // The comma runs think first and drops any result, then returns the outcome. The mana is
        // set once per row, so all samples share it.
        expectOdds([&] { return boss.think(), takeOutcome(boss); }, row.odds);
    }
}

TEST_F(BossTest, SomeAnswerAHitByChance) {
    const std::map<Kind, Odds> answers{
        {Kind::Fenrir, {{"idle", 80}, {"attack_far1", 7}, {"attack_spin", 7}, {"attack_ice", 7}}},
        {Kind::Harpy, {{"idle", 87}, {"invulnerable", 10}, {"attack", 3}}},
        {Kind::SpiderQueen, {{"idle", 85}, {"fall", 15}}},
        {Kind::Necromancer, {{"idle", 90}, {"disappear", 10}}},
        {Kind::GiantDemon, {{"idle", 100}}}};
    SoundUtils::setSoundOn(false);
    for (const auto& [type, odds] : answers) {
        Boss& boss = addBoss(type);
        // The blows ask for 0 damage, so that one boss can serve for the whole sample. Of a full
        // health of 1000, 450 is 45 percent, which is none of the marks in the threshold test
        // below.
        boss.hp = 450;
        expectOdds([&] { return strike(boss, 0), takeOutcome(boss); }, odds);
    }
}

TEST_F(BossTest, ThresholdsStartTheSpecial) {
    const std::tuple<Kind, const char*, std::set<int>> rows[]{{Kind::Fenrir, "fall", {25, 50, 75}},
                                                              {Kind::Harpy, "fall", {25, 50, 75}},
                                                              {Kind::GiantDemon, "attack_special", {20, 50, 80}},
                                                              {Kind::Necromancer, "summon", {30, 60}}};
    for (const auto& [type, special, thresholds] : rows) {
        Boss& boss = addBoss(type);
        std::set<int> found;
        // Probes 5 to 95 percent, so a mark that is no multiple of 5 would go unnoticed. The
        // percentages rise while blows only lower health, hence strikeAcross has to set the health
        // itself each time. Comparing whole sets makes an extra trigger fail as well as a missing
        // one.
        for (int percent = 5; percent < 100; percent += 5) {
            strikeAcross(boss, percent / 100.0f);
            if (takeOutcome(boss) == special)
                found.insert(percent);
        }
        EXPECT_EQ(found, thresholds);
    }
}

TEST_F(BossTest, APendingAttackWaitsAndIsDroppedOutOfRange) {
    Boss& boss = addBoss(Kind::Necromancer, kFar);
    boss.isAiEnabled = true;
    wait(0.45f);
    EXPECT_EQ(playing(boss), "idle");
    EXPECT_EQ(boss.pendingAttack, NecromancerAttackType::AttackFar);
    boss.setX(kHeroX + kNear);
    wait(0.2f);
    // Near the hero the choice is random, so several animations are accepted; what matters is that
    // the pending far attack is not among them.
    EXPECT_THAT(playing(boss), AnyOf("attack", "attack1", "attack_charge"));
}

TEST_F(BossTest, AnAttacksManaChargeCountsOnlyForThoseThatDecideByMana) {
    const std::pair<Kind, int> rows[]{{Kind::Fenrir, 30},
                                      {Kind::Harpy, 30},
                                      {Kind::GiantDemon, 26},
                                      {Kind::Necromancer, 26},
                                      {Kind::SpiderQueen, 26}};
    for (const auto& [type, mana] : rows) {
        // Attack 1 is started where the decision table offers it: far away for the Harpy, near the
        // hero for the other four. Starting it by hand leaves chance out of the test.
        Boss& boss = addBoss(type, type == Kind::Harpy ? kFar : kNear);
        boss.mana = 30;                   // above what the mana regenerates to
        ASSERT_TRUE(boss.startAttack(1)); // each one's record for it spends 4
        ASSERT_TRUE(waitFor(boss, "idle"));
        EXPECT_EQ(boss.mana, mana) << static_cast<int>(type);
    }
}

TEST_F(BossTest, CommonKeysShadowOnlySomeBossesOwn) {
    EXPECT_EQ(addBoss(Kind::Fenrir).getDamage(FenrirAttackType::AttackMedium, 1), 20);
    EXPECT_EQ(addBoss(Kind::GiantDemon).getDamage(GiantDemonAttackType::AttackNear2, 1), 100);
}

TEST_F(BossTest, FenrirLeapsBeyondItsTargetAndRaisesIceAroundIt) {
    Boss& fenrir = addBoss(Kind::Fenrir, kFar);
    fenrir.startAttack(FenrirAttackType::AttackFar1);
    // There is no wait after startAttack, so the leap's end point has to be set at once: from the
    // hero's right to 400 on his left, turned back towards him.
    EXPECT_EQ(fenrir.x(), kHeroX - 400);
    EXPECT_FALSE(fenrir.isFacingLeft());

    // The ice hangs below Fenrir as child nodes, so its scale could stretch their spacing. The
    // multiples of 300 expected below are world positions and must hold at 1.5 too.
    fenrir.setScale(1.5f);
    for (const float share : {0.75f, 0.5f, 0.25f}) {
        strikeAcross(fenrir, share);
        ASSERT_TRUE(waitFor(fenrir, "attack_special"));
        EXPECT_FALSE(strike(fenrir, 100));
        for (int wave = 0; wave < 3; ++wave) {
            const int hp = hero->hp;
            wait(0.4f);
            std::set<long> places;
            for (const auto& child : fenrir.children())
                if (auto* ice = dynamic_cast<engine::Skeleton*>(child.get());
                    ice && ice->isVisible() && ice->animation() == "special_attack")
                    places.insert(std::lround(ice->toWorld().tx - kHeroX));
            EXPECT_THAT(places, AllOf(SizeIs(3), IsSubsetOf({-600, -300, 0, 300, 600})));
            // Works both ways: the hero loses health in a wave exactly when one of its three
            // places is his own, at offset 0.
            EXPECT_EQ(hero->hp < hp, places.contains(0));
            wait(0.4f);
        }
        ASSERT_TRUE(waitFor(fenrir, "idle"));
    }
}

TEST_F(BossTest, TheHarpyLandsInTheMiddleAndStrikesThreeTimes) {
    // Moves the hero off the middle, which is kHeroX. Otherwise a landing in the middle and a
    // landing on top of him would look the same.
    hero->setX(1000);
    hero->def = 900; // stays on its feet
    Boss& harpy = addBoss(Kind::Harpy, kFar);
    strikeAcross(harpy, 0.75f);
    ASSERT_TRUE(waitFor(harpy, "attack_spell"));
    EXPECT_EQ(harpy.x(), kHeroX);
    EXPECT_FALSE(strike(harpy, 100));
    ASSERT_TRUE(waitFor(harpy, "idle"));
    EXPECT_NEAR(hero->hp, 1000 - 3 * 10, 3);
}

TEST_F(BossTest, TheHarpyLeavesAnEdgeByFlight) {
    // The distance counts from kHeroX, half the width of the field, so the Harpy starts 100 short
    // of the right edge.
    Boss& harpy = addBoss(Kind::Harpy, kHeroX - 100);
    harpy.startAttack(HarpyAttackType::AttackFar1);
    harpy.isAiEnabled = true;
    ASSERT_TRUE(waitFor(harpy, "flying", 1.2f));
    ASSERT_TRUE(waitFor(harpy, "idle"));
    EXPECT_EQ(harpy.x(), kHeroX);
}

TEST_F(BossTest, TheGiantDemonRaisesStonesTurnsItsChargeAndDiesTwice) {
    Boss& demon = addBoss(Kind::GiantDemon, kFar);
    demon.startAttack(GiantDemonAttackType::AttackFar);
    wait(0.9f);
    EXPECT_THAT(effectsPlaying("animation"), ElementsAre(kHeroX + 200, kHeroX, kHeroX - 200));
    EXPECT_NEAR(hero->hp, 980, 2);

    demon.setX(100);
    demon.startAttack(GiantDemonAttackType::AttackSpecial);
    wait(1.1f);
    EXPECT_FALSE(demon.isFacingLeft());
    EXPECT_EQ(demon.currentHit, 2) << "one as its box opened, one for the second gone by";
    ASSERT_TRUE(waitFor(demon, "idle"));

    strike(demon, 5000);
    // The first killing blow leaves 1 health instead of 0, and the demon takes no hits until it is
    // back at 1000. Only the second one ends in isDeathFinished.
    EXPECT_EQ(demon.hp, 1);
    EXPECT_FALSE(strike(demon, 5000));
    wait(0.6f);
    EXPECT_EQ(demon.hp, 1000);
    strike(demon, 5000);
    wait(0.6f);
    EXPECT_TRUE(demon.isDeathFinished);
}

TEST_F(BossTest, TheNecromancerSummonsThrowsAndComesBackWhereThereIsRoom) {
    auto& necromancer = static_cast<Necromancer&>(addBoss(Kind::Necromancer, kOutOfReach));
    for (const auto& [share, distances] : {std::pair{0.6f, std::vector{500.0f}}, {0.3f, {400.0f, 600.0f}}}) {
        strikeAcross(necromancer, share);
        wait(2);
        std::vector<float> found;
        // Child 0 is the necromancer, so child 1 is the next minion until none is left. Each is
        // removed after its distance is noted, which moves the following one up to index 1 and
        // leaves the second summoning to start from an empty field.
        for (; enemies->children().size() > 1; enemies->children()[1]->removeFromParent())
            found.push_back(necromancer.x() - enemies->children()[1]->x());
        EXPECT_THAT(found, Pointwise(FloatNear(11), distances));
        wait(1.1f);
    }

    necromancer.startAttack(NecromancerAttackType::AttackSpecial);
    ASSERT_TRUE(waitFor(necromancer, "stun"));
    // States are shared instances, so comparing pointers is enough to show that no idle state came
    // between the attack and the stun.
    EXPECT_EQ(necromancer.previousState, BossAttacking::getInstance()) << "stunned straight from the attack";
    ASSERT_TRUE(waitFor(necromancer, "idle"));

    hero->setX(1000);
    necromancer.reappear();
    EXPECT_EQ(necromancer.x(), 1850);
    necromancer.startAttack(NecromancerAttackType::AttackSpecial1);
    wait(2);
    EXPECT_THAT(bullets(), IsEmpty());
    wait(0.95f);
    EXPECT_LT(hero->hp, 1000);
    clearEnemies();
    EXPECT_THAT(bullets(), IsEmpty());
}

TEST_F(BossTest, TheWebHoldsThePlayerThenStrikes) {
    Boss& queen = addBoss(Kind::SpiderQueen, kTooNear);
    // Each round is probed at 0.15, 2.55 and 3.15 seconds: not caught yet, held but unhurt, then
    // released with about 100 lost. The second round shows that the web can be used again and
    // still counts once.
    for (int web = 1; web <= 2; ++web) {
        queen.startAttack(SpiderQueenAttackType::AttackSpecial1);
        wait(0.15f);
        EXPECT_EQ(eventCounts[events::kPlayerFrozen], web - 1) << "a closed box catches nothing";
        hero->hp = hero->maxHp = 100'000;
        wait(2.4f);
        EXPECT_EQ(eventCounts[events::kPlayerFrozen], web);
        EXPECT_EQ(hero->hp, 100'000);
        wait(0.6f);
        EXPECT_EQ(eventCounts[events::kPlayerUnfrozen], web);
        EXPECT_NEAR(hero->hp, 99'900, 6);
    }
    queen.startAttack(SpiderQueenAttackType::AttackSpecial1);
    wait(2.4f);
    clearEnemies();
    EXPECT_EQ(eventCounts[events::kPlayerUnfrozen], 3) << "released when the queen goes first";
    EXPECT_THAT(effectsPlaying("disappear"), IsEmpty());
    wait(1);
}

TEST_F(BossTest, AWebbedAllyFreezesTheControlsTooAndMayGoFirst) {
    addAlly(AllyType::Tanker).setX(kHeroX + kFar - kNear);
    addBoss(Kind::SpiderQueen, kFar).startAttack(SpiderQueenAttackType::AttackSpecial1);
    wait(0.3f);
    EXPECT_THAT(effectsPlaying("appear"), SizeIs(1));
    EXPECT_EQ(eventCounts[events::kPlayerFrozen], 1);
    // The fixture's pointer is cleared before the ally is removed, so it cannot be left pointing
    // at a node that is gone.
    std::exchange(ally, nullptr)->removeFromParent();
    wait(3);
    EXPECT_EQ(eventCounts[events::kPlayerFrozen], 1);
    EXPECT_EQ(eventCounts[events::kPlayerUnfrozen], 1) << "the web lets go of a victim that has gone";
}

TEST_F(BossTest, TheQueensSlowAndBurnOutliveHer) {
    hero->def = 900;
    Boss& queen = addBoss(Kind::SpiderQueen, 500);
    queen.startAttack(SpiderQueenAttackType::AttackSpecial3);
    wait(0.93f);
    EXPECT_THAT(effectsPlaying("animate"), IsSupersetOf({kHeroX, kHeroX - 200}));
    wait(0.2f);
    EXPECT_EQ(hero->spd, 100);

    queen.setX(kHeroX + kNear);
    queen.startAttack(SpiderQueenAttackType::AttackSpecial4);
    wait(0.4f);
    clearEnemies();
    // Read after the queen is gone, so her direct blow is left out and only the burn counts: five
    // ticks of exactly 30, which a defence of 900 does not reduce. By then the slow has run out
    // too, and the speed is back at 300.
    const int hp = hero->hp;
    wait(6);
    EXPECT_EQ(hero->hp, hp - 5 * 30);
    EXPECT_EQ(hero->spd, 300);
}
