/*
 * Builds an enemy of a given kind from its record in the enemy list and its row of stats.
 * Enemy::create picks the class, fills in the fields that loading depends on and calls init;
 * initialize loads the stats, then the record, and sets up mana and the speed listener after them.
 * Health and attack grow with level, difficulty and the newest stage in turn, and the rewards come
 * from the point value that results. A missing record or stats row ends in a null result.
 */
#include "actors/enemy/Enemy.h"

#include "actors/bosses/fenrir/Fenrir.h"
#include "actors/bosses/giant-demon/GiantDemon.h"
#include "actors/bosses/harpy/Harpy.h"
#include "actors/bosses/necromancer/Necromancer.h"
#include "actors/bosses/spider-queen/SpiderQueen.h"
#include "actors/enemy/DemonFace.h"
#include "app/DifficultyManager.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "services/Utils.h"

#include <cmath>

using namespace engine;

namespace {

// By EnemyAttackType.
constexpr std::array kAttackKeys{"attackNear", "attackNear1", "attackFar", "attackCharge", "attackCounter"};

struct RewardCurve {
    float exponent, factor;

    // Adding 0.5 before the cast rounds to the nearest whole number. A boss worth 16 points gives
    // 16^0.25 * 3000 = 6000 gold.
    int at(int point) const { return static_cast<int>(std::pow<double>(point, exponent) * factor + 0.5); }
};

constexpr RewardCurve kBossExp{0.4f, 200}, kBossGold{0.25f, 3000};

const ValueDict& recordOf(EnemyType type) {
    // Read at first use and kept, so the returned reference outlives the call. An index past the
    // list gives the empty record, which create turns away because it has no name.
    static ValueList enemyConfigs;
    static const ValueDict none;
    if (enemyConfigs.empty())
        enemyConfigs = readList("configs/enemies.plist");
    const auto index = static_cast<size_t>(type);
    return index < enemyConfigs.size() ? enemyConfigs[index].dict() : none;
}

Ref<Enemy> allocate(EnemyType type) {
    switch (type) {
    case EnemyType::DemonFace: return std::make_shared<DemonFace>();
    case EnemyType::Harpy: return std::make_shared<Harpy>();
    case EnemyType::Fenrir: return std::make_shared<Fenrir>();
    case EnemyType::Necromancer: return std::make_shared<Necromancer>();
    case EnemyType::SpiderQueen: return std::make_shared<SpiderQueen>();
    case EnemyType::GiantDemon: return std::make_shared<GiantDemon>();
    default: return std::make_shared<Enemy>();
    }
}

int scaled(int value, float factor) {
    return Commons::rounded(static_cast<float>(value) * factor);
}

// Growth is linear, not compound: 100 with a growth of 0.1 is 130 at level 3.
int levelled(int value, const char* growthKey, int level) {
    return value + Commons::rounded(static_cast<float>(value) * commonsConfig().getFloat(growthKey) *
                                    static_cast<float>(level));
}

} // namespace

Ref<Enemy> Enemy::create(EnemyType type, int skeletonIndex, int level, bool showHpBar) {
    if (!recordOf(type).contains("name"))
        return nullptr;
    const Ref<Enemy> enemy = allocate(type);
    // Loading looks up both tables by type and scales by level, so the fields are set before init.
    enemy->type = type;
    enemy->skeletonIndex = skeletonIndex;
    enemy->level = level;
    enemy->showHpBar = showHpBar;
    return enemy->init() ? enemy : nullptr;
}

std::string Enemy::getSkeletonName() const {
    return Utils::getString(recordOf(type), "name");
}

bool Enemy::initialize() {
    const Config& stats = configRow(ConfigType::EnemyStats, static_cast<int>(type));
    if (stats.numbers.empty())
        return false;
    setVisible(false);
    loadStats(stats);
    loadConfigs(recordOf(type));
    regenerateMana(mana);
    unplacedSplash = make<BloodSplash>(*this);
    // Worked out from the base speed each time, so boosts do not pile up. The cast drops the
    // fraction: a share of 0.2 on a speed of 33 adds 6.
    listen(events::kSpeedChanged, [this](void* share) {
        extraSpd = static_cast<int>(*static_cast<const float*>(share) * static_cast<float>(spd));
    });
    return true;
}

void Enemy::loadStats(const Config& config) {
    Character::loadStats(config);
    idleBeforeAttack = config.getFloat("idleBeforeAttack");
    int point = config.getInt("point"); // its worth in experience and gold
    // Each step rounds and feeds the next: 100 hp with a growth of 0.1 at level 5 is 150, a
    // difficulty factor of 1.5 makes it 225, and a newest-stage multiplier of 1.2 makes it 270.
    if (level >= 1) {
        hp = levelled(hp, "enemyHpMul", level);
        atk = levelled(atk, "enemyAtkMul", level);
        point = levelled(point, "enemyPointMul", level);
    }
    if (stages().diffIndex != 0) {
        const Config& factors = stages().difficultyFactors();
        hp = scaled(hp, factors.getFloat("hp"));
        atk = scaled(atk, factors.getFloat("atk"));
        point = scaled(point, factors.getFloat("point"));
    }
    // The point value is left alone here, so tougher enemies on the newest stage pay no more.
    if (stages().isNewestStage) {
        hp = scaled(hp, DifficultyManager::_singleton->enemyStatMultiplier);
        atk = scaled(atk, DifficultyManager::_singleton->enemyStatMultiplier);
    }
    // Copied after the last scaling, so full health and base attack include it.
    maxHp = hp;
    baseAtk = atk;

    const Config& commons = commonsConfig();
    const RewardCurve commonExp{commons.getFloat("enemyExpParam1"), commons.getFloat("enemyExpParam2")};
    const RewardCurve commonGold{commons.getFloat("enemyGoldParam1"), commons.getFloat("enemyGoldParam2")};
    exp = (isBossKind(type) ? kBossExp : commonExp).at(point);
    gold = (isBossKind(type) ? kBossGold : commonGold).at(point);
}

void Enemy::loadConfigs(const ValueDict& map) {
    Character::loadConfigs(map);
    sfxAlias = Utils::getString(map, "sfxAlias");
    isBig = Utils::getBool(map, "isBig");
    isFlier = Utils::getBool(map, "isFlier");
    blockRate = Utils::getInt(map, "blockRate");
    counterAttackRate = Utils::getInt(map, "counterAttackRate");
    Utils::getRectFromString(tooNearBox, Utils::getString(map, "tooNearBox"));
    Utils::getRectFromString(nearBox, Utils::getString(map, "nearBox"));
    Utils::getRectFromString(mediumBox, Utils::getString(map, "mediumBox"));
    Utils::getRectFromString(farBox, Utils::getString(map, "farBox"));
    for (int kind = 0; const char* key : kAttackKeys)
        getAttackParam(kind++, map, key);
    // Added to the current height, so loading twice would lift the enemy twice.
    setY(y() + static_cast<float>(Utils::getInt(map, "addedPos")));
}

void Enemy::getAttackParam(int kind, const ValueDict& map, std::string_view key) {
    if (!map.contains(key))
        return;
    const ValueDict& record = Utils::getValue(map, key).dict();
    // Also the default for fallAtkFactor: a record with just an atkFactor of 1.5 uses 1.5 for
    // both.
    const float atkFactor = Utils::getFloat(record, "atkFactor", 1);
    const AttackParam param{
        .move = Utils::getInt(record, "move"),
        .back = Utils::getInt(record, "back"),
        .moveWindow = {Utils::getFloat(record, "startMove"), Utils::getFloat(record, "endMove", TimeWindow{}.end)},
        .backWindow = {Utils::getFloat(record, "startBack"), Utils::getFloat(record, "endBack", TimeWindow{}.end)},
        .fallId = Utils::getInt(record, "fallId"),
        .manaCharge = Utils::getInt(record, "manaCharge"),
        .atkFactor = atkFactor,
        .fallAtkFactor = Utils::getFloat(record, "fallAtkFactor", atkFactor),
        .isSpecial = Utils::getBool(record, "isSpecial"),
    };
    // The first entry for an attack stays; a later one of the same kind is dropped.
    attackParams.try_emplace(kind, param);
}
