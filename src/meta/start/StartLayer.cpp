/*
 * Builds the title screen, runs a preload behind it and swaps the loading bar for a start
 * invitation once the preload reports back. init adds an invisible LoadingLayer and polls its
 * progress each frame; onLoaded stops the polling and removes that layer. From then on a click or
 * a start key leads to onTouched, which picks the hub or the tutorial battle by the same tutorial
 * flag that decided what to load.
 */
#include "meta/start/StartLayer.h"

#include "app/Navigation.h"
#include "battle/stages/StageManager.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "data/SkeletonManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "services/AppUtils.h"
#include "services/SoundUtils.h"
#include "ui/LoadingLayer.h"
#include "ui/TutorialManager.h"
#include "ui/UIElement.h"

using namespace engine;

namespace {

constexpr const char* kBarTimer = "updateLoadingBar";
constexpr float kInvitationY = 160;
constexpr float kBarInset = 10;

bool isStartKey(const KeyEvent& event) {
    return event.isDown && (event.key == Key::Enter || event.key == Key::Space);
}

} // namespace

bool StartLayer::init() {
    BaseLayer::init();
    const Size window = windowSize();
    Skeleton* title = addEffect(*this, "start-screen", window.center(), -1);
    title->play("idle", true);
    // The scale follows the window's height alone: at twice the design height the title doubles,
    // whatever the width.
    title->setScale(window.height / kDesignSize.height);

    named(addLabel(*this, tr("key_touch_start"), 40, {window.width / 2, kInvitationY}), "start-text");
    widget("start")->setSize(window);
    widget("start")->onClick(onTouched);
    // At a desktop the invitation can be taken up with a key as well as with a click.
    setKeyHandler([this](const KeyEvent& event) {
        // Start keys count only while the invitation is visible. During loading they go to the
        // back-key handler, so the player cannot leave before the load is done.
        if (!isStartKey(event) || !widget("start")->isVisible())
            return handleBackKey(event);
        onTouched();
        return true;
    });
    showOrHide(false);

    // The hero's pictures are among those loaded.
    save().currentCharacter = save().getInt(SaveKey::SelectedCharacter);
    const LoadingType next = tutorial().isGameTutorialDone() ? LoadingType::Menu : LoadingType::Game;
    LoadingLayer* loading = named(add(LoadingLayer::create(next, [this] { onLoaded(); })), "loadingLayer");
    loading->setVisible(false);
    everyFrame(kBarTimer, [this, loading](float) { updateLoadingBar(loading->progress); });
    SoundUtils::playMusic("bgm01.mp3", true);
    return true;
}

void StartLayer::showOrHide(bool show) {
    for (const char* part : {"loading-bar", "loading-bar-border", "loading-status"})
        widget(part)->setVisible(!show);
    widget("start")->setVisible(show);
    Label* invitation = label("start-text");
    // The old blink is stopped first, so that showing the invitation again does not stack a second
    // one on it.
    invitation->stopAllActions();
    invitation->setVisible(show);
    if (show)
        invitation->run(act::forever(act::blink(1, 2)));
}

void StartLayer::updateLoadingBar(float progress) {
    Widget* fill = widget("loading-status");
    // The fill is stretched from its own width to the bar's inner width. A 410-wide bar, a
    // 100-wide fill and progress 0.5 give (410 - 10) / 100 * 0.5 = 2. The lower bound of 1 keeps a
    // fill of no width from dividing by zero.
    fill->setScaleX((widget("loading-bar")->size().width - kBarInset) / std::max(1.0f, fill->size().width) * progress);
}

void StartLayer::onLoaded() {
    showOrHide(true);
    // The timer holds a plain pointer to the loading layer, so it has to end before that layer is
    // removed.
    cancel(kBarTimer);
    child("loadingLayer")->removeFromParent();
}

void StartLayer::onTouched() {
    SoundUtils::playSound(sfx::kTap);
    save().currentCharacter = save().getInt(SaveKey::SelectedCharacter);
    if (tutorial().isGameTutorialDone()) {
        Navigation::show(Destination::Hub);
    } else {
        stages().isTrial = false;
        stages().isTutorial = true;
        Navigation::show(Destination::Battle);
    }
    AppUtils::showAd(AdType::OpenGame);
}
