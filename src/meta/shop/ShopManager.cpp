/*
 * Reads the catalogue once, marks what the save says was bought, and carries out purchases.
 * `buyItem` decides whether an item may be handed over and whether to ask first, and `hand` then
 * charges the price, applies the effects and records the purchase in one transaction. `load` must
 * run before the shop is opened, since the lookups work on the list it fills.
 */
#include "meta/shop/ShopManager.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/core/Diagnostics.h"
#include "meta/common/Wallet.h"
#include "services/AppUtils.h"
#include "services/Calendar.h"
#include "services/Utils.h"
#include "ui/DialogLayer.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

ShopManager instance;

constexpr const char* kCatalogue = "configs/shop-items.plist";
constexpr int kSpecialOfferHours = 3;
// In the order of ShopEffect.
constexpr std::array<std::string_view, 6> shopEffectNames{"AddGold",       "AddGem",     "RemoveAds",
                                                          "UnlockCostume", "AddPowerUp", "AddEquipment"};

ShopEffect effectNamed(const std::string& name) {
    // A name's position is the enum's value: "RemoveAds" stands at 2, as ShopEffect::RemoveAds
    // does. A change to one list must be made in the other.
    const auto* found = std::ranges::find(shopEffectNames, name);
    if (found == shopEffectNames.end())
        throw DataError(std::string(kCatalogue) + " names the unknown effect \"" + name + "\"");
    return static_cast<ShopEffect>(found - shopEffectNames.begin());
}

ShopItem readItem(const ValueDict& row) {
    ShopItem item;
    item.name = required(row, "name", kCatalogue).toString();
    item.type = required(row, "type", kCatalogue).toInt();
    item.tab = static_cast<ShopItemTab>(required(row, "tab", kCatalogue).toInt());
    // Without an icon of its own an item uses its name, and underscores become hyphens: "gem_pack"
    // looks for "gem-pack".
    item.icon = Utils::getString(row, "icon", item.name);
    std::ranges::replace(item.icon, '_', '-');
    item.gem = Utils::getInt(row, "gem");
    item.forPlayer = Utils::getInt(row, "forPlayer", ShopItem::kEveryPlayer);
    for (const auto& [name, value] : required(row, "effects", kCatalogue).dict())
        item.effects.emplace_back(effectNamed(name), value.toInt());
    return item;
}

} // namespace

void ShopManager::load() {
    // A second call does nothing. Cards and open dialogs hold references into `items_`, so the
    // list must not grow or be rebuilt once it has been filled.
    if (!items_.empty())
        return;
    const std::set<int> bought = save().getIntSet(SaveKey::BoughtShopItems);
    for (const Value& row : readList(kCatalogue)) {
        ShopItem& item = items_.emplace_back(readItem(row.dict()));
        // The save stores this position as the mark of a purchase. Inserting, moving or removing
        // rows of the catalogue would make old purchases point at other items, while adding rows
        // at the end keeps them right.
        item.id = items_.size() - 1;
        item.salePercent = item.tab == ShopItemTab::SpecialOffer ? save().getInt(SaveKey::SalePercent) : 0;
        item.bought = item.type == ShopItem::kOneTime && bought.contains(static_cast<int>(item.id));
    }
    // The setting follows the save, and a game that died between the two catches up here.
    const auto isNoAds = [](const ShopItem& item) { return item.bought && item.hasEffect(ShopEffect::RemoveAds); };
    if (!AppUtils::isNoAds() && std::ranges::any_of(items_, isNoAds))
        AppUtils::setNoAds(true);
}

std::set<size_t> ShopManager::getItemIdsByTab(ShopItemTab tab) const {
    std::set<size_t> ids;
    for (const ShopItem& item : items_)
        if (item.tab == tab)
            ids.insert(item.id);
    return ids;
}

void ShopManager::buyItem(size_t id, const Result& onResult) {
    // An unknown id or an owned item ends here without calling `onResult`, so callers can't count
    // on an answer.
    if (id >= items_.size() || items_[id].isOwned())
        return;
    ShopItem& item = items_[id];
    if (item.gem < 1) {
        // A video item is not handed over here, since its reward depends on the video and is paid
        // by the card.
        if (item.type != ShopItem::kVideo)
            hand(item, onResult);
    } else if (Wallet::balance(Currency::Gem) >= item.gem) {
        DialogLayer::show(tr("key_notice_buy_confirm"), [&item, onResult] { hand(item, onResult); });
    } else {
        DialogLayer::show(trf("not_enough_coin", Wallet::nameOf(Currency::Gem)));
    }
}

void ShopManager::hand(ShopItem& item, const Result& onResult) {
    {
        // Price, goods and the bought mark belong together. The block ends the transaction before
        // `onResult` runs, so the callback sees a finished purchase.
        const SaveManager::Transaction purchase;
        if (item.gem > 0)
            Wallet::add(Currency::Gem, -item.gem);
        item.applyEffects();
        // Other types get no mark, so they can be bought again.
        if (item.type == ShopItem::kOneTime) {
            item.bought = true;
            save().addInt(SaveKey::BoughtShopItems, static_cast<int>(item.id));
        }
    }
    if (onResult)
        onResult(true);
}

std::time_t ShopManager::specialOfferSecondsLeft() {
    const std::time_t start = Calendar::fromText(save().getString(SaveKey::SaleStartTime));
    // A sale begun at 10:00 ends at 13:00, so at 12:30 this gives 1800.
    return Calendar::later(start, 0, kSpecialOfferHours) - Calendar::now();
}
