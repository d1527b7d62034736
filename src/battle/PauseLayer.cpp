/*
 * Runs the pause menu: resume uncovers the battle, while map, retry and quit leave it. The three
 * leaving handlers are wrapped by leaving(), which clears the sounds before the handler runs. Map
 * and retry report to the current GameLayer before they navigate; quit only navigates.
 */
#include "battle/PauseLayer.h"

#include "app/Navigation.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "data/Commons.h"
#include "services/SoundUtils.h"
#include "ui/LayerManager.h"

namespace {

// The battle's paused sounds must not come back in whatever follows. The click is played again, since it goes too.
std::function<void()> leaving(void (*leave)()) {
    return [leave] {
        SoundUtils::stopAllSounds();
        SoundUtils::playSound(sfx::kTap);
        leave();
    };
}

} // namespace

bool PauseLayer::init() {
    BaseLayer::init();
    SoundUtils::pauseAllSounds();
    Commons::toggleSfx(widget("musicOnButton"), widget("musicOffButton"), label("musicStatusText"), true);
    Commons::toggleSfx(widget("soundOnButton"), widget("soundOffButton"), label("soundStatusText"), false);
    widget("backButton")->onClick(onResumeClicked);
    widget("mapButton")->onClick(leaving(onMapClicked));
    widget("retryButton")->onClick(leaving(onRetryClicked));
    widget("quitButton")->onClick(leaving(onQuitClicked));
    // Hidden until enableQuitButton swaps it in, so that call must come after init.
    widget("quitButton")->setVisible(false);
    return true;
}

void PauseLayer::enableQuitButton() {
    widget("mapButton")->setVisible(false);
    widget("retryButton")->setVisible(false);
    widget("quitButton")->setVisible(true);
}

void PauseLayer::onResumeClicked() {
    layers().popLayer();
    // The setting may have changed while the menu was open; with sound off, the paused sounds are
    // dropped instead of resumed.
    SoundUtils::isSoundOn() ? SoundUtils::resumeAllSounds() : SoundUtils::stopAllSounds();
}

void PauseLayer::onMapClicked() {
    GameLayer::current()->finishStage(GameLayer::kMapAtPause);
    Navigation::loadAndShow(Destination::StageMap);
}

void PauseLayer::onRetryClicked() {
    // Must come before show(), while current() is still the battle being left.
    GameLayer::current()->finishStage(GameLayer::kRetryAtPause);
    stages().clearPowerUps();
    Navigation::show(Destination::Battle);
}

void PauseLayer::onQuitClicked() {
    Navigation::loadAndShow(stages().isTrial ? Destination::Characters : Destination::Hub);
}
