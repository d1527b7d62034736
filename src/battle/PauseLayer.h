#pragma once

#include "ui/BaseLayer.h"

// Lies over the battle, with its sound effects paused.
class PauseLayer : public BaseLayer {
public:
    bool init() override;
    // For a trial or the tutorial: quit takes the place of map and retry.
    void enableQuitButton();

    const char* getSceneName() const override { return "Pause"; }
    bool isPopup() const override { return true; }
    bool isBannerEnabled() const override { return true; }

private:
    static void onResumeClicked();
    static void onMapClicked();
    static void onRetryClicked();
    static void onQuitClicked();
};
