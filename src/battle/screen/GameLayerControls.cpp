/*
 * Turns touches and keys into messages for the hero. Keys that stand for a button go through
 * processControls just as touches do, while the arrows are kept in heldArrows and reach the hero
 * through steer. A lock, the end of the battle or a highlighted button holds presses back, and
 * followArrows picks up the arrows still held once that is over. Cooldowns and the special meter
 * are spent only when the hero accepts the message.
 */
#include "battle/screen/GameLayer.h"

#include "actors/player/Player.h"
#include "app/Navigation.h"
#include "battle/PauseLayer.h"
#include "battle/screen/Cooldown.h"
#include "battle/stages/StageManager.h"
#include "engine/core/Runtime.h"
#include "services/SoundUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr float kKnobTravel = 35;

const std::map<Key, const char*> kButtonOfKey{
    {Key::Digit1, "skill-1"}, {Key::Digit2, "skill-2"}, {Key::Digit3, "skill-3"}, {Key::Digit4, "skill-4"},
    {Key::A, "jumpButton"},   {Key::D, "dashButton"},   {Key::S, "attackButton"}, {Key::W, "specialButton"}};

// When there is no next zone to set, it goes on to the first zone of the next difficulty. False
// means that there was nowhere further to go.
bool goToNextZone() {
    if (!stages().setNextZone()) {
        if (!stages().setCurrentDiffIndex(stages().diffIndex + 1))
            return false;
        stages().setCurrentZoneIndex(0);
    }
    return stages().setCurrentStageIndex(0);
}

} // namespace

void GameLayer::listenForTouches(Widget& control) {
    control.onTouch(
        [this](Widget& touched, const Touch& touch) { processControls(touched, touch.phase, touch.position.x); });
}

void GameLayer::initKeyListeners() {
    setKeyHandler([this](const KeyEvent& event) {
        event.isDown ? onKeyPressed(event.key) : onKeyReleased(event.key);
        return true;
    });
}

// A release always gets through, so that nothing stays held.
void GameLayer::processControls(Widget& control, TouchPhase phase, float touchX) {
    const std::string& name = control.name();
    // A cancelled touch counts as a release too, or the stick would stay pushed and the attack
    // held.
    const bool isRelease = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    // While a button is highlighted, only a new press on that very button passes.
    if (!isRelease &&
        (!acceptsPresses() || (focusedButton && (focusedButton != &control || phase != TouchPhase::Began))))
        return;

    if (name == "analogButton") {
        Widget* knob = widget("analog");
        // The knob's tag holds its resting x. With a rest of 100, a touch at 160 puts the knob at
        // 135 and steers right.
        const auto rest = static_cast<float>(knob->tag());
        knob->setX(isRelease ? rest : std::clamp(touchX, rest - kKnobTravel, rest + kKnobTravel));
        return steer(isRelease ? Stick::None : touchX < rest ? Stick::Left : Stick::Right);
    }
    if (isRelease && name == "attackButton") {
        // Ends the hold before the hero hears of the release, so it can no longer become a charge.
        attackHoldTime.reset();
        tell(MessageType::AttackRelease);
    }
    if (phase != TouchPhase::Began)
        return;
    if (focusedButton) {
        clearFocus();
        // After the press, which a hero breaking into a run would drop.
        post(*this, [this] { followArrows(); });
    }

    // The timer starts only if it was ready and the hero took the message, so a refused press
    // costs the player nothing.
    if (const auto cooling = cooldowns.find(&control); cooling != cooldowns.end()) {
        if (cooling->second.timer->isReady() && tell(cooling->second.message))
            cooling->second.timer->use();
    } else if (name == "attackButton") {
        attackHoldTime = 0;
        tell(MessageType::Attack);
    } else if (name == "jumpButton") {
        tell(MessageType::Jump);
    } else if (name == "specialButton" && !meterPanel->isVisible() && tell(MessageType::Special)) {
        // Reached only when the hero has accepted the special, so a refused press keeps the full
        // meter.
        showSpecialReady(false);
        specialMeter = 0;
    }
}

// Drops a repeated direction, as a finger resting on the stick reports many moves. A stop is sent
// every time, even when the stick is already at rest.
void GameLayer::steer(Stick direction) {
    if (direction == stickDirection && direction != Stick::None)
        return;
    stickDirection = direction;
    tell(direction == Stick::None   ? MessageType::Stop
         : direction == Stick::Left ? MessageType::MoveLeft
                                    : MessageType::MoveRight);
}

// The latest arrow wins. A held arrow that may not act yet stays in the list for a later call.
void GameLayer::followArrows() {
    if (!heldArrows.empty() && acceptsPresses() && !focusedButton)
        steer(heldArrows.back());
}

void GameLayer::releaseControls() {
    steer(Stick::None);
    attackHoldTime.reset();
    tell(MessageType::AttackRelease);
}

void GameLayer::onKeyPressed(Key key) {
    if (key == Key::Left || key == Key::Right) {
        // Recorded even while presses are refused, so that the arrow can take effect when the lock
        // or the highlight ends.
        heldArrows.push_back(key == Key::Left ? Stick::Left : Stick::Right);
        followArrows();
    } else if (const auto button = kButtonOfKey.find(key); button == kButtonOfKey.end()) {
        onDeveloperKey(key);
    } else if (widget(button->second)->isVisible()) {
        // A hidden button, such as an empty skill slot, must not work by its key either.
        processControls(*widget(button->second), TouchPhase::Began);
    }
}

void GameLayer::onKeyReleased(Key key) {
    if (key == Key::Back) {
        // Acts as a click on the pause button, so the key and the button share one way into the
        // pause.
        widget("btn-pause")->releaseUpEvent();
    } else if (key == Key::Left || key == Key::Right) {
        // Removes every entry of that direction, including any repeats. With left and then right
        // held, letting go of right turns the hero left again.
        std::erase(heldArrows, key == Key::Left ? Stick::Left : Stick::Right);
        heldArrows.empty() ? steer(Stick::None) : followArrows();
    } else if (const auto button = kButtonOfKey.find(key); button != kButtonOfKey.end()) {
        processControls(*widget(button->second), TouchPhase::Ended);
    }
}

// A player's window turns these off, unless asked not to.
void GameLayer::onDeveloperKey(Key key) {
    if (!runtime().input().hasDeveloperKeys())
        return;
    // The first two end the battle in the normal way. R replays the stage, while N and Z reload
    // the battle only if there was a further stage or zone to move to.
    if (key == Key::Space)
        winGame();
    else if (key == Key::Enter)
        failGame();
    else if (key == Key::R || (key == Key::N && stages().setNextStage()) || (key == Key::Z && goToNextZone()))
        Navigation::show(Destination::Battle);
}

void GameLayer::onPauseClicked(const std::string& clickSound) {
    const Ref<PauseLayer> pause = make<PauseLayer>();
    // Must be set before the layer is pushed, since a tutorial or trial is left by quitting.
    if (stages().isTutorial || stages().isTrial)
        pause->enableQuitButton();
    layers().pushLayer(pause);
    SoundUtils::playSound(clickSound);
}
