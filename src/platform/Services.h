#pragma once

#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Links.h"
#include "platform/ads/AdsClient.h"

#include <memory>

namespace platform {

// What the game asks of the world outside it. These start as the desktop's local clients; a host may replace any of
// them before the game launches.
struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<Links> links;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<AdsClient> ads;
};

Services& services();

} // namespace platform
