/*
 * Declares the local ads client, its table of results for each placement, and the hooks by which a
 * subclass can change where jobs run, how they turn out and how an ad is presented. A subclass
 * that presents ads its own way can announce their end through reportClosed.
 */
#pragma once

#include "engine/core/Worker.h"
#include "engine/scene/Node.h"
#include "platform/ads/AdsClient.h"

#include <array>
#include <mutex>

namespace platform {

// Our own ads: tips and pictures of the game, drawn over it. Nothing uses the network.
class LocalAds : public AdsClient {
public:
    void start(const std::string& appId, std::function<AdCopy(AdPlacement)> nextCopy) override;
    void initialize(AdPlacement placement, const std::string& unitId, Completion done) override;
    void setListener(AdPlacement placement, AdListener* listener) override;
    void load(AdPlacement placement, const AdRequest& request, Completion done) override;
    void show(AdPlacement placement) override;
    void hideBanner() override;
    void moveBannerToBottom() override;
    AdResult lastResult(AdPlacement placement, AdOperation operation) const override;

protected:
    // A scripted client replaces these three.
    virtual void onClientThread(std::function<void()> work);
    // Called from the queued job, so an override runs on the client's thread.
    virtual bool succeeds(AdPlacement /*placement*/, AdOperation /*operation*/) { return true; }
    virtual void presentFullScreen(AdPlacement placement);

    void reportClosed(AdPlacement placement, bool isRewarded);

private:
    // One for each AdPlacement, with results indexed by AdOperation. Both enums have five values,
    // and the array sizes have to grow with them.
    struct State {
        std::array<AdResult, 5> results{};
        AdListener* listener = nullptr;
    };

    void perform(AdPlacement placement, AdOperation operation, Completion done = {});
    void setResult(AdPlacement placement, AdOperation operation, AdResult result);
    void stop();

    std::function<AdCopy(AdPlacement)> nextCopy_;
    // Weak because the overlay owns the banner.
    engine::Weak<engine::Node> banner_;
    // Mutable so that the const lastResult can lock it.
    mutable std::mutex mutex_;
    std::array<State, 5> states_;
    std::unique_ptr<engine::Worker> worker_;
};

} // namespace platform
