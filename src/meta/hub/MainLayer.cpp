/*
 * Shows the current hero and connects the buttons of the hub's main page to the map, the popups
 * and the fan page. What is fixed is built once in init, while notes and stats are read again each
 * time the page is entered. The fan page pays a single gift, remembered both in the save and in a
 * setting, and isFanPageGiftTaken reconciles the two before anything is shown or paid.
 */
#include "meta/hub/MainLayer.h"

#include "app/BuildSettings.h"
#include "app/Navigation.h"
#include "data/Commons.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/core/Runtime.h"
#include "engine/files/Settings.h"
#include "meta/common/MenuWidgets.h"
#include "meta/common/Wallet.h"
#include "meta/rewards/DailyRewardLayer.h"
#include "meta/rewards/LuckyWheelLayer.h"
#include "meta/rewards/OnlineRewardLayer.h"
#include "meta/rewards/WatchAdsLayer.h"
#include "meta/settings/RateDialogLayer.h"
#include "meta/shop/ShopLayer.h"
#include "meta/shop/ShopManager.h"
#include "platform/Services.h"
#include "services/AppUtils.h"
#include "ui/DialogLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr const char* kGiftTakenSetting = "fb_gift_received";
constexpr int kFanPageGems = 5;

// A looping skeleton that lies over a button.
struct ButtonFace {
    const char *button, *skeleton, *animation;
    Vec2 offset;
    float scale;
};
constexpr ButtonFace kButtonFaces[]{
    {"playButton", "button-play", "idle", {-30, 0}, 1},
    {"btn-watch", "button-watch", "rate", {0, -3}, 0.8f},
    {"btn-fb", "button-fb", "rate", {0, -3}, 0.8f},
    {"btn-rate", "button-rate", "rate", {0, -3}, 1},
};

// Makes a plain function out of a popup type, ready to be handed to onClick.
template <class Popup>
void push() {
    layers().pushLayer(make<Popup>());
}

void openFanPage() {
    platform::services().links->open(build::kFanPageLink);
}

} // namespace

bool MainLayer::init() {
    BaseLayer::init();
    // The figure stands 40 above the change button and wears the costume saved for the current
    // character.
    showFigure(*widget("parentNode"), "charNode", Commons::getPlayerName(save().currentPlayerType()),
               save().getIntAt(SaveKey::SelectedCostumes, save().currentCharacter),
               widget("changeButton")->position() + Vec2{0, 40});
    for (const ButtonFace& face : kButtonFaces) {
        const Widget* button = widget(face.button);
        Skeleton* skeleton =
            named(addEffect(*button->parent(), face.skeleton, button->position() + face.offset), face.skeleton);
        skeleton->setScale(face.scale);
        skeleton->play(face.animation, true);
    }
    // Comes after the loop, because the skeleton it shows or hides is made there.
    showFanPageGift();

    widget("changeButton")->onClick([] { Navigation::show(Destination::Characters); });
    widget("playButton")->onClick([] { Navigation::show(Destination::StageMap); });
    widget("btn-watch")->onClick(push<WatchAdsLayer>);
    widget("btn-fb")->onClick([this] { onFanPageTapped(); });
    widget("btn-rate")->onClick(push<RateDialogLayer>);
    widget("btn-sale")->onClick([] { ShopLayer::showPopup(ShopItemTab::SpecialOffer); });
    widget("btn-lucky-wheel")->onClick(push<LuckyWheelLayer>);
    widget("btn-online-reward")->onClick(push<OnlineRewardLayer>);
    widget("btn-daily-reward")->onClick(push<DailyRewardLayer>);
    return true;
}

// Offers run out and rewards fall due while other layers are open, so these are refreshed on
// entering and not just in init.
void MainLayer::onEnter() {
    BaseLayer::onEnter();
    showNotes();
    showStats();
}

void MainLayer::showNotes() const {
    widget("saleNote")->setVisible(ShopManager::specialOfferSecondsLeft() > 0);
    widget("luckyNote")->setVisible(LuckyWheelLayer::hasFreeSpin());
    widget("onlineNote")->setVisible(OnlineRewardLayer::isRewardReady());
    widget("dailyNote")->setVisible(Commons::checkDailyReward());
}

void MainLayer::showStats() const {
    const Config stats = Commons::getPlayerStats();
    // Each name in kStatNames needs a label called after it with "Text" added.
    for (const std::string stat : kStatNames)
        showNumber(label(stat + "Text"), stats.getInt(stat));
}

// The gift is paid and noted in the save together; the setting follows, and is mended here if the game died first.
bool MainLayer::isFanPageGiftTaken() {
    if (settings::getBool(kGiftTakenSetting, false))
        return true;
    if (save().getInt(SaveKey::FanPageGiftPaid) == 0)
        return false;
    settings::set(kGiftTakenSetting, true);
    return true;
}

// Hides the animated face over the button once the gift is taken and shows the plain icon in its
// place.
void MainLayer::showFanPageGift() const {
    const bool isTaken = isFanPageGiftTaken();
    widget<Node>("button-fb")->setVisible(!isTaken);
    widget("ic-fb")->setVisible(isTaken);
}

// Once the gift is taken a tap just opens the page. Otherwise the gems are paid after the dialog
// is confirmed, and the callback holds the page weakly because the hub may have replaced it by
// then.
void MainLayer::onFanPageTapped() {
    if (isFanPageGiftTaken())
        return openFanPage();
    DialogLayer::show(trf("key_notice_visit_fb", kFanPageGems), [page = Weak(this)] {
        if (isFanPageGiftTaken()) // by another dialog, or another copy of the game
            return openFanPage();
        {
            // The gems and the note of their payment belong to one transaction, so the save cannot
            // hold one without the other. The setting waits until the saving is done; written
            // earlier, it could claim a gift that was never saved.
            const SaveManager::Transaction gift;
            Wallet::add(Currency::Gem, kFanPageGems);
            save().setInt(SaveKey::FanPageGiftPaid, 1);
            SaveManager::afterSaving([] { settings::set(kGiftTakenSetting, true); });
        }
        // The face can change at once: isFanPageGiftTaken also accepts the note in the save, even
        // if the setting has not been written yet.
        if (page)
            page->showFanPageGift();
        openFanPage();
        DialogLayer::showReceived(Wallet::amountText(Currency::Gem, kFanPageGems));
    });
}

// The rating dialog takes the place of the quit question when create yields one; a null result
// leads to the question, and the game ends only if that is confirmed. Both ways report the key as
// handled.
bool MainLayer::onBackPressed() {
    if (const Ref<RateDialogLayer> rating = RateDialogLayer::create(RateDialogLayer::kIfNeverAsked)) {
        layers().pushLayer(rating);
    } else {
        DialogLayer::show(tr("key_notice_quit"), [] { runtime().requestQuit(); });
        AppUtils::showAd(AdType::QuitGame);
    }
    return true;
}
