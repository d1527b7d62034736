/*
 * Checks the ordinary enemies, from the figures they are created with to their decisions,
 * reactions, attacks, deaths and drawing. Decisions are sampled straight from the AI object,
 * without playing them out, while reactions and attacks run through the simulated arena and are
 * read from animations, health and positions. Most tests switch the AI on for no enemy, so that
 * the test alone decides what happens next. One long test lets the AI run with random distances
 * and mana until every expected animation has been seen, and the last one measures rendered
 * frames.
 */
#include "game/actors/Arena.h"

#include "actors/DefenseTower.h"
#include "actors/enemy/EnemyAI.h"
#include "actors/enemy/EnemyStates.h"
#include "battle/stages/StageManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Pixels.h"
#include "engine/widgets/BitmapLabel.h"
#include "services/Utils.h"

using namespace testing;
using enum EnemyType;
using EnemyTest = Arena;

namespace {

// What a frame shows over black, in surface pixels from the top left; of no size when it shows nothing.
engine::PixelRect drawnArea(playtest::Session& session) {
    const std::string file = engine::files::writableDirectory() + "frame.png";
    session.shot(file);
    const engine::Pixels frame = engine::png::read(file);
    // Starts with an inverted box, so the first lit pixel sets all four sides. If there is none,
    // right stays at -1, which the return below takes as the sign of an empty frame.
    int left = frame.width, right = -1, top = frame.height, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (const uint8_t* pixel = frame.at(x, y); pixel[0] || pixel[1] || pixel[2]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Both ends are inclusive, hence the added 1: lit columns 10 to 12 give a width of 3.
    return right < 0 ? engine::PixelRect{} : engine::PixelRect{left, top, right + 1 - left, bottom + 1 - top};
}

} // namespace

TEST_F(EnemyTest, StatsAndRewardsFollowLevelAndDifficulty) {
    const auto sheet = [](EnemyType type, int level) {
        const auto enemy = Enemy::create(type, 0, level, false);
        return std::vector{enemy->maxHp, enemy->atk, enemy->exp, enemy->gold};
    };
    EXPECT_THAT(sheet(Rat, 0), ElementsAre(1000, 100, 30, 200));
    EXPECT_THAT(sheet(Harpy, 0), ElementsAre(1000, 100, 1262, 9487));
    stages().diffIndex = 1;
    EXPECT_THAT(sheet(Rat, 3), ElementsAre(2600, 480, 60, 800));
    // One past the last kind: creation has to answer with null instead of reading beyond its
    // tables.
    EXPECT_EQ(Enemy::create(EnemyType{kEnemyTypeCount}, 0, 0, false), nullptr);
}

TEST_F(EnemyTest, WaitsHiddenThenComesOutAtASideThatSuitsItsKind) {
    std::map<EnemyType, std::set<float>> places;
    // Gives each kind 40 tries, enough to see every place. If the ghost's four places are equally
    // likely, one given place stays unseen with a chance of 0.75 to the 40th, about 1 in 100,000.
    for (int i = 0; i < 80; ++i) {
        const auto enemy = Enemy::create(i % 2 ? Rat : Ghost, 0, 0, false);
        enemy->mainTarget = hero;
        enemy->appearDelay = 5;
        // The enemy is in no world, so time reaches it only through these calls: 4.9 seconds is
        // just short of the delay of 5, and 0.2 more takes it past.
        enemy->update(4.9f);
        EXPECT_FALSE(enemy->isVisible() || strike(*enemy, 1));
        enemy->update(0.2f);
        places[enemy->type].insert(enemy->x());
    }
    EXPECT_THAT(places[Rat], ElementsAre(-400, 4400));
    EXPECT_THAT(places[Ghost], ElementsAre(-400, kHeroX - 400, kHeroX + 400, 4400));
}

TEST_F(EnemyTest, EveryKindDecidesByItsTable) {
    const Odds near{{"near", 100}}, far{{"far", 100}}, charge{{"charge", 100}}, move{{"move", 100}},
        back{{"back", 100}};
    const Odds either{{"near", 50}, {"near1", 50}}, any{{"charge", 20}, {"near", 40}, {"near1", 40}};
    const Odds crawler{{"near", 35}, {"near1", 35}, {"back", 30}}, berserk{{"charge", 25}, {"near1", 40}, {"near", 35}};
    const Odds lamia{{"charge", 35}, {"near", 65}}, lich{{"charge", 20}, {"far", 80}};
    struct Row {
        std::vector<EnemyType> types;
        Odds nearLow, nearHigh, farLow, farHigh; // just below and at the mana that matters
        int mana = 15;
    };
    // Equal columns mean that mana makes no difference at that distance. The Ghost, for one, moves
    // when far with 14 mana and attacks with 15; the SkeletonBoom's mark is 10, so it is tested
    // with 9 and 10.
    const Row rows[]{
        {{Value1, Value2}, near, near, far, far},
        {{SkeletonMelee, SkeletonHorse, Worm}, either, either, far, far},
        {{BoneCrawler}, crawler, crawler, move, move},
        {{Ghost, Fiend, Wolf}, any, any, move, far},
        {{Bee, Beetle, Butterfly, HarpyMinion}, near, charge, far, far},
        {{Berserk}, berserk, berserk, far, far},
        {{BoneDragon}, back, charge, far, far},
        {{Demon}, either, charge, far, far},
        {{Lich}, move, charge, lich, lich},
        {{Rat}, any, any, far, far},
        {{SkeletonHorse1}, near, near, move, far},
        {{Lamia}, lamia, lamia, far, far},
        {{SkeletonBoom}, near, near, far, charge, 10},
        {{FireStorm}, far, far, move, charge},
        {{DemonFace}, any, far, far, far},
    };
    const auto expect = [&](EnemyType type, float distance, int mana, const Odds& odds, int hp = 1000) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(type) << " at " << distance << " with " << mana);
        Enemy& enemy = addEnemy(type, distance);
        enemy.mana = mana;
        enemy.hp = hp;
        // Indexed by the number of the behaviour, so the order has to follow that enum. A value
        // beyond the list throws from at() instead of reading past the end.
        constexpr std::array kNames{"", "move", "back", "near", "near1", "far", "charge"};
        expectOdds([&] { return kNames.at(static_cast<size_t>(getEnemyAI(enemy).onBehavior(enemy))); }, odds);
    };
    for (const Row& row : rows)
        for (const EnemyType type : row.types) {
            expect(type, kNear, row.mana - 1, row.nearLow);
            expect(type, kNear, row.mana, row.nearHigh);
            expect(type, kFar, row.mana - 1, row.farLow);
            expect(type, kFar, row.mana, row.farHigh);
            // These three distances do not depend on the row: even 20 mana, above every mark in
            // the table, brings no attack there.
            expect(type, kTooNear, 20, back);
            expect(type, kMedium, 20, move);
            expect(type, kOutOfReach, 20, move);
        }
    expect(BoneCrawler, kFar, 0, far, 400);
    expect(HarpyMinion, kTooNear, 0, {{"near1", 100}}, 400);
    // Switched on only after the table, because it changes an answer in it: the near Lich with 15
    // mana now attacks instead of charging.
    g_canDynamicBorn = true;
    expect(Lich, kNear, 15, near);
}

TEST_F(EnemyTest, JudgesDistanceOnBothSidesAndTurnsAtTheEdge) {
    using enum Enemy::Distance;
    Enemy& enemy = addEnemy(Rat);
    // How far ahead of the enemy its target stands; behind it only too near does not count.
    const std::pair<float, Enemy::Distance> cases[]{{kTooNear, TooNear}, {-kTooNear, Near}, {-kNear, Near},
                                                    {-kMedium, Medium},  {-kFar, Far},      {-kOutOfReach, None}};
    for (const auto& [ahead, distance] : cases) {
        // The facing is read anew for every case, since the enemy may have turned in the one
        // before, and "ahead" has to follow the way it looks now.
        enemy.setX(kHeroX - ahead * enemy.facing());
        EXPECT_EQ(enemy.getTargetDistance(), distance) << ahead;
        EXPECT_EQ(enemy.currentTarget.get(), distance == None ? nullptr : hero);
    }

    const float edge = 2 * kHeroX - enemy.getBodyBox().width / 2;
    // At this speed 0.1 seconds is a step of 30, but only 10 are left. The enemy therefore turns
    // on the spot instead of going part of the way; stepping back, now to the right, is refused,
    // and the next move takes it 30 to the left, to edge - 40.
    enemy.setX(edge - 10);
    enemy.setFacingLeft(false);
    enemy.move(0.1f);
    EXPECT_EQ(enemy.x(), edge - 10);
    EXPECT_TRUE(enemy.isFacingLeft());
    EXPECT_FALSE(enemy.back(0.1f));
    EXPECT_EQ(enemy.x(), edge - 10);
    enemy.move(0.1f);
    EXPECT_EQ(enemy.x(), edge - 40);
}

TEST_F(EnemyTest, AnAttackMovesKnocksDownAndSpendsManaByItsRecord) {
    Enemy& enemy = addEnemy(Rat);
    enemy.mana = 10;
    startEnemyAttack(enemy, EnemyAttackType::AttackNear1);
    ASSERT_TRUE(waitFor(enemy, "idle"));
    // The moves of the attack add up to 30 towards the hero. He loses about 70, and the margin of
    // 4 covers the roll of 5 percent either way.
    EXPECT_NEAR(enemy.x(), kHeroX + kNear - 60 + 30, 6);
    EXPECT_EQ(enemy.mana, 6);
    EXPECT_NEAR(hero->hp, 930, 4);
    EXPECT_EQ(playing(*hero), "fall");
}

TEST_F(EnemyTest, ReactsToAHitByKindAndHealth) {
    struct Case {
        EnemyType type;
        int hp, damage;
        const char* reaction;
        bool Striker::*flag = nullptr;
    };
    // The health before the blow selects the reaction. The Beetle at 450 falls past 400 and roars;
    // at 70 it survives a blow of 100, because its shell halves it to about 50. The Worm going
    // from 700 to 350 also passes 400, the mark that the sand storm test below uses.
    const Case cases[]{
        {Rat, 1000, 100, "idle"},       {Rat, 1000, 100, "fall", &Striker::knocksDown},
        {Rat, 50, 100, "die"},          {Beetle, 1000, 100, "block", &Striker::knocksDown},
        {Bee, 1000, 100, "attacked"},   {Lich, 1000, 100, "attacked1", &Striker::isHeavy},
        {Beetle, 450, 100, "roar"},     {Beetle, 70, 100, "idle"},
        {Worm, 650, 100, "disappear"},  {Worm, 350, 100, "disappear"},
        {Worm, 700, 350, "sand_storm"}, {Worm, 1000, 100, "idle", &Striker::knocksDown},
    };
    for (const Case& c : cases) {
        Enemy& enemy = addEnemy(c.type);
        enemy.hp = c.hp;
        // Sets both flags for every case, so that none carries over from the case before; a null
        // flag matches neither.
        striker->knocksDown = c.flag == &Striker::knocksDown;
        striker->isHeavy = c.flag == &Striker::isHeavy;
        strike(enemy, c.damage);
        EXPECT_EQ(playing(enemy), c.reaction) << "case " << &c - cases;
    }
}

TEST_F(EnemyTest, OnlyBlockableHitsAreBlockedOrCountered) {
    Enemy& demon = addEnemy(Demon);
    // With both rates at 100 the outcome is certain, and the block comes first. That is why
    // blockRate has to drop to 0 before the counterattack can show.
    demon.blockRate = demon.counterAttackRate = 100;
    strike(demon, 100);
    const int hp = demon.hp;
    EXPECT_LT(hp, 1000);

    striker->isBlockable = true;
    strike(demon, 100);
    EXPECT_EQ(playing(demon), "block");
    EXPECT_EQ(demon.mana, 5);
    ASSERT_TRUE(waitFor(demon, "idle"));
    demon.blockRate = 0;
    strike(demon, 100);
    EXPECT_EQ(playing(demon), "attack_counter");
    EXPECT_FALSE(strike(demon, 100));
    EXPECT_EQ(demon.hp, hp);
}

TEST_F(EnemyTest, RoarsLastAndAnEvadeCountersOnlyWithMana) {
    Enemy& berserk = addEnemy(Berserk);
    berserk.changeState<EnemyRoar>();
    ASSERT_TRUE(waitFor(berserk, "idle"));
    startEnemyAttack(berserk, EnemyAttackType::AttackNear);
    ASSERT_TRUE(waitFor(berserk, "idle"));
    EXPECT_NEAR(hero->hp, 1000 - 75, 4) << "half its attack, raised by half";

    Enemy& beetle = addEnemy(Beetle);
    strikeAcross(beetle, 0.4f);
    EXPECT_EQ(playing(beetle), "roar");
    ASSERT_TRUE(waitFor(beetle, "idle"));
    const int hp = beetle.hp;
    strike(beetle, 100);
    EXPECT_NEAR(hp - beetle.hp, 50, 4) << "its shell halves a blow once it is weak";
    EXPECT_EQ(beetle.counterAttackRate, 10);

    for (const auto& [mana, next] : {std::pair{10, "attack_counter"}, {9, "idle"}}) {
        Enemy& enemy = addEnemy(Berserk);
        enemy.mana = mana;
        enemy.changeState<EnemyEvade>();
        // Goes frame by frame and looks at the first animation after the evade, which a longer
        // wait could miss.
        while (playing(enemy) == "evade")
            step();
        EXPECT_EQ(playing(enemy), next) << mana;
    }
}

TEST_F(EnemyTest, OnlyTheSkeletonBoomsDeathHurts) {
    for (const auto& [type, hp] : {std::pair{Rat, 1000}, {SkeletonBoom, 950}}) {
        hero->hp = 1000;
        addEnemy(type).die();
        wait(0.6f);
        EXPECT_NEAR(hero->hp, hp, 3) << static_cast<int>(type);
        clearEnemies();
    }
}

TEST_F(EnemyTest, TheHorseRalliesEveryoneAndLeavesItsRider) {
    Enemy& rat = addEnemy(Rat, kFar);
    Enemy& horse = addEnemy(SkeletonHorse, kFar);
    strikeAcross(horse, 0.4f);
    EXPECT_EQ(rat.extraSpd, 60);
    wait(8.1f);
    EXPECT_EQ(rat.extraSpd, 0);

    g_canDynamicBorn = true;
    horse.die();
    wait(0.6f);
    EXPECT_TRUE(horse.isDeathFinished);
    // The rider is added last, so it is the last child even though the rat and the horse are still
    // in the list.
    const auto& rider = static_cast<Enemy&>(*enemies->children().back());
    EXPECT_EQ(rider.type, SkeletonHorse1);
    EXPECT_EQ(rider.x(), horse.x());
    EXPECT_TRUE(rider.isSpawnedByEnemy);
}

TEST_F(EnemyTest, TheSandStormSlowsOnlyOnceItsBoxOpens) {
    strikeAcross(addEnemy(Worm, kTooNear), 0.4f);
    wait(0.15f);
    EXPECT_EQ(hero->spd, 300);
    wait(0.3f);
    EXPECT_EQ(hero->spd, 100);
    EXPECT_EQ(hero->hp, 1000);
}

TEST_F(EnemyTest, TheMinionRisesHealedUnlessItWasKilledMeanwhile) {
    for (const bool isKilled : {false, true}) {
        Enemy& minion = addEnemy(HarpyMinion, kTooNear);
        minion.hp = 400;
        minion.isAiEnabled = true;
        ASSERT_TRUE(waitFor(minion, "transform"));
        // Switched off as soon as the change has begun, so that the AI starts nothing else while
        // the waits below run.
        minion.isAiEnabled = false;
        wait(1);
        EXPECT_FALSE(strike(minion, 100));
        // Strikes are refused during the change, so the death has to be set off directly. The
        // healing at its end must then not bring the minion back.
        if (isKilled)
            minion.die();
        wait(2.5f);
        EXPECT_EQ(minion.hp, isKilled ? 0 : 1000);
    }
}

TEST_F(EnemyTest, TheDemonFacesFiresHurtOnlyWhileItsAttackLastsAndGoWithIt) {
    startEnemyAttack(addEnemy(DemonFace, 250), EnemyAttackType::AttackFar);
    wait(4.7f);
    EXPECT_THAT(effectsPlaying("attack_smoke"), ElementsAre(kHeroX + 50));
    EXPECT_NEAR(hero->hp, 1000 - 5 * 20, 10);
    clearEnemies();
    EXPECT_THAT(effectsPlaying("attack_smoke"), IsEmpty());
    wait(1);
}

TEST_F(EnemyTest, TheTowerLosesHpOncePerHitUnderWay) {
    stages().zones.resize(1);
    stages().zones[0].stages.emplace_back().defenseHp = 250;
    DefenseTower& tower = *world->add(engine::make<DefenseTower>());
    tower.setPosition({kHeroX + kFar, hero->y()});
    Enemy& enemy = addEnemy(Rat, kFar); // so that even its closed box touches the tower
    // Each attack takes 100 from the tower although checkAttacker is called on all 60 frames. The
    // third finds only 50 left and stops at 0 instead of -50.
    for (const int hpLeft : {150, 50, 0}) {
        startEnemyAttack(enemy, EnemyAttackType::AttackNear);
        for (int frame = 0; frame < 60; ++frame) {
            tower.update(0);
            step();
            tower.checkAttacker(&enemy);
        }
        EXPECT_EQ(tower.hp, hpLeft);
    }
    EXPECT_TRUE(tower.isDestroyed);
    clearEnemies();
    tower.update(0);
    tower.saveMe();
    tower.increaseHpPercent(30);
    // 30 percent of the full 250, counted up from 0.
    EXPECT_EQ(tower.hp, 75);
}

// Also a net for the sanitizers: every kind fights at every distance, is worn down, and is removed mid-attack.
TEST_F(EnemyTest, EveryKindRunsThroughItsStates) {
    const std::map<EnemyType, std::string> special{
        {Value2, "attack attack_range back move fall attacked"},
        {Berserk, "evade attack_counter roar attack_charge"},
        {Beetle, "block roar"},
        {Worm, "disappear appear sand_storm"},
        {HarpyMinion, "transform fly"},
        {Harpy, "attack attack_far_1 attack_far_2 invulnerable idle_to_move move move_to_idle idle_to_back back "
                "back_to_idle fall land spell_charge attack_spell"},
        {Fenrir, "move attack_near attack_near1 attack_medium attack_far attack_far1 attack_far1_1 attack_spin "
                 "attack_ice fall special_charge attack_special attack_special_1"},
        {Necromancer, "move attack attack1 attack_range attack_charge attack_special attack_special1 attack_special2 "
                      "stun fall summon disappear appear"},
        {SpiderQueen, "move attack_near attack_near1 attack_near2 attack_far attack_special1 attack_special2 "
                      "attack_special3 attack_special4 fall"},
        {GiantDemon, "move attack_near attack_near1 attack_near2 attack_far attack_special attack_special1 fall die1"},
    };
    constexpr std::array kDistances{kTooNear, kNear, kMedium, kFar, kOutOfReach};
    g_canDynamicBorn = true;
    for (int kind = 0; kind < kEnemyTypeCount; ++kind) {
        const EnemyType type{kind};
        SCOPED_TRACE(kind);
        std::set<std::string> seen;
        std::vector<std::string> wanted =
            Utils::parseString(special.contains(type) ? special.at(type) : "move fall", ' ');
        // Asked of every kind, on top of its own list or the default of move and fall.
        wanted.insert(wanted.end(), {"idle", "die"});
        const auto isDone = [&] {
            return std::ranges::all_of(wanted, [&](const auto& name) { return seen.contains(name); });
        };
        for (int life = 0; life < 30 && !isDone(); ++life) {
            played.clear();
            addHero().def = 1'000'000;
            Enemy& enemy = addEnemy(type);
            enemy.isAiEnabled = true;
            // The first life ends after six rounds at most, usually with the enemy alive, which
            // tests removal in the middle of an action. Later lives get up to 300 rounds, so that
            // the enemy can be worn down and rare animations have time to turn up.
            for (int round = 0; round < (life == 0 ? 6 : 300) && !enemy.isDeathFinished; ++round) {
                // Puts the hero ahead of the enemy at a random distance: facing left, it goes to
                // his right. The bounds 0 and 4 are the first and last index of kDistances and
                // have to change with it.
                enemy.setX(hero->x() + enemy.facing() * -kDistances.at(engine::random::between(0, 4)));
                enemy.mana = engine::random::between(0, 2) * 10;
                wait(1.3f);
                striker->knocksDown = round % 4 == 0;
                strike(enemy, 50);
                // The enemy under test is the first child. Keeping at most one other stops the
                // kinds that bring in more from filling the arena.
                while (enemies->children().size() > 2)
                    enemies->children().back()->removeFromParent();
            }
            // Has to come before clearEnemies, since the record is looked up by the enemy's
            // address. A later enemy may get the same address, which is why played is emptied at
            // the start of each life.
            seen.merge(played[&enemy]);
            clearEnemies();
            wait(1.1f);
            EXPECT_EQ(world->children().size(), 3u) << "it left something behind";
        }
        EXPECT_THAT(seen, IsSupersetOf(wanted));
    }
}

// The arena's figures are bare boxes, so a frame shows nothing but the splash.
TEST_F(EnemyTest, ItsSplashDrawsElsewhereYetMovesAndTurnsWithItThenOutlivesItOnlyToFinish) {
    engine::Node* hits = world->add(engine::make<engine::Node>(), 1);
    hits->setName(Enemy::kHitLayer);
    const auto struck = [&] {
        Enemy& enemy = addEnemy(Rat);
        EXPECT_TRUE(strike(enemy, 100));
        EXPECT_EQ(hits->children().size(), 1u);
        return &enemy;
    };

    Enemy& enemy = *struck();
    for (const engine::Ref<engine::Node>& child : world->children())
        if (dynamic_cast<engine::BitmapLabel*>(child.get()))
            child->removeFromParent(); // the damage number
    engine::runtime().step(0.1f);      // into the burst
    enemy.setPosition({400, 100});
    const engine::PixelRect first = drawnArea(session);
    ASSERT_GT(first.width, 0);
    enemy.setX(700); // knocked back
    const engine::PixelRect moved = drawnArea(session);
    // The enemy went from 400 to 700, so the same picture has to appear 300 further right,
    // although the splash is a child of the hit layer and not of the enemy.
    EXPECT_EQ(moved, (engine::PixelRect{first.x + 300, first.y, first.width, first.height}));
    enemy.setFacingLeft(!enemy.isFacingLeft());
    const engine::PixelRect turned = drawnArea(session);
    // Turning mirrors the picture about the enemy's x of 700, so the old left edge becomes the new
    // right one: a left edge at 650 would give a right edge at 2 * 700 - 650 = 750.
    EXPECT_NEAR(turned.x + turned.width, 2 * 700 - moved.x, 2);
    EXPECT_EQ(turned.y, moved.y);

    // Gone mid-burst: the burst stays where the enemy was, and goes when it is over.
    clearEnemies();
    // No time passes between the two frames, so the picture must be the same without the enemy.
    EXPECT_EQ(drawnArea(session), turned);
    wait(0.5f);
    EXPECT_TRUE(hits->children().empty());
    EXPECT_EQ(drawnArea(session).width, 0);

    // Gone after it: the splash goes at once.
    struck();
    wait(0.5f);
    // The burst is over, yet its node stays in the layer as long as the enemy does; with nothing
    // left to finish, it goes by the next frame after the enemy.
    EXPECT_EQ(hits->children().size(), 1u);
    clearEnemies();
    step();
    EXPECT_TRUE(hits->children().empty());
}
