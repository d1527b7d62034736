#pragma once

#include "platform/ads/LocalAds.h"

#include <ctime>

namespace playtest {

enum class AdOutcome { Reward, Cancel, None };

// The local ads with everything on a fixed frame: completions are posted, and a full-screen ad closes at once.
class ScriptedAds : public platform::LocalAds {
public:
    explicit ScriptedAds(AdOutcome outcome) : outcome(outcome) {}

    AdOutcome outcome;
    int videoLoadsToFail = 0;
    int videoLoads = 0, fullScreenAdsShown = 0;

protected:
    void onClientThread(std::function<void()> work) override;
    bool succeeds(platform::AdPlacement placement, platform::AdOperation operation) override;
    void presentFullScreen(platform::AdPlacement placement) override;
};

// Replaces the clock, the device's language, the links and the ads. `now` must outlive the game.
ScriptedAds& installScriptedPlatform(const double& now, const std::string& locale, AdOutcome ads);

} // namespace playtest
