#include "playtest/ScriptedPlatform.h"

#include "engine/core/Runtime.h"
#include "platform/DesktopDevice.h"
#include "platform/Services.h"

namespace playtest {

using namespace platform;

namespace {

class GameClock : public Clock {
public:
    // Keeps a reference, so each change to the session's time shows at the next call.
    explicit GameClock(const double& now) : now_(now) {}
    std::time_t now() const override { return static_cast<std::time_t>(now_); }

private:
    const double& now_;
};

class FixedDevice : public DesktopDevice {
public:
    explicit FixedDevice(const std::string& locale) : code_(languageCodeOfLocale(locale)) {}
    std::string languageCode() const override { return code_; }

private:
    std::string code_;
};

class UnopenedLinks : public Links {
public:
    // Opens nothing, and reports success for a link that is not empty.
    bool open(const std::string& link) override { return !link.empty(); }
};

} // namespace

void ScriptedAds::onClientThread(std::function<void()> work) {
    engine::post(std::move(work));
}

bool ScriptedAds::succeeds(AdPlacement placement, AdOperation operation) {
    // Video loads ignore the outcome: with videoLoadsToFail at 2, the first and second fail and
    // the third succeeds. Other operations fail only for None.
    if (placement == AdPlacement::Video && operation == AdOperation::Load)
        return ++videoLoads > videoLoadsToFail;
    return outcome != AdOutcome::None;
}

void ScriptedAds::presentFullScreen(AdPlacement placement) {
    ++fullScreenAdsShown;
    // Only a video can earn the reward; Cancel closes it without one.
    reportClosed(placement, placement == AdPlacement::Video && outcome == AdOutcome::Reward);
}

ScriptedAds& installScriptedPlatform(const double& now, const std::string& locale, AdOutcome ads) {
    services().clock = std::make_unique<GameClock>(now);
    services().device = std::make_unique<FixedDevice>(locale);
    services().links = std::make_unique<UnopenedLinks>();
    services().ads = std::make_unique<ScriptedAds>(ads);
    // The services own the ads, so the reference lasts until they are replaced.
    return static_cast<ScriptedAds&>(*services().ads);
}

} // namespace playtest
