#pragma once

#include "services/SoundUtils.h"
#include "ui/BaseLayer.h"

// Offers to continue a lost battle, for gems or for a video.
class SaveMeLayer : public BaseLayer {
public:
    bool init() override;
    // A button that cannot be used anyway stays disabled.
    void enableButtons(bool videoAllowed, bool gemAllowed);

    const char* getSceneName() const override { return "SaveMe"; }
    bool isPopup() const override { return true; }
    bool isBannerEnabled() const override { return true; }

private:
    void onRemoved() override { SoundUtils::stopSound(soundId); }
    static void onGemClicked();
    void onSaveMeVideoProgress(float reward);

    engine::Widget *gemButton = nullptr, *watchButton = nullptr;
    int soundId = SoundUtils::kNoSound;
};
