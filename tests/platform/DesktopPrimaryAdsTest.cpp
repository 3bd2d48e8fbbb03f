/*
 * Runs the simulated ad SDK against a test engine whose clock is stepped by hand, and compares the
 * listener's event log with the expected order. Ads load after a delay, show an overlay with a
 * countdown and end as the configured viewer behaves; rates in the config decide whether loading
 * and presenting succeed. In scripted mode nothing happens by itself and the test raises the
 * events. Banners are checked for visibility, for size, and for their place on screen as the safe
 * area or the screen size changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "platform/DesktopPrimaryAds.h"
#include "platform/PlatformServices.h"
#include "support/TestEngine.h"
#include "support/AdEventLog.h"

using namespace tunefall;
using namespace engine;
using tunefall::test::AdEventLog;
using tunefall::test::TestEngine;
using AdEvent = DesktopPrimaryAds::Event;
using AdState = DesktopPrimaryAds::AdState;
using Strings = std::vector<std::string>;

namespace {

struct PrimaryAdsSimulation : ::testing::Test {
    std::shared_ptr<FullScreenAd> makeAd(FullScreenFormat format) {
        std::shared_ptr<FullScreenAd> ad = sdk->createFullScreenAd(format, "unit");
        ad->setListener(log.fullScreenListener());
        return ad;
    }
    // Steps past the load delay, then empties the log, so a test that starts here sees events from
    // show() onwards and no "loaded". Rates that affect loading have to be set before the call.
    std::shared_ptr<FullScreenAd> loadedAd(FullScreenFormat format) {
        std::shared_ptr<FullScreenAd> ad = makeAd(format);
        ad->load();
        test.stepSeconds(1.1);
        EXPECT_TRUE(ad->isLoaded());
        log.clear();
        return ad;
    }
    // Looks up the newest ad of that format, so one must have been created, and creating another
    // changes the answer.
    int serialOf(FullScreenFormat format) { return sdk->latestAd(format)->serial; }
    // Press and release fall in different frames so that the input is seen as a click, and the two
    // steps afterwards let its effects happen.
    void clickAt(Vec2 point) {
        test.engine().input().mouseDown(0, point);
        test.step();
        test.engine().input().mouseUp(0, point);
        test.step(2);
    }

    // The engine comes first because the SDK is created with it running, and being destroyed last
    // it also outlives the SDK.
    TestEngine test{tunefall::test::withGameAssets()};
    std::shared_ptr<DesktopPrimaryAds> sdk = DesktopPrimaryAds::create();
    AdEventLog log;
};

}  // namespace

TEST_F(PrimaryAdsSimulation, InitialisesAfterItsLatencyOnItsOwnThread) {
    sdk->initialise([this] { log.add("initialised"); });
    EXPECT_FALSE(sdk->isInitialised());
    test.stepSeconds(0.5);
    EXPECT_TRUE(sdk->isInitialised());
    ASSERT_EQ(log.events(), Strings{"initialised"});
    EXPECT_EQ(log.threads()[0], sdk->eventThreadId());
    // Callbacks arrive on a thread of the SDK's own, so a listener may not assume that it runs on
    // the thread that steps the engine.
    EXPECT_NE(log.threads()[0], std::this_thread::get_id());
}

TEST_F(PrimaryAdsSimulation, RewardedWatchedToTheEndPaysThenCloses) {
    auto ad = makeAd(FullScreenFormat::Rewarded);
    ad->load();
    // The two steps bracket the load delay: not loaded after 0.9 s, loaded after 1.1 s.
    test.stepSeconds(0.9);
    EXPECT_FALSE(ad->isLoaded());
    test.stepSeconds(0.2);
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    DesktopAdOverlay* overlay = sdk->overlay(serialOf(FullScreenFormat::Rewarded));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->formatLabel(), "Có thưởng");
    EXPECT_EQ(overlay->countdownText(), "5");
    EXPECT_EQ(overlay->getComponent<Canvas>()->sortingOrder(), DesktopAdOverlay::kSortingOrder);
    test.stepSeconds(2.5);
    // After 2.5 of 5 seconds 2.5 are left, and the countdown rounds up to 3, so 0 is not shown
    // before the time is over.
    EXPECT_EQ(overlay->countdownText(), "3");
    // Brings the total to 5.6 s, past the end of the ad.
    test.stepSeconds(3.1);
    EXPECT_EQ(log.events(), (Strings{"loaded", "opened", "paid", "reward", "closed"}));
    for (std::thread::id thread : log.threads()) EXPECT_EQ(thread, sdk->eventThreadId());
    // The closed event comes before the overlay is gone, so a frame has to pass before looking it
    // up.
    test.step();
    EXPECT_EQ(sdk->overlay(serialOf(FullScreenFormat::Rewarded)), nullptr);
    // An ad can be shown once; another showing needs a new load.
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(PrimaryAdsSimulation, OverlayNamesTheAdAndItsFormat) {
    auto ad = loadedAd(FullScreenFormat::Interstitial);
    ad->show();
    DesktopAdOverlay* overlay = sdk->overlay(serialOf(FullScreenFormat::Interstitial));
    ASSERT_NE(overlay, nullptr);
    Strings texts;
    for (Text* text : overlay->sceneObject().getComponentsInChildren<Text>()) texts.push_back(text->text());
    // The texts come in the order of the overlay's children: heading, format, countdown and close
    // button.
    EXPECT_EQ(texts, (Strings{"Quảng cáo", "Xen kẽ", "5", "Đóng"}));
}

TEST_F(PrimaryAdsSimulation, LoadOutcomesFollowTheBehaviour) {
    struct Case {
        double fillRate;
        double loadErrorRate;
        std::string expected;
    };
    // Rates of 0 and 1 leave nothing to chance. The third case has full fill and still fails, so a
    // load error takes precedence over fill, and the two failures are told apart by their codes.
    for (const Case& c : {Case{1, 0, "loaded"}, Case{0, 0, "failed to load 3"}, Case{1, 1, "failed to load 2"}}) {
        sdk->config().interstitial.fillRate = c.fillRate;
        sdk->config().interstitial.loadErrorRate = c.loadErrorRate;
        log.clear();
        auto ad = makeAd(FullScreenFormat::Interstitial);
        ad->load();
        test.stepSeconds(1.1);
        EXPECT_EQ(log.events(), Strings{c.expected}) << c.fillRate << " " << c.loadErrorRate;
    }
}

TEST_F(PrimaryAdsSimulation, FailedPresentAndShowingTwiceReportFailures) {
    // Affects presenting alone, so the ad still loads.
    sdk->config().interstitial.presentErrorRate = 1;
    auto broken = loadedAd(FullScreenFormat::Interstitial);
    broken->show();
    EXPECT_EQ(log.events(), Strings{"failed to present 0"});
    EXPECT_EQ(sdk->overlay(serialOf(FullScreenFormat::Interstitial)), nullptr);
    log.clear();
    // The failed attempt has used up the ad, so the second one reports 5 rather than 0. An ad that
    // was never loaded reports 4.
    broken->show();
    EXPECT_EQ(log.events(), Strings{"failed to present 5"});
    log.clear();
    auto notLoaded = makeAd(FullScreenFormat::Interstitial);
    notLoaded->show();
    EXPECT_EQ(log.events(), Strings{"failed to present 4"});
}

// The ad still earns its "paid" event when it opens; what closing early costs is the reward.
TEST_F(PrimaryAdsSimulation, ViewerWhoClosesEarlyGetsNoReward) {
    sdk->config().rewarded.viewer = AdViewer::ClosesEarly;
    auto ad = loadedAd(FullScreenFormat::Rewarded);
    ad->show();
    test.stepSeconds(6);
    EXPECT_EQ(log.events(), (Strings{"opened", "paid", "closed"}));
}

TEST_F(PrimaryAdsSimulation, NeverClosingAdStaysUpUntilDongIsClicked) {
    sdk->config().rewarded.viewer = AdViewer::NeverCloses;
    auto ad = loadedAd(FullScreenFormat::Rewarded);
    ad->show();
    test.stepSeconds(20);
    // The reward comes when the countdown ends and does not wait for the ad to be closed.
    EXPECT_EQ(log.events(), (Strings{"opened", "paid", "reward"}));
    DesktopAdOverlay* overlay = sdk->overlay(serialOf(FullScreenFormat::Rewarded));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->countdownText(), "0");
    // The button's rectangle is read straight after this, so the layout has to be up to date or
    // the click could land elsewhere.
    Canvas::forceUpdateCanvases();
    SceneObject& button = overlay->closeButton()->sceneObject();
    clickAt(screenBounds(objectToScreen(button), button.rectTransform()->rect()).center());
    EXPECT_EQ(log.events(), (Strings{"opened", "paid", "reward", "closed"}));
    EXPECT_EQ(sdk->overlay(serialOf(FullScreenFormat::Rewarded)), nullptr);
}

TEST_F(PrimaryAdsSimulation, ClosingARewardedAdBeforeItsEndIsASkip) {
    sdk->config().rewarded.viewer = AdViewer::Person;
    auto ad = loadedAd(FullScreenFormat::Rewarded);
    ad->show();
    test.stepSeconds(2);
    sdk->overlay(serialOf(FullScreenFormat::Rewarded))->closeButton()->press();
    // Goes on past the ad's full length, to show that no reward turns up late.
    test.stepSeconds(5);
    EXPECT_EQ(log.events(), (Strings{"opened", "paid", "closed"}));
}

// Each run gets its own engine, SDK and log, so the seed is all that the two runs share.
TEST(PrimaryAdsSeed, SameSeedReplaysTheSameOutcomes) {
    auto outcomes = [](std::uint64_t seed) {
        TestEngine run;
        DesktopPrimaryAdsConfig config;
        config.seed = seed;
        config.interstitial.fillRate = 0.5;
        auto sdk = DesktopPrimaryAds::create(config);
        AdEventLog log;
        for (int i = 0; i < 24; ++i) {
            auto ad = sdk->createFullScreenAd(FullScreenFormat::Interstitial, "unit");
            ad->setListener(log.fullScreenListener());
            ad->load();
        }
        // The 24 loads wait side by side, so one delay settles them all.
        run.stepSeconds(1.1);
        return log.events();
    };
    const Strings first = outcomes(7);
    EXPECT_EQ(first, outcomes(7));
    EXPECT_EQ(first.size(), 24u);
    // With half the loads expected to fill, a mix of outcomes shows that the rate is drawn for
    // each ad. Without these two checks a constant result would pass as repeatable.
    EXPECT_NE(std::count(first.begin(), first.end(), "loaded"), 0);
    EXPECT_NE(std::count(first.begin(), first.end(), "loaded"), 24);
}

TEST_F(PrimaryAdsSimulation, ScriptedModeWaitsForTheTestAndTakesAnyOrder) {
    sdk->config().scripted = true;
    sdk->initialise([this] { log.add("initialised"); });
    auto ad = makeAd(FullScreenFormat::RewardedInterstitial);
    ad->load();
    // Far longer than any delay used above, yet neither the load nor the initialisation finishes.
    test.stepSeconds(30);
    EXPECT_TRUE(log.events().empty());
    EXPECT_EQ(sdk->latestAd(FullScreenFormat::RewardedInterstitial)->state, AdState::Loading);
    const int serial = serialOf(FullScreenFormat::RewardedInterstitial);
    // Closing an ad that is still loading and was never opened is passed on as it is, which lets
    // tests send sequences the simulation would not produce.
    sdk->raise(serial, AdEvent::Closed);
    sdk->raise(serial, AdEvent::Opened);
    EXPECT_NE(sdk->overlay(serial), nullptr);
    sdk->raise(serial, AdEvent::Paid);
    sdk->raise(serial, AdEvent::Closed);
    sdk->completeInitialisation();
    EXPECT_EQ(log.events(), (Strings{"closed", "opened", "paid", "closed", "initialised"}));
    EXPECT_EQ(sdk->overlay(serial), nullptr);
}

TEST_F(PrimaryAdsSimulation, BannerLoadsVisibleAtTheTopUnlessHidden) {
    auto banner = sdk->createAdaptiveBanner("banner", BannerPosition::Top, 640);
    banner->setListener(log.bannerListener());
    EXPECT_EQ(banner->heightInPixels(), 0);
    banner->load();
    test.stepSeconds(1.1);
    EXPECT_EQ(log.events(), Strings{"banner loaded"});
    // No call to show it was made: a banner appears once it has loaded.
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->widthInPixels(), 640);
    EXPECT_EQ(banner->heightInPixels(), DesktopPrimaryAds::adaptiveBannerHeight(640, engine::Screen::height()));
    banner->hide();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(sdk->latestBanner()->bannerVisible);

    auto hiddenEarly = sdk->createAdaptiveBanner("banner", BannerPosition::Top, 640);
    // Hiding before the load is remembered, so the banner loads without appearing.
    hiddenEarly->hide();
    hiddenEarly->load();
    test.stepSeconds(1.1);
    EXPECT_TRUE(hiddenEarly->isLoaded());
    EXPECT_FALSE(hiddenEarly->isVisible());
}

TEST(PrimaryAdsService, DesktopByDefaultAndReplaceable) {
    TestEngine test;
    PrimaryAds& desktop = PlatformServices::primaryAds();
    EXPECT_NE(dynamic_cast<DesktopPrimaryAds*>(&desktop), nullptr);
    auto scripted = DesktopPrimaryAds::create();
    scripted->config().scripted = true;
    // The service is shared by the whole process, so a test that replaces it has to take its own
    // back out, which passing null does.
    PlatformServices::usePrimaryAds(scripted);
    EXPECT_EQ(&PlatformServices::primaryAds(), scripted.get());
    PlatformServices::usePrimaryAds(nullptr);
    EXPECT_NE(&PlatformServices::primaryAds(), scripted.get());
}

TEST(PrimaryAdsBannerSize, KeepsABannersShapeButNeverTakesMoreThanAStripOfTheScreen) {
    struct Case {
        int width, screenHeight;
        float height;
    };
    // A banner is 5/32 of its width: 640 gives 100 and 1080 gives 168.75, rounded to 169. The
    // height is capped at 15% of the screen: 960 wide would be 150, but 540 tall allows 81. The
    // last case expects 32, more than its 31.25 by width or 22.5 by the cap, so there is a
    // smallest height too.
    for (const Case& c : {Case{640, 1138, 100}, Case{1080, 2400, 169}, Case{1536, 2048, 240},
                          Case{960, 540, 81}, Case{2400, 1080, 162}, Case{200, 150, 32}}) {
        EXPECT_EQ(DesktopPrimaryAds::adaptiveBannerHeight(c.width, c.screenHeight), c.height)
            << c.width << " wide on a screen " << c.screenHeight << " tall";
    }
}

TEST(PrimaryAdsBannerStrip, SitsBelowTheNotchAndFollowsTheSafeArea) {
    tunefall::test::TestEngineOptions notched = tunefall::test::withGameAssets();
    notched.screenWidth = 1170;
    notched.screenHeight = 2532;
    TestEngine test(notched);
    // The area starts at 102 and is 2289 tall, so its top is at 2391, which leaves 141 pixels for
    // the notch under the screen's top at 2532.
    Screen::setSafeArea({0, 102, 1170, 2289});
    std::shared_ptr<DesktopPrimaryAds> sdk = DesktopPrimaryAds::create();
    auto banner = sdk->createAdaptiveBanner("banner", BannerPosition::Top, 1170);
    banner->load();
    test.stepSeconds(1.1);
    SceneObject* strip = SceneObject::find("DesktopBanner/Strip");
    ASSERT_NE(strip, nullptr);
    // Measures afresh on each call, because the strip moves when the safe area changes.
    const auto stripOnScreen = [&] { return screenBounds(objectToScreen(*strip), strip->rectTransform()->rect()); };
    EXPECT_NEAR(stripOnScreen().yMax(), 2391, 0.5f) << "its top edge is the safe area's";
    EXPECT_NEAR(stripOnScreen().height, banner->heightInPixels(), 0.5f);

    // The banner is not loaded again: the strip that is already showing moves up within a frame.
    Screen::clearSafeArea();
    test.step();
    EXPECT_NEAR(stripOnScreen().yMax(), 2532, 0.5f) << "without a notch it meets the screen's top";
}

TEST(PrimaryAdsBannerStrip, ATurnedScreenGivesTheBannerItsNewWidthAndTheHeightForIt) {
    tunefall::test::TestEngineOptions upright = tunefall::test::withGameAssets();
    upright.screenWidth = 1080;
    upright.screenHeight = 1920;
    TestEngine test(upright);
    std::shared_ptr<DesktopPrimaryAds> sdk = DesktopPrimaryAds::create();
    auto banner = sdk->createAdaptiveBanner("banner", BannerPosition::Top, 1080);
    banner->load();
    test.stepSeconds(1.1);
    ASSERT_EQ(banner->heightInPixels(), DesktopPrimaryAds::adaptiveBannerHeight(1080, 1920));
    SceneObject* strip = SceneObject::find("DesktopBanner/Strip");
    ASSERT_NE(strip, nullptr);
    const auto stripOnScreen = [&] { return screenBounds(objectToScreen(*strip), strip->rectTransform()->rect()); };

    // Upright the height is 169, from the width; turned it is 162, from the cap of 15% of 1080.
    // The 7 pixels between them are well over the tolerance below, so keeping the old height would
    // fail.
    Screen::setSize(1920, 1080);
    test.step(2);
    EXPECT_EQ(banner->widthInPixels(), 1920);
    EXPECT_EQ(banner->heightInPixels(), DesktopPrimaryAds::adaptiveBannerHeight(1920, 1080));
    EXPECT_NEAR(stripOnScreen().width, 1920, 0.5f);
    EXPECT_NEAR(stripOnScreen().height, banner->heightInPixels(), 0.5f) << "not the upright height";
    EXPECT_NEAR(stripOnScreen().yMax(), 1080, 0.5f);
}
