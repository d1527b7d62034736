// The shipped figures, pitted against each other: what is drawn and what is tuned must agree.
#include "actors/ActorEvents.h"
#include "actors/ally/Ally.h"
#include "actors/bosses/fenrir/Fenrir.h"
#include "actors/bosses/giant-demon/GiantDemon.h"
#include "actors/bosses/harpy/Harpy.h"
#include "actors/bosses/necromancer/Necromancer.h"
#include "actors/bosses/spider-queen/SpiderQueen.h"
#include "actors/enemy/DemonFace.h"
#include "actors/player/Archer.h"
#include "actors/player/Mage.h"
#include "actors/player/PlayerStates.h"
#include "actors/player/Swordman.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/core/Diagnostics.h"
#include "game/support/GameTest.h"
#include "services/MessageDispatcher.h"

#include <map>
#include <set>
#include <typeinfo>

using namespace engine;
using playtest::Session;

namespace {

constexpr float kHeroX = 800;
constexpr int kEndlessHp = 1'000'000;
// Tried in turn, because an attack that reaches at one range may miss at another.
constexpr std::array kDistances{50.0f, 80.0f, 110.0f, 190.0f, 300.0f, 450.0f, 700.0f};
constexpr EnemyType kShortEnemy = EnemyType::Rat, kFlier = EnemyType::Value2;

// A blow that cost its target hit points.
struct Blow {
    // Compared by address only and not dereferenced here, so it says who struck without keeping
    // the fighter alive.
    const Character* attacker;
    int attackId;
};

// Notes each blow that costs its fighter hit points. What a status takes, a burn say, is no blow.
class BlowLog {
public:
    virtual ~BlowLog() = default;
    // The class being watched, since typeid on the object itself would give the Watched wrapper.
    virtual const std::type_info& kind() const = 0;

    bool isHitBy(const Character* attacker, const std::set<int>& attacks) const {
        return std::ranges::any_of(
            blows, [&](const Blow& blow) { return blow.attacker == attacker && attacks.contains(blow.attackId); });
    }

    std::vector<Blow> blows;
};

// Adds a log to a real fighter class without changing its behaviour: the fighter still decides
// what a blow does, and the override only compares hit points around it.
template <class Kind>
class Watched : public Kind, public BlowLog {
public:
    using Kind::Kind;

    const std::type_info& kind() const override { return typeid(Kind); }

    void attacked(Character* attacker, int attackId, int hitIndex, float factor) override {
        // A blow that takes no hit points, such as a blocked one, is not noted. The base is a
        // template parameter, so hp has to be reached through this.
        const int before = this->hp;
        Kind::attacked(attacker, attackId, hitIndex, factor);
        if (this->hp < before)
            blows.push_back({attacker, attackId});
    }
};

BlowLog& blowsTo(Character* fighter) {
    // A cross-cast between unrelated bases: it needs a fighter from createWatched() and throws
    // std::bad_cast for others, such as an ally.
    return dynamic_cast<BlowLog&>(*fighter);
}

// What Enemy::create() makes, watched.
Ref<Enemy> createWatched(EnemyType kind) {
    // Kinds without a case of their own fall to the default and are watched as a plain Enemy.
    const auto allocate = [kind]() -> Ref<Enemy> {
        switch (kind) {
        case EnemyType::DemonFace: return std::make_shared<Watched<DemonFace>>();
        case EnemyType::Harpy: return std::make_shared<Watched<Harpy>>();
        case EnemyType::Fenrir: return std::make_shared<Watched<Fenrir>>();
        case EnemyType::Necromancer: return std::make_shared<Watched<Necromancer>>();
        case EnemyType::SpiderQueen: return std::make_shared<Watched<SpiderQueen>>();
        case EnemyType::GiantDemon: return std::make_shared<Watched<GiantDemon>>();
        default: return std::make_shared<Watched<Enemy>>();
        }
    };
    const Ref<Enemy> enemy = allocate();
    enemy->type = kind;
    enemy->showHpBar = isBossKind(kind);
    if (!enemy->init())
        return nullptr;
    // The switch above copies the factory's choice by hand. The first time a kind appears in the
    // process, a real enemy is made and its class compared, so a new subclass left out of the
    // switch fails here.
    static std::set<EnemyType> compared;
    if (compared.insert(kind).second) {
        const Ref<Enemy> original = Enemy::create(kind, 0, 0, isBossKind(kind));
        EXPECT_TRUE(original && typeid(*original) == blowsTo(enemy.get()).kind()) << "a new class of enemy";
    }
    return enemy;
}

// What Player::createWithType() makes, watched.
Ref<Player> createWatched(PlayerType type) {
    Ref<Player> hero;
    switch (type) {
    case PlayerType::Swordman: hero = std::make_shared<Watched<Swordman>>(); break;
    case PlayerType::Mage: hero = std::make_shared<Watched<Mage>>(); break;
    case PlayerType::Archer: hero = std::make_shared<Watched<Archer>>(); break;
    default: hero = std::make_shared<Watched<Player>>(type);
    }
    if (!hero->init())
        return nullptr;
    static std::set<PlayerType> compared;
    if (compared.insert(type).second) {
        const Ref<Player> original = Player::createWithType(type);
        EXPECT_TRUE(original && typeid(*original) == blowsTo(hero.get()).kind()) << "a new class of hero";
    }
    return hero;
}

// Brings one hero, one enemy and perhaps an ally together. meet() must come first in each round,
// because it replaces the fighters; fightUntil() then runs time, the watched classes collect
// blows, and enemyAttacksLanded() or lands() reads them. The parameter is an index that each
// suite, through the aliases below, reads as a type of its own: enemy, hero or ally.
class Cast : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        launch();
        stages().reset();
        g_canDynamicBorn = true;
        world = runtime().scene()->add(make<Node>());
        world->listen(events::kPlayerFrozen, [this](void*) { isHeroHeld = true; });
        world->listen(events::kPlayerUnfrozen, [this](void*) { isHeroHeld = false; });
    }

    void TearDown() override { EXPECT_THAT(missingAssets(), ::testing::IsEmpty()); }

    // A fresh hero, and to its right a fresh enemy that has finished arriving. Both note the blows they take.
    bool meet(PlayerType heroType, EnemyType kind, float distance, bool defends = false) {
        // Removes the last round's fighters before new ones are made. hero and enemy keep their
        // old addresses until they are replaced below, so after a false result they must not be
        // used.
        world->removeAllChildren();
        runtime().endFrame();
        ally = nullptr;
        animationsOfAttack.clear();
        isHeroHeld = false;
        const Ref<Player> newHero = createWatched(heroType);
        const Ref<Enemy> newEnemy = createWatched(kind);
        if (!newHero || !newEnemy)
            return false;
        hero = world->add(newHero);
        hero->hp = hero->maxHp = kEndlessHp;
        hero->setX(kHeroX);
        enemy = world->add(make<Node>())->add(newEnemy);
        enemy->spawnSide = SpawnSide::Keep;
        enemy->isAiEnabled = false;
        // Otherwise a block or a counter could hide whether a move reaches.
        if (!defends)
            enemy->blockRate = enemy->counterAttackRate = 0;
        enemy->mainTarget = hero;
        enemy->targets = {hero};
        hero->update(0);
        enemy->update(0);
        // Runs the arrival animation alone, for up to 20 seconds, until the enemy is idle; no
        // fight time passes for the hero.
        for (int second = 0; second < 20 && playing(*enemy) != "idle"; ++second)
            enemy->skeleton->update(1);
        // Placed after the arrival, so that nothing in it shifts the chosen distance. A negative
        // distance puts the enemy on the left: -110 gives 690.
        enemy->setX(kHeroX + distance);
        enemy->faceTo(hero);
        return true;
    }

    // Steps until the condition holds; false when the time runs out first.
    bool fightUntil(float seconds, const std::function<bool()>& condition) {
        // The condition is tested after each step, so at least one step is played even if it
        // already holds. With a condition that stays false this simply lets the time pass.
        for (float time = 0; time < seconds; time += Session::kStep) {
            runtime().step(Session::kStep);
            enemy->update(Session::kStep);
            for (Character* fighter : std::initializer_list<Character*>{hero, ally})
                if (fighter) {
                    fighter->update(Session::kStep);
                    // Both directions are tested within one step. The enemy's attack is noted
                    // before its hit is tested, so a blow that lands now already has its animation
                    // on record.
                    fighter->checkTargetHit(enemy);
                    noteEnemyAttack();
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

    // A shot, a spell or a web may strike after the animation that loosed it, and an attack may take several
    // animations, so a blow is put down to every animation that its attack has played.
    void noteEnemyAttack() {
        if (enemy->currentAttack != Character::kNoAttack && isAttack(playing(*enemy)))
            animationsOfAttack[enemy->currentAttack].insert(playing(*enemy));
    }

    // The animations of the enemy's attacks that have cost the hero hit points.
    std::set<std::string> enemyAttacksLanded() const {
        std::set<std::string> landed;
        for (const Blow& blow : blowsTo(hero).blows)
            if (blow.attacker == enemy && animationsOfAttack.contains(blow.attackId))
                landed.insert(animationsOfAttack.at(blow.attackId).begin(), animationsOfAttack.at(blow.attackId).end());
        return landed;
    }

    // Whether these presses, a moment apart, make one of those attacks of the hero's cost a standing enemy hit
    // points from some distance ahead, or behind.
    bool lands(PlayerType heroType, EnemyType kind, const std::vector<MessageType>& presses,
               const std::set<PlayerAttackType>& attacks, bool isBehind = false) {
        std::set<int> ids;
        for (const PlayerAttackType attack : attacks)
            ids.insert(static_cast<int>(attack));
        // Stops at the first distance that works; the move need not land from the others.
        return std::ranges::any_of(kDistances, [&](float distance) {
            if (!meet(heroType, kind, isBehind ? -distance : distance))
                return false;
            enemy->hp = enemy->maxHp = kEndlessHp;
            const auto landed = [&] { return blowsTo(enemy).isHitBy(hero, ids); };
            for (const MessageType press : presses) {
                // The gap comes before each press, the first included, and ends early once a blow
                // has landed.
                fightUntil(kPressGap, landed);
                MessageDispatcher::getInstance()->discharge(hero, press);
            }
            // First the move is played out, for at most 8 seconds, then a shot still in flight
            // gets another 1.5. Blows stay in the log, so the last call also succeeds when the hit
            // came earlier.
            fightUntil(8, [&] { return landed() || hero->isIn<PlayerIdle>(); });
            return fightUntil(1.5f, landed);
        });
    }

    static const std::string& playing(const Character& character) { return character.skeleton->animation(); }

    static bool isAttack(const std::string& animation) {
        // Names that begin with "attacked" share the prefix but are not attacks.
        return animation.starts_with("attack") && !animation.starts_with("attacked");
    }

    static void expectBoxClosesAfterEveryAnimation(Skeleton& skeleton) {
        for (const SkeletonData::Animation& animation : skeleton.data().animations) {
            // Plays once and runs a second past the end. A slot without a box is given a width of
            // 1, so it fails just as one left open does.
            skeleton.play(animation.name, false);
            skeleton.update(animation.duration + 1);
            EXPECT_EQ(skeleton.findSlot("attack_box")->box().value_or(Rect{0, 0, 1, 1}).width, 0) << animation.name;
        }
    }

    static constexpr float kPressGap = 0.15f; // within a blow, so that a combo goes on

    Node* world = nullptr;
    Player* hero = nullptr;
    Enemy* enemy = nullptr;
    Ally* ally = nullptr;
    std::map<int, std::set<std::string>> animationsOfAttack; // by the enemy's attack id
    bool isHeroHeld = false;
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
    // Distance, mana and hit points repeat every 7, 2 and 3 rounds, so 42 rounds cover each
    // combination once and 126 cover it three times.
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
        std::set<std::string> parts; // a leap's take-off and its landing, say
        // The name goes into parts before it is tested, so the first animation without the
        // attack's prefix is included; an idle there does no harm, as only attacks can be in
        // landed.
        fightUntil(8, [&] { return !parts.insert(playing(*enemy)).first->starts_with(attack); });
        fightUntil(8, [&] { return !isHeroHeld; }); // a web strikes as it lets go
        ++tallies[attack].made;
        const std::set<std::string> landed = enemyAttacksLanded();
        tallies[attack].landed += std::ranges::any_of(parts, [&](const auto& part) { return landed.contains(part); });
    }

    EXPECT_FALSE(tallies.empty());
    for (const auto& [attack, tally] : tallies) {
        const bool isSummons = kind == EnemyType::Lich && attack == "attack";
        // At least three attacks in four must land: 15 of 20 pass, 14 do not. The Lich's plain
        // attack is exempt.
        EXPECT_TRUE(isSummons || tally.landed * 4 >= tally.made * 3)
            << enemy->getSkeletonName() << ": " << attack << " landed " << tally.landed << " of " << tally.made;
    }
    // Holds both ways for ordinary enemies: an attack that is drawn must have been chosen, and one
    // that is missing must not have been.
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
        unproven.erase("attack_far1"); // the leap's take-off, before its attack begins

    for (int round = 0; round < 380 && !unproven.empty(); ++round) {
        ASSERT_TRUE(meet(PlayerType::Swordman, kind, kDistances[round % kDistances.size()], true));
        enemy->isAiEnabled = true;
        enemy->mana = round % 2 == 0 ? 0 : 20;
        enemy->maxHp = kEndlessHp;
        // Steps through 50,001, 100,001 and so on up to 950,001, changing every second round, so
        // the first point of damage reaches a multiple of 5%. The 19 values take 38 rounds, and
        // 380 rounds go through them ten times.
        enemy->hp = kEndlessHp / 20 * (1 + round / 2 % 19) + 1; // the first blow crosses one of a boss's thresholds
        for (int beat = 0; beat < 40; ++beat) {
            // Varies how hard the hero presses: of every 20 beats he strikes in none when round %
            // 5 is 0, in 4 when it is 1 and in 16 when it is 4.
            if (beat % 20 < round % 5 * 4)
                MessageDispatcher::getInstance()->discharge(hero, MessageType::Attack);
            fightUntil(0.3f, [] { return false; });
        }
        for (const std::string& attack : enemyAttacksLanded())
            unproven.erase(attack);
    }
    EXPECT_THAT(unproven, ::testing::IsEmpty()) << enemy->getSkeletonName();
}

TEST_P(EveryEnemy, CanBeHurtByEveryHeroWithoutSkills) {
    using enum PlayerAttackType;
    const auto kind = static_cast<EnemyType>(GetParam());
    for (int index = 0; index < kPlayerTypeCount; ++index) {
        const auto type = static_cast<PlayerType>(index);
        EXPECT_TRUE(lands(type, kind, {MessageType::Attack}, {Attack1}) ||
                    lands(type, kind, {MessageType::Jump, MessageType::Attack}, {JumpAttack1, JumpAttack2}))
            << "hero " << index;
    }
    ASSERT_TRUE(meet(PlayerType::Swordman, kind, 0));
    // A separate skeleton of the same figure, so the check does not play over the fighter's own.
    const Ref<Skeleton> figure = SkeletonManager::getInstance()->newSkeleton(enemy->getSkeletonName(), 0);
    expectBoxClosesAfterEveryAnimation(*figure);
}

// Each blow of the combo and every other move, on an ordinary enemy unless said. Blows on the ground reach a short
// enemy, and in the air a flier.
TEST_P(EveryHeroFigure, LandsEachOfItsMoves) {
    using M = MessageType;
    using A = PlayerAttackType;
    const auto type = static_cast<PlayerType>(GetParam());
    struct Move {
        const char* name;
        std::vector<M> presses;
        std::set<A> attacks;
        EnemyType target = EnemyType::SkeletonMelee;
    };
    // Only the last move counts: the third blow takes three presses but is proven by Attack3
    // alone. Charge, sent five times 0.15 seconds apart, goes on for about 0.75 seconds before the
    // release.
    const std::vector<Move> moves{
        {"blow 1", {M::Attack}, {A::Attack1}},
        {"blow 2", {M::Attack, M::Attack}, {A::Attack2}},
        {"blow 3", {M::Attack, M::Attack, M::Attack}, {A::Attack3}},
        {"blow 4", {M::Attack, M::Attack, M::Attack, M::Attack}, {A::Attack4}},
        {"blow 5", {M::Attack, M::Attack, M::Attack, M::Attack, M::Attack}, {A::Attack5}},
        {"charge", {M::Charge, M::Charge, M::Charge, M::Charge, M::Charge, M::AttackRelease}, {A::ChargeAttack}},
        {"dash", {M::Dash}, {A::DashAttack}},
        {"skill 1", {M::Skill1}, {A::Skill1}},
        {"skill 2", {M::Skill2}, {A::Skill2}},
        {"skill 3", {M::Skill3}, {A::Skill3}},
        {"skill 4", {M::Skill4}, {A::Skill4}},
        {"special", {M::Special}, {A::Special}},
        {"a blow on a short enemy", {M::Attack}, {A::Attack1}, kShortEnemy},
        {"jump attack on a flier", {M::Jump, M::Attack, M::Attack}, {A::JumpAttack1, A::JumpAttack2}, kFlier}};
    for (const Move& move : moves) {
        const bool isBehind = type == PlayerType::Archer && move.attacks.contains(A::Attack2); // she turns and shoots
        EXPECT_TRUE(lands(type, move.target, move.presses, move.attacks, isBehind)) << move.name;
    }
    // Checks the two constants that the table relies on: the flier must fly and the short enemy
    // must not.
    for (const EnemyType kind : {kShortEnemy, kFlier}) {
        ASSERT_TRUE(meet(type, kind, 0));
        EXPECT_EQ(enemy->isFlier, kind == kFlier) << enemy->getSkeletonName();
    }
    const Ref<Skeleton> figure = SkeletonManager::getInstance()->newSkeleton(hero->getSkeletonName(), 0);
    expectBoxClosesAfterEveryAnimation(*figure);
}

TEST_P(EveryAlly, HurtsWhatItIsMeantToFight) {
    const auto type = static_cast<AllyType>(GetParam());
    // The ally under test is made the selected one, at level 1, before it is created.
    save().setInt(SaveKey::SelectedAlly, GetParam());
    save().setIntAt(SaveKey::AllyLevels, GetParam(), 1);
    for (const EnemyType kind : {EnemyType::SkeletonMelee, kShortEnemy, kFlier}) {
        ASSERT_TRUE(meet(PlayerType::Swordman, kind, 150));
        if (enemy->isFlier && type == AllyType::Tanker)
            continue;
        const Ref<Ally> companion = Ally::createWithType(type);
        ASSERT_TRUE(companion);
        // Set after meet(), which clears it; from here on fightUntil() updates the ally too.
        ally = world->add(companion);
        ally->leader = hero;
        ally->setX(kHeroX - 200);
        // The hero gets no presses, so the ally has to do the damage, and one blow is enough.
        EXPECT_TRUE(fightUntil(20, [&] {
            return std::ranges::any_of(blowsTo(enemy).blows, [&](const Blow& blow) { return blow.attacker == ally; });
        })) << enemy->getSkeletonName();
    }
}

INSTANTIATE_TEST_SUITE_P(Cast, EveryEnemy, ::testing::Range(0, kEnemyTypeCount));
INSTANTIATE_TEST_SUITE_P(Cast, EveryHeroFigure, ::testing::Range(0, kPlayerTypeCount));
INSTANTIATE_TEST_SUITE_P(Cast, EveryAlly, ::testing::Range(0, kAllyTypeCount));

} // namespace
