#pragma once

#include "ui/BaseLayer.h"

// Pays gems as the day's count of watched videos passes each milestone.
class WatchAdsLayer : public BaseLayer {
public:
    bool init() override;

    const char* getSceneName() const override { return "WatchAds"; }
    bool isPopup() const override { return true; }

private:
    void showMilestones() const;
    void onVideoClosed(bool isRewarded) const;
};
