/*
 * Builds a screen from its scene description and sends both ways of going back, the button and the
 * Back key, through the button's click, so that one handler picks the next screen.
 */
#include "ui/BaseLayer.h"

#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

using namespace engine;

namespace {

constexpr uint8_t kPopupShade = 200;

} // namespace

bool BaseLayer::init() {
    if (isPopup()) {
        setColor(kBlack);
        setOpacity(kPopupShade);
        setTouchHandler([](const Touch&) { return true; });
    }
    setName(getSceneName());
    UIManager::getInstance()->loadScene(getSceneName(), this);

    backButton = find<Widget>("backButton");
    if (backButton)
        backButton->onClick([this] { goBack(); });
    setKeyHandler([this](const KeyEvent& event) { return handleBackKey(event); });
    return true;
}

bool BaseLayer::handleBackKey(const KeyEvent& event) {
    // Acting on the release alone makes one press go back once.
    return event.key == Key::Back && !event.isDown && !tutorial().overlay && onBackPressed();
}

bool BaseLayer::onBackPressed() {
    if (!backButton || !backButton->isVisible() || !backButton->isEnabled())
        return false;
    backButton->releaseUpEvent();
    return true;
}

// A lone screen without a back layer stays, since popping it would leave the stack empty.
void BaseLayer::goBack() const {
    const bool isAlone = layers().stack().size() < 2;
    if (const Ref<BaseLayer> back = getBackLayer())
        isAlone ? layers().setLayer(back) : layers().replaceLayer(back);
    else if (!isAlone)
        layers().popLayer();
}
