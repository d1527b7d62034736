#pragma once

#include "actors/Character.h"
#include "actors/enemy/BloodSplash.h"
#include "actors/enemy/EnemyType.h"

#include <unordered_map>

enum class EnemyAttackType { None = -1, AttackNear, AttackNear1, AttackFar, AttackCharge, AttackCounter };

// A kind's sounds are its alias followed by 01 to 11, in this order.
enum class EnemySfx {
    Appear,
    Die,
    Fall,
    Block,
    Attacked,
    Attacked1,
    Attack,
    Attack1,
    AttackRange,
    AttackCharge,
    AttackCounter
};

// Where an enemy is put on its first active frame.
enum class SpawnSide { Keep = -1, Random, RightEdge, LeftEdge, RightOfTarget, LeftOfTarget };

// Whether enemies may make further enemies at the moment. The battle loop keeps it up to date.
extern bool g_canDynamicBorn;

// Everyone on the other side. Enemies live in a node of their own within the world; what they cast goes into the world,
// and their blood splashes into the world's child named kHitLayer. Where the world has none, an enemy wears its own.
class Enemy : public Character {
public:
    static constexpr const char* kHitLayer = "layerHits";

    enum class Distance { TooNear, Near, Medium, Far, None };

    struct AttackParam {
        int move = 0, back = 0; // speeds
        TimeWindow moveWindow, backWindow;
        int fallId = 0; // the hit that knocks down
        int manaCharge = 0;
        float atkFactor = 1, fallAtkFactor = 1;
        bool isSpecial = false; // the enemy cannot be hit meanwhile
    };

    // Hidden until its first active frame. Null when the kind lacks a figure, a record or stats.
    static engine::Ref<Enemy> create(EnemyType type, int skeletonIndex, int level, bool showHpBar);

    std::string getSkeletonName() const override;
    int getSkeletonIndex() const override { return skeletonIndex; }
    void update(float dt) override;

    int getDamage(int attackId, int hitIndex) const override;
    bool isFallAttacking() const override;
    bool isSpecialAttacking() const override { return attackParam(currentAttack).isSpecial; }
    void attacked(Character* attacker, int attackId, int hitIndex, float factor) override;
    void clearAttack() override;
    virtual void setCurrentAttack(EnemyAttackType kind);
    // Advances stateTime and makes the attack's moves forward and back.
    void advanceAttack(float dt);
    int getManaCharge() const { return attackParam(currentAttack).manaCharge; }
    // Kills it outright.
    void die();

    // Of the first target that lies in one of the distance boxes, which becomes currentTarget.
    Distance getTargetDistance();
    void removeTarget(const BaseGameObject* object);
    void faceMainTarget() { faceTo(mainTarget.get()); }
    // Walks on, or turns round at the edge of the fight area.
    void move(float dt);
    // Backs off; false at the edge.
    bool back(float dt);
    // Advances stateTime and slides back during the kind's fall window.
    void slideInFall(float dt);
    // Adds an enemy with the same targets beside this one, that far ahead. Null when it cannot be made.
    Enemy* summon(EnemyType kind, int summonLevel, float distance);

    bool isKind(std::same_as<EnemyType> auto... kinds) const { return ((type == kinds) || ...); }
    bool canBeAttacked() const { return isKind(EnemyType::Value2, EnemyType::Bee, EnemyType::Lich); } // it flinches
    bool canRoar() const { return isKind(EnemyType::Berserk, EnemyType::Beetle, EnemyType::SkeletonHorse); }
    std::string getSfx(EnemySfx sound) const; // empty for a kind without sounds
    void playSfx(EnemySfx sound) const;

    // Set by whoever spawns it.
    SpawnSide spawnSide = SpawnSide::Random;
    float appearDelay = 0;
    engine::Weak<BaseGameObject> mainTarget;
    std::vector<engine::Weak<BaseGameObject>> targets;
    bool isAiEnabled = true, isSpawnedByEnemy = false;

    // From create() and the tables.
    EnemyType type{};
    int level = 0, exp = 0, gold = 0;
    bool showHpBar = false, isBig = false, isFlier = false;
    int blockRate = 0, counterAttackRate = 0;
    float idleBeforeAttack = 0;

    // Kept by the states.
    engine::Weak<BaseGameObject> currentTarget;
    int pendingAttack = kNoAttack; // decided on, not yet started
    int mana = 0, extraSpd = 0;
    float damageMul = 1;
    bool isTransformed = false;

protected:
    bool initialize() override;
    void loadStats(const Config& config) override;
    void loadConfigs(const engine::ValueDict& map) override;
    virtual State<Character>* getFirstState() const;
    // A kind keeps the first record read for it.
    void getAttackParam(int kind, const engine::ValueDict& map, std::string_view key);
    engine::Node* world() const { return parent() ? parent()->parent() : nullptr; }

    std::unordered_map<int, AttackParam> attackParams;

private:
    const AttackParam& attackParam(int kind) const; // the defaults for a kind without a record
    Distance distanceOf(engine::Vec2 point) const;
    bool stepTo(float newX);
    void comeOut();
    void place(bool canAppearAnywhere);

    int skeletonIndex = 0;
    float appearTime = 0;
    std::string sfxAlias;
    engine::Rect tooNearBox, nearBox, mediumBox, farBox;
    HealthBar* hpBar = nullptr;
    engine::Ref<BloodSplash> unplacedSplash; // made with the enemy, so that its files are read before the fight
    engine::Weak<BloodSplash> bloodSplash;   // once placed, at the first hit
};
