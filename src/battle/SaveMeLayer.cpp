/*
 * Offers a revival for gems or for a watched video. Both ways end in closeAndRevive, which removes
 * this layer and then emits the event that tells the battle how it was paid for.
 */
#include "battle/SaveMeLayer.h"

#include "battle/screen/BattleConstants.h"
#include "data/SaveManager.h"
#include "engine/core/Runtime.h"
#include "services/AppUtils.h"
#include "ui/LayerManager.h"

namespace {

constexpr int kGemPrice = 5;

// The battle hears the event only once it is uncovered.
void closeAndRevive(bool paidWithGems) {
    layers().popLayer();
    // The listener gets the address of a parameter, so it must read the value during the call and
    // not keep the pointer.
    engine::runtime().emit(battle::kCharacterSavedEvent, &paidWithGems);
}

} // namespace

bool SaveMeLayer::init() {
    BaseLayer::init();
    soundId = SoundUtils::playSound("ufx12.mp3");
    label("gemText")->setText(std::to_string(kGemPrice));
    gemButton = widget("gemButton");
    gemButton->setEnabled(save().getInt(SaveKey::Gem) >= kGemPrice);
    gemButton->onClick(onGemClicked);
    watchButton = widget("watchButton");
    watchButton->setEnabled(AppUtils::isVideoLoaded());
    watchButton->onClick(
        [this] { AppUtils::showVideo(*this, [this](float reward) { onSaveMeVideoProgress(reward); }); });
    if (!AppUtils::isVideoLoaded())
        AppUtils::loadVideo();
    return true;
}

// Needs init to have found both buttons. It can only take an offer away.
void SaveMeLayer::enableButtons(bool videoAllowed, bool gemAllowed) {
    gemButton->setEnabled(gemButton->isEnabled() && gemAllowed);
    watchButton->setEnabled(watchButton->isEnabled() && videoAllowed);
}

// Relies on the button being enabled only when the player can pay. Being static, it touches no
// member after the layer is popped.
void SaveMeLayer::onGemClicked() {
    save().changeInt(SaveKey::Gem, -kGemPrice);
    closeAndRevive(true);
    AppUtils::Analytics::spendVirtualCurrency("save_me", "gem", kGemPrice);
}

void SaveMeLayer::onSaveMeVideoProgress(float reward) {
    watchButton->setEnabled(false);
    if (reward >= 1)
        closeAndRevive(false);
}
