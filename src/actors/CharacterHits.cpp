/*
 * Handles both sides of a hit. The attacker numbers each opening of its attack box and sends that
 * attack and hit number to targets in range; a target that is hurt records the pair, loses hit
 * points and flashes red. When a hit ends, the attacker emits an event that every character
 * listens to, and the record is dropped. The records let a target tell a new hit from one it has
 * already taken.
 */
#include "actors/Character.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "services/MessageDispatcher.h"
#include "services/SoundUtils.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kLowestRoll = 0.95f, kRollSpread = 0.1f;
constexpr float kDefenceWeight = 0.01f;
constexpr float kFlashSeconds = 0.3f;

auto findRecord(auto& attackers, const Character* attacker) {
    return std::ranges::find_if(attackers, [&](const auto& record) { return record.attacker.get() == attacker; });
}

} // namespace

void Character::setCurrentAttack(int id, bool notify) {
    // Ids below kNoAttack are ignored, while kNoAttack itself is accepted and ends the current
    // attack.
    if (id < kNoAttack)
        return;
    // Must run before the fields change, since it announces the old attack and hit.
    if (notify)
        announceHitEnded(currentAttack, currentHit);
    currentAttack = id;
    currentHit = 0;
    // An emptied box makes the next refresh see an opening, which starts the count at hit 1.
    attackBox = {};
}

void Character::beginAttackState(const std::string& sound) {
    attackSoundId = sound.empty() ? SoundUtils::kNoSound : SoundUtils::playSound(sound);
    stateTime = 0;
}

void Character::clearAttack() {
    // The id is reset as the sound is stopped, so a second call does nothing.
    if (attackSoundId != SoundUtils::kNoSound)
        SoundUtils::stopSound(std::exchange(attackSoundId, SoundUtils::kNoSound));
}

void Character::beginNextHit() {
    // Ends the previous hit before counting on, so hit 2 lands on a target that took hit 1. At the
    // first opening this announces hit 0, which attacked() does not record.
    announceHitEnded(currentAttack, currentHit);
    ++currentHit;
}

void Character::checkTargetHit(Character* target) {
    if (isHitUnderWay() && getAttackRange().intersects(target->getBodyBox()))
        sendHit(target, currentAttack, currentHit);
}

void Character::sendHit(Character* target, int attackId, int hitIndex) {
    // The payload is a local variable, so a receiver may use the pointer only during the call.
    HitData hit{this, attackId, hitIndex};
    MessageDispatcher::getInstance()->discharge(target, MessageType::Hit, &hit);
}

void Character::announceHitEnded(int attackId, int hitIndex) {
    HitData hit{this, attackId, hitIndex};
    runtime().emit(events::kAttackHitRemoved, &hit);
}

void Character::listenForEndedHits() {
    listen(events::kAttackHitRemoved, [this](void* payload) {
        const HitData& hit = *static_cast<const HitData*>(payload);
        removeAttacker(hit.attacker, hit.attackId, hit.hitIndex);
    });
    listen(events::kAttackerRemoved, [this](void* payload) { removeAttacker(static_cast<const Character*>(payload)); });
}

void Character::attacked(Character* attacker, int attackId, int hitIndex, float factor) {
    // Nothing is recorded or lost for such a hit, so suffer() returns equal shares and no
    // threshold counts as crossed.
    if (!attacker || attackId < 0 || hitIndex < 1)
        return;
    addAttacker(attacker, attackId, hitIndex);
    // Takes a twin back to the hit it copies: 100001 becomes 1.
    const auto damage = static_cast<float>(attacker->getDamage(attackId, hitIndex % kTwinHitStride));
    const float roll = kLowestRoll + kRollSpread * random::unit();
    // Each 100 points of defence add one to the divisor. Damage 100 against defence 50, with a
    // roll and factor of 1, gives 100 / 1.5, cut to 66.
    const auto loss = static_cast<int>(roll * damage / (static_cast<float>(def) * kDefenceWeight + 1) * factor);
    hp = std::max(0, hp - loss);

    // The timer runs on the skeleton, which plays on when a fallen fighter's own node is paused, so that a body
    // shows its own colours again.
    skeleton->setColor(kRed);
    skeleton->after("resetColor", kFlashSeconds, [body = skeleton] { body->setColor(kWhite); });
}

HpDrop Character::suffer(const HitData& hit, float factor) {
    const float before = getHpPercent();
    attacked(hit.attacker, hit.attackId, hit.hitIndex, factor);
    return {before, getHpPercent()};
}

float Character::getHpPercent() const {
    // Testing hp first also gives 0 before the stats are loaded, when dividing would be 0 / 0.
    return hp < 1 ? 0 : static_cast<float>(hp) / static_cast<float>(maxHp);
}

void Character::addAttacker(Character* attacker, int attackId, int hitIndex) {
    // Attackers that no longer exist are cleared out here, before the search.
    std::erase_if(attackers, [](const Attacker& record) { return !record.attacker; });
    auto record = findRecord(attackers, attacker);
    // New attackers go to the end, which getCurrentAttacker() relies on by searching backwards.
    // One that is already recorded keeps its place.
    if (record == attackers.end())
        record = attackers.insert(record, {attacker});
    record->hits.emplace(attackId, hitIndex);
}

bool Character::isNewAttacker(const Character* attacker, int attackId, int hitIndex) const {
    const auto record = findRecord(attackers, attacker);
    return record == attackers.end() || !record->hits.contains({attackId, hitIndex});
}

void Character::removeAttacker(const Character* attacker, int attackId, int hitIndex) {
    const auto record = findRecord(attackers, attacker);
    // A record goes with its last hit, so an attacker without a live hit is not taken for the
    // current one.
    if (record != attackers.end() && record->hits.erase({attackId, hitIndex}) && record->hits.empty())
        attackers.erase(record);
}

void Character::removeAttacker(const Character* attacker) {
    std::erase_if(attackers,
                  [&](const Attacker& record) { return !record.attacker || record.attacker.get() == attacker; });
}

Character* Character::getCurrentAttacker() const {
    for (auto record = attackers.rbegin(); record != attackers.rend(); ++record)
        if (record->attacker)
            return record->attacker.get();
    return nullptr;
}
