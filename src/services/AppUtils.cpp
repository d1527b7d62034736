/*
 * Decides when ads may load and show, and brings news from the ad client's thread back to the main
 * one. init prepares each placement and starts its first load; showAd and showVideo then consult
 * the client's last results, and start a load when nothing is ready. A closed interstitial loads
 * its successor directly from the listener, while a closed video is posted to closeVideo, which
 * works on the layers and runs the caller's callback.
 */
#include "services/AppUtils.h"

#include "app/BuildSettings.h"
#include "data/LanguageManager.h"
#include "engine/core/Runtime.h"
#include "engine/files/Settings.h"
#include "platform/Services.h"
#include "ui/DialogLayer.h"
#include "ui/LayerManager.h"
#include "ui/WaitingLayer.h"

#include <utility>

using namespace platform;

namespace {

constexpr const char* kNoAdsSetting = "is_no_ads";
constexpr AdRequest _adRequest{.birthdayDay = 10, .birthdayMonth = 11, .birthdayYear = 1976, .isChildDirected = true};
constexpr int kMostVideoRetries = 5;
constexpr int kTipCount = 8, kStoryCount = 3;

AdsClient& ads() {
    return *services().ads;
}

// Only the latest result counts, so an ad that is being loaded again or has been used up is not
// done.
bool isDone(AdPlacement placement, AdOperation operation) {
    return ads().lastResult(placement, operation) == AdResult::Succeeded;
}

bool isPending(AdPlacement placement, AdOperation operation) {
    return ads().lastResult(placement, operation) == AdResult::Pending;
}

// Tips and stories come in turn rather than at random, which would disturb the gameplay generator.
AdCopy nextCopy(AdPlacement placement) {
    static int tips = 0, stories = 0;
    // The counter starts at 0 and the texts at 1: the tips run from ad_tip_1 to ad_tip_8 and then
    // begin again. Stories do the same with three.
    if (placement == AdPlacement::Banner)
        return {"", trNumbered("ad_tip_", tips++ % kTipCount + 1), "ad-tip.png"};
    const int story = stories++ % kStoryCount + 1;
    return {trNumbered("ad_title_", story), trNumbered("ad_text_", story),
            "ad-picture-" + std::to_string(story) + ".png"};
}

} // namespace

AppUtils::RewardedVideoListener AppUtils::s_videoListener;
AppUtils::InterstitialAdListener AppUtils::s_interstitialAdListener;

void AppUtils::init() {
    _isNoAds = engine::settings::getBool(kNoAdsSetting, false);
    _isBannerShown = false;
    ads().start(build::kAdAppId, nextCopy);
    for (size_t i = 0; i < std::size(build::kAdUnitIds); ++i) {
        // The index doubles as the placement, so kAdUnitIds has to keep the order of AdPlacement.
        const auto placement = static_cast<AdPlacement>(i);
        ads().initialize(placement, build::kAdUnitIds[i], [placement](bool succeeded) {
            if (!succeeded)
                return;
            // This runs on the client's thread. A listener is set before the load, so it is in
            // place before its ad can be shown.
            if (placement == AdPlacement::Banner)
                ads().moveBannerToBottom();
            else if (placement == AdPlacement::Video)
                ads().setListener(placement, &s_videoListener);
            else
                ads().setListener(placement, &s_interstitialAdListener);
            load(placement);
        });
    }
}

// Runs on either thread.
void AppUtils::load(AdPlacement placement) {
    // A call made while a load is pending adds no second one.
    if (!isDone(placement, AdOperation::Initialize) || isPending(placement, AdOperation::Load))
        return;
    ads().load(placement, _adRequest, [placement](bool succeeded) {
        if (placement == AdPlacement::Video)
            onVideoLoaded(succeeded);
        else if (placement == AdPlacement::Banner && succeeded)
            engine::post([] { layers().updateBanner(); });
    });
}

void AppUtils::showAd(AdType type) {
    // The cast holds because AdType lists the first four values of AdPlacement in the same order.
    const auto placement = static_cast<AdPlacement>(type);
    const bool isBanner = type == AdType::Banner;
    if (_isNoAds || (isBanner && _isBannerShown))
        return;
    if (!isDone(placement, AdOperation::Load))
        return load(placement);
    if (isPending(placement, AdOperation::Show) || isPending(placement, AdOperation::Hide))
        return;
    // Only a banner can set the flag; the |= keeps an interstitial from clearing it.
    _isBannerShown |= isBanner;
    ads().show(placement);
}

// A banner that is showing may be hidden even with no-ads set: that is how it goes when no-ads is bought.
void AppUtils::hideAd(AdType type) {
    if (type != AdType::Banner || !_isBannerShown || !isDone(AdPlacement::Banner, AdOperation::Show) ||
        isPending(AdPlacement::Banner, AdOperation::Hide))
        return;
    _isBannerShown = false;
    ads().hideBanner();
}

void AppUtils::setNoAds(bool flag) {
    _isNoAds = flag;
    // Stored as well as set, because init reads it back at the next launch.
    engine::settings::set(kNoAdsSetting, flag);
    if (flag)
        hideAd(AdType::Banner);
}

void AppUtils::loadVideo() {
    load(AdPlacement::Video);
}

void AppUtils::onVideoLoaded(bool succeeded) {
    // Five failures in a row are each retried at once; the sixth gives up and resets the count, as
    // a success does. By now the failed load is no longer Pending, so load lets the retry through.
    if (!succeeded && _videoRetries++ < kMostVideoRetries)
        loadVideo();
    else
        _videoRetries = 0;
}

bool AppUtils::isVideoLoaded() {
    return isDone(AdPlacement::Video, AdOperation::Load);
}

void AppUtils::showVideo(engine::Node& screen, VideoCallback onClosed) {
    if (!isVideoLoaded()) {
        const bool isInitialized = isDone(AdPlacement::Video, AdOperation::Initialize);
        loadVideo();
        onClosed(0);
        return DialogLayer::show(tr(isInitialized ? "key_notice_ads_loading" : "key_notice_ads_not_init"));
    }
    // The waiting layer covers the screen until closeVideo takes it away.
    layers().pushLayer(engine::make<WaitingLayer>());
    // The screen is held weakly, so a callback for a screen that has gone is skipped.
    s_videoListener.onClosed = [screen = engine::Weak(&screen), onClosed = std::move(onClosed)](float amount) {
        if (screen)
            onClosed(amount);
    };
    // Reset before each showing. Otherwise a video closed early would pay out the amount left from
    // the one before.
    s_videoListener.amount = 0;
    ads().show(AdPlacement::Video);
}

void AppUtils::RewardedVideoListener::onHidden(AdPlacement /*placement*/) {
    engine::post(closeVideo);
}

void AppUtils::closeVideo() {
    // Only a waiting layer is popped, so another layer that has come on top stays.
    if (dynamic_cast<WaitingLayer*>(layers().getTopLayer()))
        layers().popLayer();
    loadVideo();
    // The callback is taken out before it is called. It runs once at most, and if it starts
    // another video, the callback stored for that one is not lost.
    if (const VideoCallback onClosed = std::exchange(s_videoListener.onClosed, nullptr))
        onClosed(s_videoListener.amount);
}

bool AppUtils::rate() {
    // The web link is tried only when the store app's link fails to open; false means that neither
    // did.
    return services().links->open(build::kStoreAppLink) || services().links->open(build::kStoreWebLink);
}
