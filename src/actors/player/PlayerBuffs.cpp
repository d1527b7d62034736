/*
 * Applies timed buffs and percentage changes to the hero's stats. setBuff() starts or renews a
 * buff, drives its ticks and plans its removal, which takes back exactly what startBuff() recorded
 * in the Buff. A set icon marks a buff as active.
 */
#include "actors/player/Player.h"

#include "actors/player/PlayerStates.h"
#include "data/Commons.h"

#include <utility>

using namespace engine;

namespace {

// In the order of PlayerBuff, whose value is the index.
constexpr std::array kBuffIcons{"buff-protect.png", "buff-slow.png", "buff-burn.png"};
constexpr float kBuffSeconds = 5;
constexpr int kTicks = 5;
constexpr float kProtectDefShare = 0.5f, kProtectHealPercent = 2, kBurnPercent = 3;
constexpr int kSlowdown = 200;

bool isValidPercent(float percent) {
    return percent > 0 && percent <= 100;
}

float percentOf(float percent, int value) {
    return percent / 100 * static_cast<float>(value);
}

} // namespace

void Player::setBuff(PlayerBuff kind, std::function<void()> onEnded) {
    const auto index = static_cast<size_t>(kind);
    Buff& buff = buffs.at(index);
    // A renewal skips this, so def and spd change once however often the buff is applied. The
    // timers below are set again under the same keys.
    if (!buff.icon)
        startBuff(kind, buff);
    // A renewal without a callback keeps the earlier one; a new callback replaces it.
    if (onEnded)
        buff.onEnded = std::move(onEnded);

    const std::string tickKey = "buffEffect_" + std::to_string(index);
    if (kind == PlayerBuff::Protect)
        repeat(tickKey, 0, 1, kTicks, [this] { increaseHpPercent(kProtectHealPercent, true); });
    if (kind == PlayerBuff::Burn)
        repeat(tickKey, 1, 1, kTicks, [this] { decreaseHpPercent(kBurnPercent, true); });

    after("removeBuff_" + std::to_string(index), kBuffSeconds, [this, &buff, tickKey] {
        // The slot is emptied before the callback runs, so a callback that applies the same buff
        // again finds it free.
        const Buff ended = std::exchange(buff, {});
        def = std::max(0, def - ended.defChange);
        spd -= ended.spdChange;
        cancel(tickKey);
        ended.icon->removeFromParent();
        if (ended.onEnded)
            ended.onEnded();
    });
}

// The changes are stored as applied, with fractions cut: a baseDef of 31 gives 15. Slow takes 350
// down to 150 but leaves a speed below 200 alone, so it cannot turn negative.
void Player::startBuff(PlayerBuff kind, Buff& buff) {
    buff.icon = addBuffIcon(kBuffIcons.at(static_cast<size_t>(kind)), IconTurn::Never);
    buff.icon->setTag(static_cast<int>(kind));
    if (kind == PlayerBuff::Protect)
        buff.defChange = static_cast<int>(static_cast<float>(baseDef) * kProtectDefShare);
    if (kind == PlayerBuff::Slow && spd >= kSlowdown)
        buff.spdChange = -kSlowdown;
    def += buff.defChange;
    spd += buff.spdChange;
}

// The cap holds the hero at maxHp: with 495 of 500, 2 percent is 10 but only 5 are added. The
// number shows the 10.
void Player::increaseHpPercent(float percent, bool showNumber) {
    if (!isValidPercent(percent))
        return;
    const int amount = Commons::rounded(percentOf(percent, maxHp));
    hp = std::min(maxHp, hp + amount);
    if (showNumber)
        showHpNumber(std::to_string(amount), kGreen);
}

void Player::decreaseHpPercent(float percent, bool showNumber) {
    if (!isValidPercent(percent))
        return;
    const int amount = Commons::rounded(percentOf(percent, maxHp));
    hp = std::max(0, hp - amount);
    if (showNumber)
        showHpNumber(std::to_string(amount), kRed);
    // This loss does not pass through onAttacked(), so death has to be started here. A hero
    // already dying is not sent into PlayerDie again.
    if (hp < 1 && !isIn<PlayerDie>()) {
        clearAttack();
        changeState<PlayerDie>();
    }
}

// Shares are taken from the base value and so do not compound: 25 percent twice on a base of 200
// gives 300, not 312.
void Player::increaseAtkPercent(float percent) {
    if (isValidPercent(percent))
        atk += static_cast<int>(percentOf(percent, baseAtk));
}

void Player::increaseDefPercent(float percent) {
    if (isValidPercent(percent))
        def += static_cast<int>(percentOf(percent, baseDef));
}
