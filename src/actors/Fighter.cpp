/*
 * Turns a fighter's config into a table of attacks and answers questions about the current attack
 * from it. Loading numbers the attacks by their row, and the damage, flag and movement queries
 * look that number up, so an attack without an entry deals plain atk, has no flags and makes no
 * move. Alongside, update lets a mark trail behind the hit points, and isFalling measures the gap
 * between the two.
 */
#include "actors/Fighter.h"

#include "services/Utils.h"

using namespace engine;

namespace {

constexpr float kStaggerShare = 0.1f, kStaggerSeconds = 2;

Fighter::Attack readAttack(const ValueDict& map, const std::string& fighter) {
    Fighter::Attack attack{
        .moveWindow = {Utils::getFloat(map, "startMove"), Utils::getFloat(map, "endMove", TimeWindow{}.end)},
        .move = Utils::getFloat(map, "move"),
        .startVibrate = Utils::getFloat(map, "startVibrate", -1),
        .startShake = Utils::getFloat(map, "startShake", -1),
        .shake = {Utils::getFloat(map, "shakeDuration", 0.5f), Utils::getInt(map, "shakeRange", 10)},
        .manaCharge = Utils::getInt(map, "manaCharge"),
        .isBlockable = Utils::getBool(map, "isBlockable"),
        .isSpecial = Utils::getBool(map, "isSpecial"),
        .isHurt = Utils::getBool(map, "isHurt"),
    };
    const Fighter::AttackHit usual{Utils::getInt(map, "damage"), Utils::getBool(map, "isFall")};
    // Shared values fill hits 1 to numHits first, then the rows under "hits" override them by id.
    // Damage 50 with numHits 2 and a row of id 2, damage 80, gives 50 and 80; a row without isFall
    // keeps the shared one.
    for (int index = 1; index <= Utils::getInt(map, "numHits", 1); ++index)
        attack.hits[index] = usual;
    for (const Value& value : Utils::getValue(map, "hits").list()) {
        const ValueDict& hit = value.dict();
        attack.hits[required(hit, "id", fighter).toInt()] = {Utils::getInt(hit, "damage", usual.damage),
                                                             Utils::getBool(hit, "isFall", usual.isFall)};
    }
    attack.hits.try_emplace(1, usual); // every unlisted hit falls back on the first
    return attack;
}

} // namespace

void Fighter::loadStats(const Config& config) {
    Character::loadStats(config);
    // Losses are measured from full hit points until the mark first moves.
    hpMark = maxHp;
}

bool Fighter::loadConfigFile(const std::string& file) {
    const ValueDict map = readDict(file);
    if (!map.empty())
        loadConfigs(map);
    return !map.empty();
}

const Value& Fighter::requiredKey(const ValueDict& map, std::string_view key) const {
    return required(map, key, getSkeletonName() + ".plist");
}

void Fighter::loadConfigs(const ValueDict& map) {
    Character::loadConfigs(map);
    int attackId = 0;
    for (const Value& row : requiredKey(map, "attacks").list()) {
        // A row without damage gets no entry but still uses up its number, so the rows after it
        // keep the ids that callers know them by.
        if (Utils::getInt(row.dict(), "damage") != 0)
            attacks[attackId] = readAttack(row.dict(), getSkeletonName());
        ++attackId;
    }
}

void Fighter::update(float dt) {
    Character::update(dt);
    if (hp == hpMark)
        return;
    // The time runs only while hp differs from the mark, and a further blow does not restart it.
    // Once it is up the mark jumps to hp, which closes the gap and ends isFalling.
    if (hpMarkTime >= kStaggerSeconds) {
        hpMark = hp;
        hpMarkTime = 0;
    } else {
        hpMarkTime += dt;
    }
}

bool Fighter::isFalling() const {
    // With 200 hit points at most, a mark of 200 and hp at 180, the gap of 20 just reaches the
    // tenth.
    return static_cast<float>(maxHp) * kStaggerShare <= static_cast<float>(hpMark - hp);
}

void Fighter::advanceAttack(float dt) {
    stateTime += dt;
    // The clock above runs for any attack; only the move needs an entry.
    if (const Attack* attack = getCurAttack())
        moveDuring(attack->moveWindow, attack->move, dt);
}

int Fighter::getDamage(int attackId, int hitIndex) const {
    const Attack* attack = findAttack(attackId);
    if (!attack)
        return atk;
    // readAttack puts hit 1 in every entry, so at() finds it. The result is rounded down: 150
    // percent of an atk of 15 is 22.
    const int percent = attack->hits.at(attack->hits.contains(hitIndex) ? hitIndex : 1).damage;
    return static_cast<int>(static_cast<float>(percent) / 100 * static_cast<float>(atk));
}

bool Fighter::isFallAttacking() const {
    const Attack* attack = getCurAttack();
    // Unlike the damage, an unlisted hit does not fall back on hit 1 here: it knocks nobody down.
    return attack && attack->hits.contains(currentHit) && attack->hits.at(currentHit).isFall;
}

const Fighter::Attack* Fighter::findAttack(int attackId) const {
    const auto found = attacks.find(attackId);
    return found == attacks.end() ? nullptr : &found->second;
}

bool Fighter::hasFlag(bool Attack::*flag) const {
    const Attack* attack = getCurAttack();
    return attack && attack->*flag;
}
