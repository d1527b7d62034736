// Whatever a fight brings on must have been read by the loading screen: a file read mid-fight stalls a frame.
#include "actors/bosses/Boss.h"
#include "actors/enemy/EnemyStates.h"
#include "actors/player/PlayerStates.h"
#include "engine/core/Diagnostics.h"
#include "game/battle/BattleFixture.h"

#include <set>

using namespace engine;

namespace {

constexpr int kEndlessHp = 1'000'000;
constexpr float kNear = 150;
constexpr std::array kDistances{kNear, 50.0f, 300.0f, 450.0f, 700.0f}; // the first that an attack allows

using M = MessageType;

// By EnemyAttackType.
constexpr std::array kCommonAttacks{"attack", "attack1", "attack_range", "attack_charge", "attack_counter"};

// Each a moment apart, so that a combo goes on.
const std::vector<std::vector<M>> heroMoves{{M::Attack, M::Attack, M::Attack, M::Attack, M::Attack},
                                            {M::Charge, M::Charge, M::Charge, M::Charge, M::Charge, M::AttackRelease},
                                            {M::Dash},
                                            {M::Jump, M::Attack, M::Attack},
                                            {M::Skill1},
                                            {M::Skill2},
                                            {M::Skill3},
                                            {M::Skill4},
                                            {M::Special}};

class ReadAhead : public BattleFixture, public ::testing::WithParamInterface<int> {
protected:
    // Every kind that the zone's stages bring, the boss among them, in one stage of a single endless wave.
    static Stage everyKindOf(const Zone& zone) {
        std::set<EnemyType> kinds;
        int boss = -1;
        for (const Stage& stage : zone.stages) {
            kinds.merge(stage.enemyKinds());
            if (stage.type == StageType::BossFight)
                boss = stage.bossIndex;
        }
        Wave wave{.maxEnemy = 1, .totalEnemy = 1000};
        for (const EnemyType kind : kinds)
            if (!isBossKind(kind))
                wave.enemies.push_back({kind, 0});
        return {.type = StageType::Normal, .bossIndex = boss, .fightPoints = {{wave}}};
    }

    // Only the test makes anyone attack, and nobody dies of it.
    void holdTheFight() {
        session.afterStep = [this] {
            if (!GameLayer::current())
                return;
            heroHits += hero().hp < kEndlessHp ? 1 : 0;
            hero().hp = hero().maxHp = kEndlessHp;
            for (Enemy* enemy : battle().enemies()) {
                enemy->isAiEnabled = false;
                enemy->hp = enemy->maxHp = kEndlessHp;
            }
        };
    }

    int heroHits = 0; // frames in which the hero lost hit points

    // With room on the right for whoever comes on, since the fight area's edges hold everyone in.
    static void standClear() { hero().setX(stages().fightAreaLeft + 300); }

    void makeEveryMove() {
        for (const std::vector<M>& presses : heroMoves) {
            standClear();
            if (Enemy* target = battle().enemies().empty() ? nullptr : battle().enemies()[0])
                target->setX(hero().x() + kNear * hero().facing());
            for (const M press : presses) {
                MessageDispatcher::getInstance()->discharge(&hero(), press);
                session.wait(0.15f);
            }
            EXPECT_TRUE(session.waitFor([] { return hero().isIn<PlayerIdle>(); }, 10));
        }
    }

    // Comes on beside the hero, facing it, and then plays each of its attacks in turn.
    void attackWithEvery(EnemyType kind, Node& enemies) {
        const Ref<Enemy> made = Enemy::create(kind, 0, 0, isBossKind(kind));
        ASSERT_TRUE(made);
        Enemy& enemy = *enemies.add(made);
        enemy.spawnSide = SpawnSide::Keep;
        enemy.isSpawnedByEnemy = true; // outside the wave's tally
        enemy.mainTarget = &hero();
        enemy.targets = {&hero()};
        standClear();
        enemy.setX(hero().x() + kNear);
        const auto isIdle = [&] { return enemy.skeleton->animation() == "idle"; };
        ASSERT_TRUE(session.waitFor(isIdle, 10)) << enemy.getSkeletonName();
        auto* boss = dynamic_cast<Boss*>(&enemy);
        const int attacks = boss ? boss->attackCount() : static_cast<int>(kCommonAttacks.size());
        const auto start = [&](int attack) {
            if (boss)
                return boss->startAttack(attack);
            if (!enemy.skeleton->hasAnimation(kCommonAttacks[attack]))
                return false;
            enemy.getTargetDistance();
            startEnemyAttack(enemy, static_cast<EnemyAttackType>(attack));
            return true;
        };
        // From nearer and farther until it strikes: what it casts may show only on a hit.
        const int hitsAtFirst = heroHits;
        for (int attack = 0; attack < attacks; ++attack)
            for (const float distance : kDistances) {
                session.waitFor([&] { return isIdle() && hero().isIn<PlayerIdle>() && !hero().isNoHit; }, 10);
                enemy.setX(hero().x() + distance);
                enemy.faceTo(&hero());
                const int hitsBefore = heroHits;
                if (!start(attack))
                    continue;
                session.waitFor(isIdle, 10);
                if (heroHits > hitsBefore)
                    break;
            }
        EXPECT_GT(heroHits, hitsAtFirst) << enemy.getSkeletonName() << " never struck " << hero().getSkeletonName();
        enemy.removeFromParent();
    }
};

// With every hero in turn: every move of the hero's, then every kind of the zone with each of its attacks.
TEST_P(ReadAhead, AFightReadsNoFile) {
    ASSERT_LT(GetParam(), stages().zones.size());
    stages().zones[GetParam()].stages[0] = everyKindOf(stages().zones[GetParam()]);
    const std::set<EnemyType> kinds = stages().zones[GetParam()].stages[0].enemyKinds();
    holdTheFight();
    for (int type = 0; type < kPlayerTypeCount; ++type) {
        save().setInt(SaveKey::SelectedCharacter, type);
        play("battle " + std::to_string(GetParam()) + " 0 0");
        session.step();
        const size_t before = filesRead();
        advance();
        makeEveryMove();
        for (const EnemyType kind : kinds)
            attackWithEvery(kind, *battle().enemies()[0]->parent());
        EXPECT_THAT(filesReadSince(before), ::testing::IsEmpty()) << hero().getSkeletonName();
    }
    EXPECT_THAT(missingAssets(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryZone, ReadAhead, ::testing::Range(0, 5));

} // namespace
