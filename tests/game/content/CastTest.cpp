// The shipped figures, pitted against each other: what is drawn and what is tuned must agree.
#include "actors/ActorEvents.h"
#include "actors/ally/Ally.h"
#include "actors/player/PlayerStates.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/core/Diagnostics.h"
#include "game/support/GameTest.h"
#include "services/MessageDispatcher.h"

#include <map>
#include <set>

using namespace engine;
using playtest::Session;

namespace {

constexpr float kHeroX = 800;
constexpr int kEndlessHp = 1'000'000;
constexpr std::array kDistances{50.0f, 80.0f, 110.0f, 190.0f, 300.0f, 450.0f, 700.0f};

class Cast : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        launch();
        stages().reset();
        g_canDynamicBorn = true;
        world = runtime().scene()->add(make<Node>());
        world->listen(events::kPlayerFrozen, [this](void*) { --hero->hp; }); // being caught in a web counts as a hit
    }

    void TearDown() override { EXPECT_THAT(missingAssets(), ::testing::IsEmpty()); }

    // A fresh hero, and to its right a fresh enemy that has finished arriving.
    bool meet(PlayerType heroType, EnemyType kind, float distance, bool defends = false) {
        world->removeAllChildren();
        runtime().endFrame();
        ally = nullptr;
        const Ref<Player> newHero = Player::createWithType(heroType);
        const Ref<Enemy> newEnemy = Enemy::create(kind, 0, 0, isBossKind(kind));
        if (!newHero || !newEnemy)
            return false;
        hero = world->add(newHero);
        hero->hp = hero->maxHp = kEndlessHp;
        hero->setX(kHeroX);
        enemy = world->add(make<Node>())->add(newEnemy);
        enemy->spawnSide = SpawnSide::Keep;
        enemy->isAiEnabled = false;
        if (!defends)
            enemy->blockRate = enemy->counterAttackRate = 0;
        enemy->mainTarget = hero;
        enemy->targets = {hero};
        hero->update(0);
        enemy->update(0);
        for (int second = 0; second < 20 && playing(*enemy) != "idle"; ++second)
            enemy->skeleton->update(1);
        enemy->setX(kHeroX + distance);
        enemy->faceTo(hero);
        return true;
    }

    // Steps until the condition holds; false when the time runs out first.
    bool fightUntil(float seconds, const std::function<bool()>& condition) {
        for (float time = 0; time < seconds; time += Session::kStep) {
            runtime().step(Session::kStep);
            enemy->update(Session::kStep);
            for (Character* fighter : std::initializer_list<Character*>{hero, ally})
                if (fighter) {
                    fighter->update(Session::kStep);
                    fighter->checkTargetHit(enemy);
                    enemy->checkTargetHit(fighter);
                }
            if (ally)
                ally->noticeEnemy(enemy);
            runtime().endFrame();
            if (condition())
                return true;
        }
        return false;
    }

    // Whether these presses, a quarter of a second apart, hurt a standing enemy from any distance.
    bool hurts(PlayerType heroType, EnemyType kind, const std::vector<MessageType>& presses) {
        const auto isHurt = [&] { return enemy->hp < enemy->maxHp; };
        return std::ranges::any_of(kDistances, [&](float distance) {
            if (!meet(heroType, kind, distance))
                return false;
            for (const MessageType press : presses) {
                fightUntil(0.25f, [] { return false; });
                MessageDispatcher::getInstance()->discharge(hero, press);
            }
            fightUntil(8, [&] { return isHurt() || hero->isIn<PlayerIdle>(); });
            return fightUntil(1.5f, isHurt);
        });
    }

    static const std::string& playing(const Character& character) { return character.skeleton->animation(); }

    static bool isAttack(const std::string& animation) {
        return animation.starts_with("attack") && !animation.starts_with("attacked");
    }

    static void expectBoxClosesAfterEveryAnimation(Skeleton& skeleton) {
        for (const SkeletonData::Animation& animation : skeleton.data().animations) {
            skeleton.play(animation.name, false);
            skeleton.update(animation.duration + 1);
            EXPECT_EQ(skeleton.findSlot("attack_box")->box().value_or(Rect{0, 0, 1, 1}).width, 0) << animation.name;
        }
    }

    Node* world = nullptr;
    Player* hero = nullptr;
    Enemy* enemy = nullptr;
    Ally* ally = nullptr;
};

using EveryEnemy = Cast;
using EveryHeroFigure = Cast;
using EveryAlly = Cast;

TEST_P(EveryEnemy, ChoosesEachOfItsAttacksAndLandsThemOnAStandingHero) {
    const auto kind = static_cast<EnemyType>(GetParam());
    struct Tally {
        int made = 0, landed = 0;
    };
    std::map<std::string, Tally> tallies;
    for (int round = 0; round < 126; ++round) {
        ASSERT_TRUE(meet(PlayerType::Swordman, kind, kDistances[round % kDistances.size()]));
        enemy->isAiEnabled = true;
        enemy->mana = round % 2 == 0 ? 0 : 20;
        enemy->hp = round % 3 == 0 ? enemy->maxHp / 5 : enemy->maxHp;
        if (!fightUntil(8, [&] { return playing(*enemy).starts_with("attack"); }))
            continue;
        if (hero->isNoHit) // the worm has floored it on its way up
            continue;
        const std::string attack = playing(*enemy);
        const int hpBefore = hero->hp;
        fightUntil(8, [&] { return !playing(*enemy).starts_with(attack); });
        ++tallies[attack].made;
        tallies[attack].landed += hero->hp < hpBefore;
    }

    EXPECT_FALSE(tallies.empty());
    for (const auto& [attack, tally] : tallies) {
        const bool isSummons = kind == EnemyType::Lich && attack == "attack";
        EXPECT_TRUE(isSummons || tally.landed * 4 >= tally.made * 3)
            << enemy->getSkeletonName() << ": " << attack << " landed " << tally.landed << " of " << tally.made;
    }
    for (const char* attack : {"attack", "attack1", "attack_range", "attack_charge"})
        EXPECT_TRUE(isBossKind(kind) || enemy->skeleton->hasAnimation(attack) == tallies.contains(attack))
            << enemy->getSkeletonName() << ": " << attack;
}

// Counters, and most of a boss's moves, only come in answer to blows.
TEST_P(EveryEnemy, LandsEveryAttackItHasOnAHeroWhoFightsBack) {
    const auto kind = static_cast<EnemyType>(GetParam());
    std::set<std::string> unproven;
    ASSERT_TRUE(meet(PlayerType::Swordman, kind, 0));
    for (const SkeletonData::Animation& animation : enemy->skeleton->data().animations)
        if (isAttack(animation.name))
            unproven.insert(animation.name);
    if (kind == EnemyType::Fenrir)
        for (const char* harmless : {"attack_far1", "attack_special_1"}) // the leap's take-off and the howl's end
            unproven.erase(harmless);

    for (int round = 0; round < 380 && !unproven.empty(); ++round) {
        ASSERT_TRUE(meet(PlayerType::Swordman, kind, kDistances[round % kDistances.size()], true));
        enemy->isAiEnabled = true;
        enemy->mana = round % 2 == 0 ? 0 : 20;
        enemy->maxHp = kEndlessHp;
        enemy->hp = kEndlessHp / 20 * (1 + round / 2 % 19) + 1; // the first blow crosses one of a boss's thresholds
        std::string latest; // a shot or a spell may land after the animation that loosed it
        for (int beat = 0; beat < 40; ++beat) {
            if (beat % 20 < round % 5 * 4)
                MessageDispatcher::getInstance()->discharge(hero, MessageType::Attack);
            fightUntil(0.3f, [&] {
                if (isAttack(playing(*enemy)))
                    latest = playing(*enemy);
                if (std::exchange(hero->hp, kEndlessHp) < kEndlessHp)
                    unproven.erase(latest);
                return false;
            });
        }
    }
    EXPECT_THAT(unproven, ::testing::IsEmpty()) << enemy->getSkeletonName();
}

TEST_P(EveryEnemy, CanBeHurtByEveryHeroWithoutSkills) {
    const auto kind = static_cast<EnemyType>(GetParam());
    for (int index = 0; index < kPlayerTypeCount; ++index) {
        const auto type = static_cast<PlayerType>(index);
        EXPECT_TRUE(hurts(type, kind, {MessageType::Attack}) ||
                    hurts(type, kind, {MessageType::Jump, MessageType::Attack}))
            << "hero " << index;
    }
    ASSERT_TRUE(meet(PlayerType::Swordman, kind, 0));
    const Ref<Skeleton> figure = SkeletonManager::getInstance()->newSkeleton(enemy->getSkeletonName(), 0);
    expectBoxClosesAfterEveryAnimation(*figure);
}

TEST_P(EveryHeroFigure, LandsEachOfItsMoves) {
    using enum MessageType;
    const auto type = static_cast<PlayerType>(GetParam());
    const std::map<std::string, std::vector<MessageType>> moves{
        {"blow", {Attack}},    {"charge", {Charge, Charge, Charge, AttackRelease}},
        {"dash", {Dash}},      {"jump attack", {Jump, Attack, Attack}},
        {"skill 1", {Skill1}}, {"skill 2", {Skill2}},
        {"skill 3", {Skill3}}, {"skill 4", {Skill4}},
        {"special", {Special}}};
    for (const auto& [name, presses] : moves)
        EXPECT_TRUE(hurts(type, EnemyType::SkeletonMelee, presses) ||
                    (presses.front() == Jump && hurts(type, EnemyType::Value2, presses)))
            << name;
    ASSERT_TRUE(meet(type, EnemyType::SkeletonMelee, 0));
    const Ref<Skeleton> figure = SkeletonManager::getInstance()->newSkeleton(hero->getSkeletonName(), 0);
    expectBoxClosesAfterEveryAnimation(*figure);
}

TEST_P(EveryAlly, HurtsWhatItIsMeantToFight) {
    const auto type = static_cast<AllyType>(GetParam());
    save().setInt(SaveKey::SelectedAlly, GetParam());
    save().setIntAt(SaveKey::AllyLevels, GetParam(), 1);
    for (const EnemyType kind : {EnemyType::SkeletonMelee, EnemyType::Rat, EnemyType::Value2}) {
        ASSERT_TRUE(meet(PlayerType::Swordman, kind, 150));
        if (enemy->isFlier && type == AllyType::Tanker)
            continue;
        const Ref<Ally> companion = Ally::createWithType(type);
        ASSERT_TRUE(companion);
        ally = world->add(companion);
        ally->leader = hero;
        ally->setX(kHeroX - 200);
        EXPECT_TRUE(fightUntil(20, [&] { return enemy->hp < enemy->maxHp; })) << enemy->getSkeletonName();
    }
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryEnemy, ::testing::Range(0, kEnemyTypeCount));
INSTANTIATE_TEST_SUITE_P(Cast, EveryHeroFigure, ::testing::Range(0, kPlayerTypeCount));
INSTANTIATE_TEST_SUITE_P(Cast, EveryAlly, ::testing::Range(0, kAllyTypeCount));

} // namespace
