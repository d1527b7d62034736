/*
 * Turns an item's list of effects into wallet, save and equipment changes, and builds the text
 * that tells the player what was received. `applyEffects` runs the list in order, and each effect
 * appends its own part to `message`. Titles and ownership are worked out on demand from the same
 * list and the save.
 */
#include "meta/shop/ShopItem.h"

#include "data/Commons.h"
#include "data/ConfigManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/Wallet.h"
#include "services/AppUtils.h"
#include "services/Utils.h"

#include <algorithm>
#include <cmath>

// Each chance applies only to what the earlier ones left over. Kind 2 gives class 2 in 50% of
// cases, class 3 in 35 of the remaining 50, and class 4 in the last 15%. Kind 3 gives classes 3,
// 2, 4 and 5 in 50, 25, 15 and 10%.
EquipmentPack EquipmentPack::ofKind(int kind) {
    switch (kind) {
    case 1: return {{{1, 50}, {2, 35, 50}, {3}}};
    case 2: return {{{2, 50}, {3, 35, 50}, {4}}};
    case 3: return {{{3, 50}, {2, 50}, {4, 60}, {5}}};
    case 4:
    case 5: return {{{kind}}, 5};
    default: return {{{kind}}};
    }
}

std::string ShopItem::title() const {
    const int gems = getEffectValue(ShopEffect::AddGem);
    if (tab != ShopItemTab::SpecialOffer || gems == 0)
        return tr(name);
    // Only the bonus is named, not the base amount: 200 gems at 50 percent add "100 gems" to the
    // name.
    return tr(name) + " + " + Wallet::amountText(Currency::Gem, static_cast<int>(std::lround(saleBonus(gems))));
}

bool ShopItem::isOwned() const {
    // A costume sold together with other things does not count here, so owning that costume leaves
    // such a pack on sale until it is bought.
    const bool isCostume = effects.size() == 1 && effects[0].first == ShopEffect::UnlockCostume;
    return bought || (isCostume && save().getIntSet(SaveKey::OwnedCostumes).contains(effects[0].second));
}

bool ShopItem::hasEffect(ShopEffect effect) const {
    return std::ranges::find(effects, effect, &std::pair<ShopEffect, int>::first) != effects.end();
}

int ShopItem::getEffectValue(ShopEffect effect) const {
    const auto found = std::ranges::find(effects, effect, &std::pair<ShopEffect, int>::first);
    return found == effects.end() ? 0 : found->second;
}

void ShopItem::applyEffects() {
    const SaveManager::Transaction goods;
    // Starts the text afresh, so buying the same item again does not repeat the earlier lines.
    message = tr("key_notice_received");
    for (const auto& [effect, value] : effects)
        applyEffect(effect, value);
}

void ShopItem::applyEffect(ShopEffect effect, int value) {
    const auto give = [this](Currency currency, int amount) {
        Wallet::add(currency, amount);
        message += " " + Wallet::amountText(currency, amount);
    };
    switch (effect) {
    case ShopEffect::AddGold: return give(Currency::Gold, value);
    case ShopEffect::AddGem:
        return give(Currency::Gem,
                    salePercent < 1 ? value : static_cast<int>(saleBonus(value) + static_cast<float>(value)));
    case ShopEffect::RemoveAds:
        // A setting, which follows the purchase once that is saved; ShopManager::load catches up after a kill between.
        SaveManager::afterSaving([] { AppUtils::setNoAds(true); });
        message += "\n" + tr("key_no_ads");
        return;
    case ShopEffect::UnlockCostume:
        save().addInt(SaveKey::OwnedCostumes, value);
        message += "\n" + tr("key_costume") + " " + tr(costumeRow(save().currentCharacter, value).getString("name"));
        return;
    case ShopEffect::AddPowerUp:
        Commons::claimDailyReward(DailyRewardType::PowerUpAll, value);
        message += "\n" + trf("key_purchase_powerup", value);
        return;
    case ShopEffect::AddEquipment: return addEquipment(value);
    }
}

void ShopItem::addEquipment(int packKind) {
    const EquipmentPack pack = EquipmentPack::ofKind(packKind);
    // The search stops short of the last chance, and finding nothing yields that very position, so
    // the last entry wins by default. This needs a list that isn't empty, which `ofKind`
    // guarantees for any kind.
    const auto won =
        std::find_if(pack.chances.begin(), pack.chances.end() - 1, [](const EquipmentPack::Chance& chance) {
            return Utils::isPercentRate(chance.percent, chance.outOf);
        });
    // One roll decides the class for the whole pack, so all its pieces share it.
    Commons::randomEquipment(won->classNumber, pack.count);
    message += "\n" + trf("equipment_purchased", pack.count, trNumbered("class_name_", won->classNumber));
}
