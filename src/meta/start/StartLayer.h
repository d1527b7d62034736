#pragma once

#include "ui/BaseLayer.h"

// The title. It loads what comes next behind a bar of its own, then waits for a click, a touch or the Enter key.
class StartLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "Start"; }
    bool isPopup() const override { return false; }
    bool isBannerEnabled() const override { return true; }

private:
    void showOrHide(bool show);
    void updateLoadingBar(float progress);
    void onLoaded();
    static void onTouched();
};
