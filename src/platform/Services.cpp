/*
 * Builds the default services on the first call to services() and keeps them for the rest of the
 * run, handing out a reference through which a member can be replaced.
 */
#include "platform/Services.h"

#include "platform/DesktopDevice.h"
#include "platform/FileAnalytics.h"
#include "platform/ads/LocalAds.h"

#include <SDL.h>

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    std::time_t now() const override { return std::time(nullptr); }
};

class DesktopLinks : public Links {
public:
    // SDL_OpenURL returns 0 on success. An empty link is refused before SDL is asked.
    bool open(const std::string& link) override { return !link.empty() && SDL_OpenURL(link.c_str()) == 0; }
};

} // namespace

Services& services() {
    static Services instance{std::make_unique<SystemClock>(), std::make_unique<DesktopDevice>(),
                             std::make_unique<DesktopLinks>(), std::make_unique<FileAnalytics>(),
                             std::make_unique<LocalAds>()};
    return instance;
}

} // namespace platform
