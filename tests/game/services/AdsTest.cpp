/*
 * Drives the ads through the game's own helpers, with a scripted client or the local one behind
 * them, and checks what the player gets, which layer is on top and how often something was loaded
 * or shown. The answers to videos land in the fixture's list, 1 for a reward and 0 otherwise. A
 * test that needs another client puts it in before launching, because the launch already starts
 * loading.
 */
#include "data/SaveManager.h"
#include "engine/files/Settings.h"
#include "game/support/GameTest.h"
#include "platform/FileAnalytics.h"
#include "platform/Services.h"
#include "services/AppUtils.h"
#include "ui/DialogLayer.h"

#include <thread>

namespace {

using testing::ElementsAre;

class Ads : public GameTest {
protected:
    void watch(engine::Node& screen) {
        AppUtils::showVideo(screen, [this](float amount) { rewards.push_back(amount); });
    }
    static bool isShowing(const char* name) { return engine::runtime().overlay().child(name) != nullptr; }

    std::vector<float> rewards;
};

TEST_F(Ads, AFailedVideoLoadIsRetriedFiveTimesThenOnDemand) {
    session.ads->videoLoadsToFail = 6;
    launch();
    session.wait(1);
    // The first try and five retries, all failed.
    EXPECT_EQ(session.ads->videoLoads, 6);
    // Nothing is loaded, so the answer is 0 at once with a message, and asking starts a seventh
    // load, the first that may succeed.
    watch(*layers().getTopLayer());
    EXPECT_THAT(rewards, ElementsAre(0));
    EXPECT_EQ(session.topScene(), "Dialog");
    session.step(2);
    EXPECT_TRUE(AppUtils::isVideoLoaded());
}

TEST_F(Ads, AVideoAnswersOnceAndNeverToAScreenThatHasGone) {
    launch();
    for (const auto outcome : {playtest::AdOutcome::Reward, playtest::AdOutcome::Cancel}) {
        session.ads->outcome = outcome;
        watch(*layers().getTopLayer());
        EXPECT_EQ(session.topScene(), "Waiting");
        session.wait(6);
        EXPECT_EQ(session.topScene(), "Start");
    }
    watch(*layers().getTopLayer());
    // The screen that asked is gone before its answer arrives, so the third video adds nothing to
    // the list.
    layers().setLayer(DialogLayer::create(""));
    session.wait(1);
    EXPECT_THAT(rewards, ElementsAre(1, 0));
}

// The end-of-stage ad fails its first load.
class FlakyInterstitial : public playtest::ScriptedAds {
public:
    FlakyInterstitial() : ScriptedAds(playtest::AdOutcome::Reward) {}

    int loads = 0; // counted as they complete

protected:
    // Counts only the loads of the end-of-stage ad, and of those just the first fails; the rest is
    // up to the scripted client.
    bool succeeds(platform::AdPlacement placement, platform::AdOperation operation) override {
        if (placement == platform::AdPlacement::EndStage && operation == platform::AdOperation::Load)
            return ++loads > 1;
        return ScriptedAds::succeeds(placement, operation);
    }
};

TEST_F(Ads, AnInterstitialThatIsNotLoadedLoadsInsteadOfShowingAndReloadsOnceShown) {
    auto* ads = new FlakyInterstitial;
    // reset() takes ownership and destroys the client that was there, so the session's pointer has
    // to follow.
    platform::services().ads.reset(ads);
    session.ads = ads;
    launch();
    // The failed load is not tried again by itself, unlike a video's.
    EXPECT_EQ(ads->loads, 1);
    AppUtils::showAd(AdType::EndStage);
    AppUtils::showAd(AdType::EndStage); // the load is still on its way
    session.step(2);
    EXPECT_EQ(ads->loads, 2);
    EXPECT_EQ(ads->fullScreenAdsShown, 0);
    for (const int shown : {1, 2}) {
        AppUtils::showAd(AdType::EndStage);
        EXPECT_EQ(ads->fullScreenAdsShown, shown);
        session.step(2);
    }
    // Two loads before the first ad, then one after each of the two shown.
    EXPECT_EQ(ads->loads, 4);
}

TEST_F(Ads, NoAdsTakesTheBannerAwayAndSparesInterstitials) {
    launch();
    EXPECT_TRUE(isShowing("banner"));
    AppUtils::setNoAds(true);
    AppUtils::showAd(AdType::EndStage);
    session.wait(1);
    EXPECT_FALSE(isShowing("banner"));
    EXPECT_EQ(session.ads->fullScreenAdsShown, 0);
    EXPECT_FALSE(AppUtils::rate()); // no link is set
}

// The real client, with its own thread.
TEST_F(Ads, TheGameStandsStillUnderAVideoUntilItEndsOrIsCancelled) {
    platform::services().ads = std::make_unique<platform::LocalAds>();
    launch();
    // The client's thread runs in real time while the frames are simulated; sleeping a millisecond
    // at each check gives it time to get on.
    const auto await = [&](const std::function<bool()>& condition) {
        return session.waitFor([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), condition(); },
                               120);
    };
    int ticks = 0;
    engine::runtime().scene()->everyFrame("tick", [&](float) { ++ticks; });
    for (const bool cancels : {false, true}) {
        ASSERT_TRUE(await(AppUtils::isVideoLoaded));
        // The scene ticked while the video was loading; only frames under the ad are to count.
        ticks = 0;
        watch(*layers().getTopLayer());
        session.wait(2);
        EXPECT_TRUE(isShowing("fullScreenAd"));
        EXPECT_EQ(ticks, 0);
        if (cancels)
            session.press(engine::Key::Back);
        ASSERT_TRUE(await([&] { return session.topScene() == "Start"; }));
    }
    EXPECT_THAT(rewards, ElementsAre(1, 0));
}

// The count since installing outlives the process; the one since opening does not.
TEST_F(Ads, EveryVideoIsReportedWithBothCounts) {
    launch();
    // Stands for two videos in earlier runs, so the next ones are the third and fourth since
    // installing, but the first and second since opening.
    engine::settings::set("watch_since_install", 2);
    save().setInt(SaveKey::Gem, 7);
    // 7 is no known action and is reported as Unknown.
    AppUtils::Analytics::watchAds(7, 0, true);
    AppUtils::Analytics::watchAds(AppUtils::Analytics::kShop, 5, false);
    std::vector<std::string> reports;
    std::ifstream log(engine::files::writableDirectory() + platform::FileAnalytics::kFileName);
    for (std::string line; std::getline(log, line);)
        if (const auto start = line.find(R"("event":"watch_ads")"); start != line.npos)
            reports.push_back(line.substr(start));
    EXPECT_THAT(reports, ElementsAre(R"("event":"watch_ads","player_stage":1,"player_gem":7,"user_action":"Unknown",)"
                                     R"("gem_gained":0,"is_canceled":"true","count_since_opening_app":1,)"
                                     R"("count_since_installing_app":3})",
                                     R"("event":"watch_ads","player_stage":1,"player_gem":7,"user_action":"Shop",)"
                                     R"("gem_gained":5,"is_canceled":"false","count_since_opening_app":2,)"
                                     R"("count_since_installing_app":4})"));
    EXPECT_EQ(engine::settings::getInt("watch_since_install", 0), 4);
}

TEST_F(Ads, TheAnalyticsFileStaysWithinItsLimit) {
    platform::FileAnalytics analytics(300);
    for (int i = 0; i < 50; ++i)
        analytics.logEvent("event", {{"n", i}, {"text", "a\"b"}});
    // Looks at all files in the directory, so the limit would hold for each one the log is split
    // into as well.
    for (const auto& entry : std::filesystem::directory_iterator(engine::files::writableDirectory()))
        EXPECT_LE(entry.file_size(), 300u);
}

} // namespace
