/*
 * Draws one catalogue item and lets its button act in one of three ways: buy for gems, watch a
 * video for a reward, or take the item without a price. Purchases go through
 * `ShopManager::buyItem`, whose callback turns the card to its owned look if the item can't be
 * bought again. Videos bypass the manager: `watchVideo` asks first, and `payForVideo` credits the
 * wallet directly.
 */
#include "meta/shop/ShopCard.h"

#include "data/LanguageManager.h"
#include "meta/common/MenuWidgets.h"
#include "meta/shop/ShopManager.h"
#include "services/AppUtils.h"
#include "ui/DialogLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Color kButtonInk{50, 31, 10};
constexpr float kTitleWidth = 268, kDescriptionWidth = 240;
constexpr Vec2 kSaleTagAt{290, 360}, kPriceIconAt{85, 42};
constexpr float kGiftDelay = 0.5f;
constexpr float kIconScale = 0.7f, kCostumeScale = 0.85f;

TextStyle onButton(float size) {
    return {.size = size, .color = kButtonInk, .isBold = true};
}

// Takes plain values and not the card, so paying does not depend on the card's state. A video
// without a reward is still reported, with 0 gems. A gold reward is reported as 0 too, because the
// amount sent counts gems only.
void payForVideo(Currency currency, int amount, bool isRewarded) {
    const bool isGem = currency == Currency::Gem;
    if (isRewarded) {
        SoundUtils::playSound(sfx::kReward);
        Wallet::add(currency, amount);
        DialogLayer::show(trf(isGem ? "key_notice_earn_gem" : "key_notice_earn_gold", amount));
    }
    AppUtils::Analytics::watchAds(AppUtils::Analytics::kShop, isRewarded && isGem ? amount : 0, !isRewarded);
}

} // namespace

bool ShopCard::init() {
    setSize(kSize);
    setName(item_.name);
    const float middle = kSize.width / 2;
    addIcon(*this, "shop-item", kSize.center());
    addTitle();
    // A costume's picture leaves room around the hero for a long weapon, so it is shown larger than an emblem.
    const bool isCostume =
        std::ranges::any_of(item_.effects, [](auto effect) { return effect.first == ShopEffect::UnlockCostume; });
    addIcon(*this, item_.icon, {middle, isCostume ? 262.0f : 250.0f}, isCostume ? kCostumeScale : kIconScale);
    if (item_.tab == ShopItemTab::SpecialOffer)
        addSaleTag();
    // Must exist before the owned or offer branch below, as both work on this button.
    buyButton_ = named(addButton(*this, "btn-yellow", {middle, 80}), "buyButton");
    buyButton_->setTitleStyle(onButton(22));
    item_.isOwned() ? showOwned() : offer();
    return true;
}

// A title too long for one line, as offers' are in some languages, takes two in a smaller size rather than shrink. An
// offer's name and what it holds part at their comma, so that an amount stays with its currency.
void ShopCard::addTitle() {
    constexpr float kLine = 24, kTwoLines = 19, kLeastShrink = 0.85f;
    Label* title = addLabel(*this, item_.title(), kLine, {kSize.width / 2, 415}, palette::kPaleGold);
    // At 0.85 of its width the title must fit 268, so one up to about 315 wide stays on a single
    // line and is left to `setMaxWidth`. A wider one goes to two lines.
    if (title->size().width * kLeastShrink > kTitleWidth) {
        // Only the last comma breaks: "A, B, C" becomes "A, B," above "C". A title without a comma
        // is left to wrap within the area set below.
        if (std::string text = title->text(); text.rfind(", ") != std::string::npos)
            title->setText(text.replace(text.rfind(", "), 2, ",\n"));
        title->setStyle(textStyle(kTwoLines, palette::kPaleGold));
        title->setArea({kTitleWidth, 0});
        title->setAlignment(HAlign::Center);
    }
    title->setMaxWidth(kTitleWidth);
}

void ShopCard::addDescription(std::string text) {
    Label* description = addLabel(*this, std::move(text), 16, {kSize.width / 2, 380}, palette::kParchment);
    description->setAnchor(anchor::kTop);
    description->setArea({kDescriptionWidth, 0});
    description->setAlignment(HAlign::Center);
}

void ShopCard::addSaleTag() {
    addIcon(*this, "ic-sale-tag", kSaleTagAt);
    addLabel(*this, formatText("+%d%%", {item_.salePercent}), 20, kSaleTagAt - Vec2{0, 5}, palette::kPaleGold);
}

void ShopCard::offer() {
    // The price is tested before the type, so an item with both a gem price and the video type is
    // sold for gems.
    if (item_.gem > 0) {
        addIcon(*buyButton_, "ic-gem", kPriceIconAt, 0.65f);
        addLeftLabel(*buyButton_, std::to_string(item_.gem), 26, kPriceIconAt + Vec2{40, 0}, kButtonInk)
            ->setStyle(onButton(26));
        buyButton_->onClick([this] { buy(); });
    } else if (item_.type == ShopItem::kVideo) {
        buyButton_->setTitle(tr("key_button_watch_ads"));
        buyButton_->onClick([this] {
            // An absent effect reads as 0, which sends a video without gems to the gold branch. If
            // an item lists both, only the gems are paid.
            const int gems = item_.getEffectValue(ShopEffect::AddGem);
            gems > 0 ? watchVideo(Currency::Gem, gems)
                     : watchVideo(Currency::Gold, item_.getEffectValue(ShopEffect::AddGold));
        });
    } else {
        buyButton_->setTitle(tr("key_button_buynow"));
        // `buyItem` asks no confirmation when there is no gem price, so the item is handed over as
        // soon as this half-second delay ends.
        buyButton_->onClick([this] { after("buyItem", kGiftDelay, [this] { buy(); }); });
    }
}

void ShopCard::showOwned() {
    // The gem icon and the price are children of the button, so they go before the new title is
    // set.
    buyButton_->removeAllChildren();
    buyButton_->setTitle(tr("key_button_owned"));
    disable();
}

void ShopCard::buy() {
    // The callback may come after a confirmation dialog, when the card could be gone, hence the
    // weak pointer. The item belongs to the catalogue and not to the card, so its reference can be
    // used either way, and its message has been rewritten by then.
    shop().buyItem(item_.id, [card = Weak(this), &item = item_](bool) {
        SoundUtils::playSound(sfx::kPurchase);
        if (card && item.isOwned())
            card->showOwned();
        DialogLayer::show(item.message);
    });
}

void ShopCard::watchVideo(Currency currency, int amount) {
    DialogLayer::show(
        trf("key_notice_watch_ad", Wallet::amountText(currency, amount)), [card = Weak(this), currency, amount] {
            // The video is started through the card, so nothing is shown if the card has gone by
            // the time the player agrees. A reward of at least 1 counts as watched.
            if (card)
                AppUtils::showVideo(*card.get(), [=](float reward) { payForVideo(currency, amount, reward >= 1); });
        });
}
