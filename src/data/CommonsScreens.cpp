/*
 * Connects the shared rules to what is on screen. The balance updates look up the hub and pass the
 * number on, and the sound switches tie a pair of buttons and a label to SoundUtils. toggleSfx
 * sets up the handlers once, and after each click checkSfxStatus redraws the same widgets.
 */
#include "data/Commons.h"

#include "data/LanguageManager.h"
#include "services/SoundUtils.h"
#include "ui/LayerManager.h"
#include "ui/Style.h"

using namespace engine;

namespace {

// Looked up anew for each update, so no pointer to a closed screen is kept. The cast gives null if
// no such layer is found or if it is not a BalanceDisplay.
BalanceDisplay* hub() {
    return dynamic_cast<BalanceDisplay*>(layers().getLayerByName("Common"));
}

void turnSfxOn(bool isMusic) {
    if (!isMusic)
        return SoundUtils::setSoundOn(true);
    SoundUtils::setMusicOn(true);
    // Music that is already playing goes on and is not started from the beginning.
    if (!SoundUtils::isMusicPlaying())
        SoundUtils::playMusic(SoundUtils::getLastMusic(), true);
}

void turnSfxOff(bool isMusic) {
    if (!isMusic)
        return SoundUtils::setSoundOn(false);
    SoundUtils::setMusicOn(false);
    SoundUtils::stopMusic();
}

} // namespace

void Commons::updateGemText(int gems) {
    if (BalanceDisplay* display = hub())
        display->updateGemText(gems);
}

void Commons::updateGoldText(int gold) {
    if (BalanceDisplay* display = hub())
        display->updateGoldText(gold);
}

void Commons::updateSkilCount(int points) {
    if (BalanceDisplay* display = hub())
        display->updateSkillCount(points);
}

void Commons::updateQuestCount() {
    if (BalanceDisplay* display = hub())
        display->updateQuestCount();
}

void Commons::checkSfxStatus(bool on, Widget* onButton, Widget* offButton, Label* label) {
    onButton->setVisible(on);
    offButton->setVisible(!on);
    label->setTextColor(on ? palette::kSwitchedOn : palette::kSwitchedOff);
    label->setText(tr(on ? "key_button_on" : "key_button_off"));
}

void Commons::toggleSfx(Widget* onButton, Widget* offButton, Label* label, bool isMusic) {
    // Builds the click handler for one direction. It copies the widget pointers, so the buttons
    // and the label must live as long as the handlers can be called.
    const auto switchingTo = [=](bool on) {
        return [=] {
            on ? turnSfxOn(isMusic) : turnSfxOff(isMusic);
            checkSfxStatus(on, onButton, offButton, label);
        };
    };
    checkSfxStatus(isMusic ? SoundUtils::isMusicOn() : SoundUtils::isSoundOn(), onButton, offButton, label);
    // The visible button shows the present state, so a click on the "on" button switches off and
    // the other way round.
    onButton->onClick(switchingTo(false));
    offButton->onClick(switchingTo(true));
}
