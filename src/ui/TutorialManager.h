#pragma once

#include "app/Singleton.h"
#include "engine/widgets/Widget.h"

struct TutorialStep {
    enum : int { BattlePending = -1, Step0, Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Done };
};

// Leads a new player through the menus after the first battle, one highlighted button at a time.
class TutorialManager : public Singleton<TutorialManager> {
public:
    struct Tutorial {
        std::string sceneName, buttonName, textDesc;
        engine::Vec2 arrowPos, textPos, textAnchor;
        float arrowRot = 0;
        bool needCreate = false;
    };

    TutorialManager() : Singleton(this) {}

    void load();
    void gotoStep(int step);
    void gotoNextStep() { gotoStep(currentStep + 1); }
    bool isTutorialDone() const { return currentStep == TutorialStep::Done; }
    bool isGameTutorialDone() const { return currentStep >= TutorialStep::Step0; }
    // Replaces any prompt by that of the current step, if its screen is on top and has its button.
    void showIfPresent();

    int currentStep = TutorialStep::BattlePending;
    engine::Weak<engine::Node> overlay;

private:
    void onTutorialTargetTap(const engine::Ref<engine::Widget>& target);
    void onTutorialSkip();
    void removePrompt();

    std::vector<Tutorial> tutorials_;
};

inline TutorialManager& tutorial() {
    return *TutorialManager::_singleton;
}
