/*
 * Tracks the player's step, saves it at checkpoints and shows the prompt that belongs to it.
 * LayerManager asks for the prompt after a change of screens, and a tap on it moves the step on,
 * runs the real button's listener and asks again. While overlay is alive, BaseLayer ignores the
 * Back key. load() has to come first, since without its rows no prompt appears.
 */
#include "ui/TutorialManager.h"

#include "data/SaveManager.h"
#include "engine/files/Settings.h"
#include "services/Utils.h"
#include "ui/LayerManager.h"
#include "ui/TutorialPrompt.h"

using namespace engine;

namespace {

TutorialManager instance;

constexpr const char* kStepSetting = "tutorial_step";

// Arriving at step `reached` saves `stored`, and other steps save nothing. A player who quits at
// Step5 last saved at Step2, and so resumes at Step3.
struct Checkpoint {
    int reached, stored;
};
// Once the skill is upgraded, a restart opens on the main page, so the step that leads back there is passed over.
constexpr std::array kCheckpoints{
    Checkpoint{TutorialStep::Step0, TutorialStep::Step0}, Checkpoint{TutorialStep::Step2, TutorialStep::Step3},
    Checkpoint{TutorialStep::Step6, TutorialStep::Step6}, Checkpoint{TutorialStep::Done, TutorialStep::Done}};

} // namespace

void TutorialManager::load() {
    // The rows are read once, but the saved step is read on every call.
    if (tutorials_.empty())
        for (const Value& value : readList("configs/tutorials.plist")) {
            const ValueDict& row = value.dict();
            tutorials_.push_back({Utils::getString(row, "sceneName"), Utils::getString(row, "buttonName"),
                                  Utils::getString(row, "textDesc"), Utils::getPair(row, "arrowPos"),
                                  Utils::getPair(row, "textPos"),
                                  Utils::anchorNamed(Utils::getString(row, "textAnchor"), anchor::kCenter),
                                  Utils::getFloat(row, "arrowRot"), Utils::getBool(row, "needCreate")});
        }
    currentStep = settings::getInt(kStepSetting, TutorialStep::BattlePending);
    if (currentStep < TutorialStep::BattlePending || currentStep > TutorialStep::Done)
        currentStep = TutorialStep::BattlePending;
}

void TutorialManager::gotoStep(int step) {
    // Done is final: no later call can move the tutorial back.
    if (isTutorialDone())
        return;
    currentStep = step;
    if (const auto checkpoint = std::ranges::find(kCheckpoints, step, &Checkpoint::reached);
        checkpoint != kCheckpoints.end())
        settings::set(kStepSetting, checkpoint->stored);
}

void TutorialManager::removePrompt() {
    if (overlay)
        overlay->removeFromParent();
}

void TutorialManager::showIfPresent() {
    removePrompt();
    // The first test rules out -1 and the last one a step without a row, so the index below is
    // valid.
    if (!isGameTutorialDone() || isTutorialDone() || currentStep >= std::ssize(tutorials_))
        return;
    // The step waits, unchanged, until the player owns some equipment; a later call then shows it.
    if (currentStep == TutorialStep::Step6 && save().getIntVec(SaveKey::EquipmentIds).empty())
        return;
    const Tutorial& step = tutorials_[currentStep];
    BaseLayer* screen = layers().getTopLayer();
    Widget* found =
        screen && step.sceneName == screen->getSceneName() ? screen->find<Widget>(step.buttonName) : nullptr;
    if (!found)
        return;
    // The strong reference keeps the button alive for the tap, even if its screen goes first.
    const auto target = std::static_pointer_cast<Widget>(found->shared_from_this());
    // The prompt is the screen's sibling, one z level up, so it does not leave with the screen and
    // has to be removed separately.
    overlay = screen->parent()->add(
        makeTutorialPrompt(
            step, *target, [this, target] { onTutorialTargetTap(target); }, [this] { onTutorialSkip(); }),
        1);
}

void TutorialManager::onTutorialTargetTap(const Ref<Widget>& target) {
    // The step moves on before the listener runs, because the listener may change screens, which
    // calls showIfPresent() and must find the new step. The call at the end serves listeners that
    // leave the stack alone.
    gotoNextStep();
    if (const auto handler = target->clickListener())
        handler();
    showIfPresent();
}

void TutorialManager::onTutorialSkip() {
    // Skipping during Step0 to Step5 jumps to Step6, and from there on to Done. Both are
    // checkpoints, so the skip is saved. The prompt for Step6 waits for the next change of
    // screens.
    gotoStep(currentStep < TutorialStep::Step6 ? TutorialStep::Step6 : TutorialStep::Done);
    removePrompt();
}
