#pragma once

#include "engine/render/ColorLayer.h"
#include "platform/ads/AdsClient.h"

namespace platform {

// The look of local ads. Their frames are the loose pictures "ad-*.png".

engine::Ref<engine::Node> makeBanner(const AdCopy& copy);

// Holds the game still until it is closed: an interstitial at any time, a video also by running to its end.
class FullScreenAd : public engine::ColorLayer {
public:
    FullScreenAd(AdCopy copy, bool isVideo, std::function<void(bool isWatched)> onClosed);
    bool init() override;

private:
    void addCountdown(engine::Node& card);
    void close(bool isWatched);

    AdCopy copy_;
    bool isVideo_;
    std::function<void(bool)> onClosed_;
};

} // namespace platform
