/*
 * Handles the ways to get and use the hero on show: choosing, paying gems, watching videos and a
 * trial battle. Videos build up a credit in the save that lowers the gem price, and the hero
 * becomes owned either by paying the rest or when the credit covers it all. Each path stores its
 * result before it redraws or reports.
 */
#include "meta/characters/SelectCharacterLayer.h"

#include "app/Navigation.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "data/SaveManager.h"
#include "meta/common/Wallet.h"
#include "services/AppUtils.h"

namespace {

// In gems, by hero index.
constexpr std::array<int, kPlayerTypeCount> unlockPrices{0, 100, 200, 300, 400};

using Analytics = AppUtils::Analytics;

} // namespace

int SelectCharacterLayer::remainingPrice() const {
    // A hero at 200 with a credit of 15 costs 185. The floor of 0 keeps a credit above the price
    // from giving a negative one.
    return std::max(0, unlockPrices[character_] - save().getIntAt(SaveKey::CharacterUnlockCredit, character_));
}

void SelectCharacterLayer::choose() {
    save().setInt(SaveKey::SelectedCharacter, character_);
    showOwnership();
    stages().setCurrentDiffIndex(0);
    stages().setCurrentZoneIndex(0);
    stages().setCurrentStageIndex(0);
    AppUtils::logEvent("select_content", "item_id", Commons::getPlayerName(type()));
}

void SelectCharacterLayer::unlockWithGems() {
    // Read once, so that the sum paid and the sum reported are the same.
    const int price = remainingPrice();
    if (!Wallet::pay(Currency::Gem, price, [this] { save().addInt(SaveKey::OwnedCharacters, character_); }))
        return;
    showBalances();
    showOwnership();
    Analytics::spendVirtualCurrency("Unlock " + Commons::getPlayerName(type()), "gem", price);
    Analytics::buyOrTryCharacter(Analytics::kBought, type());
}

void SelectCharacterLayer::onUnlockVideoClosed(bool isRewarded) {
    if (isRewarded) {
        // Lives to the end of this block, so the credit and the ownership it may bring fall in one
        // transaction.
        const SaveManager::Transaction credit;
        // Capped at the price before the new credit is added. At a price of 100, a stored 95
        // becomes 100, the remaining price is 0 and the hero is unlocked; from nothing that takes
        // 20 videos.
        const int earlier =
            std::min(unlockPrices[character_], save().getIntAt(SaveKey::CharacterUnlockCredit, character_));
        save().setIntAt(SaveKey::CharacterUnlockCredit, character_, earlier + kCreditPerVideo);
        if (remainingPrice() == 0) {
            SoundUtils::playSound(sfx::kPurchase);
            save().addInt(SaveKey::OwnedCharacters, character_);
            Analytics::buyOrTryCharacter(Analytics::kBought, type());
        }
        showOwnership();
    }
    Analytics::watchAds(Analytics::kSelectCharacter, isRewarded ? kCreditPerVideo : 0, !isRewarded);
}

// A trial is fought on the newest stage that the player has reached.
void SelectCharacterLayer::startTrial() {
    // The number of cleared stages is also the index of the next one, held at the last stage once
    // all are cleared.
    const size_t level = std::min(save().getInt(SaveKey::StagesCleared), kStageLevelCount - 1);
    // Pages count zones on through the difficulties. With 10 stages a zone and 3 zones, 47 cleared
    // stages give page 4, which is zone 1, stage 7, difficulty 1. At least one zone is assumed, or
    // the division would fail on an empty list.
    const size_t page = level / kStagesPerZone, zones = std::max<size_t>(1, stages().zones.size());
    // The stage state has to be complete before Battle is loaded below.
    stages().isTrial = true;
    stages().isTutorial = false;
    stages().clearPowerUps();
    stages().setCurrentZoneIndex(page % zones);
    stages().setCurrentStageIndex(level % kStagesPerZone);
    stages().setCurrentDiffIndex(page / zones);
    Navigation::loadAndShow(Destination::Battle);
    Analytics::buyOrTryCharacter(Analytics::kTried, type());
}
