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
    EXPECT_EQ(session.ads->videoLoads, 6);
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
    layers().setLayer(DialogLayer::create(""));
    session.wait(1);
    EXPECT_THAT(rewards, ElementsAre(1, 0));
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
    const auto await = [&](const std::function<bool()>& condition) {
        return session.waitFor([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), condition(); },
                               120);
    };
    int ticks = 0;
    engine::runtime().scene()->everyFrame("tick", [&](float) { ++ticks; });
    for (const bool cancels : {false, true}) {
        ASSERT_TRUE(await(AppUtils::isVideoLoaded));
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

TEST_F(Ads, TheAnalyticsFileStaysWithinItsLimit) {
    platform::FileAnalytics analytics(300);
    for (int i = 0; i < 50; ++i)
        analytics.logEvent("event", {{"n", i}, {"text", "a\"b"}});
    for (const auto& entry : std::filesystem::directory_iterator(engine::files::writableDirectory()))
        EXPECT_LE(entry.file_size(), 300u);
}

} // namespace
