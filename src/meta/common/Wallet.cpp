/*
 * Reads and changes the two balances in the save, and sells things through one path: check the
 * balance, take the price, deliver.
 */
#include "meta/common/Wallet.h"

#include "data/Commons.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/shop/ShopLayer.h"
#include "ui/DialogLayer.h"

namespace {

SaveKey keyOf(Currency currency) {
    return currency == Currency::Gem ? SaveKey::Gem : SaveKey::Gold;
}

} // namespace

int Wallet::balance(Currency currency) {
    return save().getInt(keyOf(currency));
}

void Wallet::add(Currency currency, int amount) {
    // changeInt gives back the new balance, which is what the hub shows. A negative amount takes
    // away.
    const int stored = save().changeInt(keyOf(currency), amount);
    currency == Currency::Gem ? Commons::updateGemText(stored) : Commons::updateGoldText(stored);
}

bool Wallet::pay(Currency currency, int price, const std::function<void()>& deliver, const char* sound) {
    // A balance equal to the price is enough. On refusal nothing is taken and `deliver` does not
    // run.
    if (balance(currency) < price) {
        SoundUtils::playSound(sfx::kRefusal);
        const ShopItemTab tab = currency == Currency::Gem ? ShopItemTab::Gem : ShopItemTab::Gold;
        DialogLayer::show(trf("key_visit_shop_ask", nameOf(currency)), [tab] { ShopLayer::showPopup(tab); });
        return false;
    }
    // A null sound makes the purchase silent.
    if (sound)
        SoundUtils::playSound(sound);
    // Stays open until the return, so it spans both the payment and whatever `deliver` saves.
    const SaveManager::Transaction purchase;
    add(currency, -price);
    deliver();
    return true;
}

std::string Wallet::nameOf(Currency currency) {
    return tr(currency == Currency::Gem ? "key_gem" : "key_gold");
}

std::string Wallet::amountText(Currency currency, int amount) {
    return trAmount(currency == Currency::Gem ? "key_gem_count" : "key_gold_count", amount);
}
