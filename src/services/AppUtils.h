#pragma once

#include "data/GameTypes.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsClient.h"

#include <atomic>
#include <span>

namespace engine {
class Node;
}

enum class AdType { Banner, EndStage, QuitGame, OpenGame };

// The bridge to ads, analytics and the store. Call it on the main thread only.
class AppUtils {
public:
    using Parameters = std::vector<platform::EventParameter>;
    // Gets the reward amount; anything below 1 means no reward.
    using VideoCallback = std::function<void(float amount)>;

    static void init();

    // An ad that is not loaded yet starts loading and is not shown.
    static void showAd(AdType type);
    static void hideAd(AdType type);
    static void setNoAds(bool flag);
    static bool isNoAds() { return _isNoAds; }

    static void loadVideo();
    static bool isVideoLoaded();
    // `onClosed` runs once, unless `screen` has gone by then. Without a video it gets 0 at once, and a notice shows.
    static void showVideo(engine::Node& screen, VideoCallback onClosed);

    static bool rate();

    static void setCurrentScreen(const std::string& screenName);
    static void setUserProperty(const std::string& name, const std::string& value);
    static void logEvent(const std::string& name, const Parameters& parameters = {});
    static void logEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);

    // The events that several screens send in one shape.
    class Analytics {
    public:
        enum VideoAction { kSelectCharacter, kShop, kSlotReward, kWatchAds };
        enum CharacterAction { kBought, kTried };
        enum RateAction { kLater, kDislike, kRate };

        static void spendVirtualCurrency(const std::string& itemName, const std::string& currencyName, int value);
        static void watchAds(int actionIndex, int gems, bool cancelled);
        static void buyOrTryCharacter(int buyOrTry, PlayerType character);
        static void rateDialog(int actionIndex);

        static platform::EventParameter playerStage();
        static platform::EventParameter flag(const std::string& name, bool value);
        static platform::EventParameter userAction(std::span<const char* const> labels, int index);
    };

private:
    class RewardedVideoListener : public platform::AdListener {
    public:
        void onRewarded(float rewardAmount) override { amount = rewardAmount; }
        void onHidden(platform::AdPlacement placement) override;

        VideoCallback onClosed;
        std::atomic<float> amount;
    };

    class InterstitialAdListener : public platform::AdListener {
    public:
        void onHidden(platform::AdPlacement placement) override { load(placement); }
    };

    static void load(platform::AdPlacement placement);
    static void onVideoLoaded(bool succeeded);
    static void closeVideo();

    static inline bool _isNoAds = false, _isBannerShown = false;
    static inline std::atomic<int> _videoRetries = 0;
    static RewardedVideoListener s_videoListener;
    static InterstitialAdListener s_interstitialAdListener;
};
