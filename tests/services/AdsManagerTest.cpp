/*
 * Drives one AdsManager through scripted primary and secondary SDKs and checks which outcomes its
 * callers hear, in what order, and what it reports and loads next. A test loads the ads it wants,
 * asks for a show through a fixture helper, raises the events an SDK or viewer would cause, then
 * compares the names the recorder heard. Repeated and late events are raised on purpose, since a
 * request that has ended must ignore them. Stepping the engine moves the clock that the pacing
 * gate and the loading overlay run on. The last tests cover the banner, which can be hidden before
 * its ad or the SDK is ready.
 */
#include <gtest/gtest.h>

#include "core/AlphaLoading.h"
#include "core/GameConstants.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/time/Time.h"
#include "services/BannerArea.h"
#include "support/ScriptedAds.h"

using namespace tunefall;
using tunefall::test::AdOutcomes;
using tunefall::test::ScriptedAds;
using tunefall::test::TestEngine;
using Strings = std::vector<std::string>;
using AdEvent = DesktopPrimaryAds::Event;
using AdState = DesktopPrimaryAds::AdState;

namespace {

// GoogleTest builds a new fixture for each test, so a test begins with a fresh engine and a
// manager whose SDKs have started but whose ads are still loading. Checks can follow
// scripted.raise directly, because that helper has the event handled on the main thread before it
// returns.
struct AdsManagerFlow : ::testing::Test {
    bool overlayUp() { return AlphaLoading::instance->get() != nullptr; }
    // The recorder turns the bool of the first callback into "shown" or "not shown". A full show
    // is therefore heard as "shown", "closed", and a refusal as "not shown" alone.
    void showInterstitial(bool isInGame) {
        ads.ShowAdsAndLoading(isInGame, outcomes.shown(), outcomes.callback("closed"));
    }
    void showRewarded() {
        ads.ShowRewardedAd(outcomes.callback("success"), outcomes.callback("fail"), outcomes.callback("skip"));
    }
    void showRewardedInterstitial() {
        ads.ShowRewardedInterstitialAd(outcomes.callback("success"), outcomes.callback("fail"),
                                       outcomes.callback("skip"));
    }
    // Finds the record by serial alone; the format serves the failure message. An unknown serial
    // marks the test failed but does not stop it, and the 0 returned lets the caller's comparison
    // go on.
    int showCalls(FullScreenFormat format, int serial) {
        for (const auto& record : scripted.primary->ads()) {
            if (record.serial == serial) return record.showCalls;
        }
        ADD_FAILURE() << "no ad " << serial << " of " << fullScreenFormatName(format);
        return 0;
    }
    // Raising by format reaches the newest ad of that format. For both rewarded formats that is
    // still the ad on screen, as its replacement is requested when it closes. An interstitial is
    // replaced as soon as it is shown, so tests that show one keep its serial instead of calling
    // this.
    void watch(FullScreenFormat format, bool toTheEnd) {
        scripted.raise(format, AdEvent::Opened);
        if (toTheEnd) scripted.raise(format, AdEvent::EarnedReward);
        scripted.raise(format, AdEvent::Closed);
    }

    // Members are built in this order and destroyed in reverse: the scripted SDKs need the engine,
    // and start() needs both to create the manager that ads refers to.
    TestEngine test{tunefall::test::withGameAssets()};
    ScriptedAds scripted{test};
    AdsManager& ads = scripted.start();
    AdOutcomes outcomes;
    // GoogleTest constructs the fixture on the thread that runs the test body, so this is the
    // thread on which callers must hear their outcomes.
    const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace

TEST_F(AdsManagerFlow, StartsBothSdksThenLoadsTheBannerAndEveryFormat) {
    EXPECT_EQ(AdsManager::ins->get(), &ads);
    EXPECT_TRUE(scripted.primary->isInitialised());
    EXPECT_FLOAT_EQ(scripted.primary->adVolume(), 0.5f);
    EXPECT_EQ(scripted.secondary->gameId(), "4810375");
    EXPECT_FALSE(scripted.secondary->testMode());
    EXPECT_EQ(scripted.secondary->listenerCount(), 1u);
    for (FullScreenFormat format :
         {FullScreenFormat::Interstitial, FullScreenFormat::Rewarded, FullScreenFormat::RewardedInterstitial}) {
        // The lookup can come back empty, so the ASSERT has to stand before the state is read.
        auto ad = scripted.primary->latestAd(format);
        ASSERT_TRUE(ad) << fullScreenFormatName(format);
        EXPECT_EQ(ad->state, AdState::Loading);
    }
    EXPECT_EQ(scripted.primary->latestAd(FullScreenFormat::Rewarded)->unitId, ads.settings.rewardedUnitId);
    ASSERT_TRUE(scripted.primary->latestBanner());
    EXPECT_EQ(scripted.primary->latestBanner()->unitId, ads.settings.bannerUnitId);
}

// The handle turns false once its object is destroyed, which takes a frame. The count of one
// initialise call shows that the duplicate left the SDK alone before it went.
TEST_F(AdsManagerFlow, ASecondManagerRemovesItsObjectAndTheFirstSurvives) {
    engine::Ref<engine::SceneObject> second = engine::instantiate("AdsManager");
    test.step();
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::ins->get(), &ads);
    EXPECT_EQ(scripted.secondary->initialiseCalls(), 1);
}

TEST_F(AdsManagerFlow, InterstitialShownThenClosedOnceAndPacedFiveSeconds) {
    scripted.loadAll();
    const int shownSerial = scripted.serial(FullScreenFormat::Interstitial);
    showInterstitial(true);
    EXPECT_EQ(outcomes.heard(), Strings{"shown"});
    EXPECT_TRUE(overlayUp());
    EXPECT_EQ(showCalls(FullScreenFormat::Interstitial, shownSerial), 1);
    EXPECT_NE(scripted.serial(FullScreenFormat::Interstitial), shownSerial);  // the next one is loading
    scripted.raise(shownSerial, AdEvent::Opened);
    scripted.raise(shownSerial, AdEvent::Closed);
    scripted.raise(shownSerial, AdEvent::Closed);  // repeated: nothing more
    EXPECT_EQ(outcomes.heard(), (Strings{"shown", "closed"}));
    EXPECT_TRUE(outcomes.allOnThread(mainThread));
    // The overlay outlives the outcome by a short delay, so it is checked after 0.6 s and not
    // straight after the close.
    test.stepSeconds(0.6);
    EXPECT_FALSE(overlayUp());

    scripted.loadAll();
    outcomes.clear();
    // Only 0.6 s have passed since the first show, so the pacing gate refuses although a new ad is
    // loaded. After five more seconds, at 5.6 s, the same request goes through.
    showInterstitial(true);
    EXPECT_EQ(outcomes.heard(), Strings{"not shown"});
    test.stepSeconds(5);
    showInterstitial(true);
    EXPECT_EQ(outcomes.heard(), (Strings{"not shown", "shown"}));
    // Three requests leave two ad events: a refusal by the pacing gate is not reported, neither as
    // a show nor as a failed one.
    ASSERT_EQ(scripted.adEvents().size(), 2u);
    EXPECT_EQ(scripted.adEvents()[0], AnalyticsEvent::ad(AdAction::Show, AdType::Interstitial, "primary",
                                                         ads.settings.interstitialUnitId));
}

// Asks at about 0, 30 and 61 seconds. The refusal at 30 does not restart the minute, or the
// request at 61 would come only 31 seconds into a new one and be refused too.
TEST_F(AdsManagerFlow, MenusGetNothingInTheFirstMinuteAndNoDesignEvent) {
    scripted.loadAll();
    showInterstitial(false);
    test.stepSeconds(30);
    showInterstitial(false);
    EXPECT_EQ(outcomes.heard(), (Strings{"not shown", "not shown"}));
    EXPECT_TRUE(scripted.designEvents().empty());
    EXPECT_FALSE(overlayUp());
    test.stepSeconds(31);
    showInterstitial(false);
    EXPECT_EQ(outcomes.heard().back(), "shown");
    ASSERT_EQ(scripted.designEvents().size(), 1u);
    EXPECT_EQ(scripted.designEvents()[0], AnalyticsEvent::design("Ads:ShowAds:NotMain", 1));
}

TEST_F(AdsManagerFlow, NothingToShowAnswersNotShownAndRestartsBothIntervals) {
    // Gets past the menu's first minute, so that the answer comes from the lack of an ad and not
    // from the pacing gate.
    test.stepSeconds(61);
    showInterstitial(false);
    EXPECT_EQ(outcomes.heard(), Strings{"not shown"});
    // The design event counts a request that passed the gate, even when no ad could be shown for
    // it.
    EXPECT_EQ(scripted.designEvents().size(), 1u);
    ASSERT_EQ(scripted.adEvents().size(), 1u);
    EXPECT_EQ(scripted.adEvents()[0].adAction, AdAction::FailedShow);
    // A menu request that finds no ad moves the in-game time as well, so the next request of
    // either kind has to wait again.
    EXPECT_NEAR(ads.lastMenuAdTime, engine::Time::realtimeSinceStartup(), 1e-6);
    EXPECT_NEAR(ads.lastInGameAdTime, engine::Time::realtimeSinceStartup(), 1e-6);
    test.stepSeconds(1);
    EXPECT_FALSE(overlayUp());
}

TEST_F(AdsManagerFlow, TooFewPlaysKeepInterstitialsAway) {
    scripted.loadAll();
    const int before = GameConstants::MIN_SONGS_BEFORE_ADS;
    // The limit is a global that outlives this fixture, so the old value is put back right after
    // the request. Ads are loaded, which leaves the number of plays as the reason for the refusal.
    GameConstants::MIN_SONGS_BEFORE_ADS = 3;
    showInterstitial(true);
    GameConstants::MIN_SONGS_BEFORE_ADS = before;
    EXPECT_EQ(outcomes.heard(), Strings{"not shown"});
}

// No primary ad is loaded here, so the request falls through to the secondary's "video" placement.
// Its finish means "closed" even when the viewer skipped, because an interstitial has no reward to
// lose. The Finished raised after it finds the request ended.
TEST_F(AdsManagerFlow, SecondaryInterstitialStandsInForThePrimary) {
    scripted.secondary->setReady("video", true);
    showInterstitial(true);
    EXPECT_EQ(outcomes.heard(), Strings{"shown"});
    EXPECT_EQ(scripted.secondary->showCalls("video"), 1);
    scripted.secondary->raiseFinish("rewardedVideo", SecondaryShowResult::Finished);  // not this request's
    scripted.secondary->raiseFinish("video", SecondaryShowResult::Skipped);
    scripted.secondary->raiseFinish("video", SecondaryShowResult::Finished);
    EXPECT_EQ(outcomes.heard(), (Strings{"shown", "closed"}));
    EXPECT_EQ(scripted.adEvents().back(),
              AnalyticsEvent::ad(AdAction::Show, AdType::Interstitial, "secondary", ads.settings.secondaryGameId));
}

TEST_F(AdsManagerFlow, NoAdAnywhereFailsTheRewardedShowAtOnceAndLoadsAgain) {
    // The ad still loading is given up when the show fails: a new serial with one load call takes
    // its place.
    const int before = scripted.serial(FullScreenFormat::Rewarded);
    showRewarded();
    EXPECT_EQ(outcomes.heard(), Strings{"fail"});
    EXPECT_NE(scripted.serial(FullScreenFormat::Rewarded), before);
    EXPECT_EQ(scripted.primary->latestAd(FullScreenFormat::Rewarded)->loadCalls, 1);
    EXPECT_EQ(scripted.adEvents().back(), AnalyticsEvent::ad(AdAction::FailedShow, AdType::RewardedVideo, "primary",
                                                             ads.settings.rewardedUnitId));
    // The old ad's load failing later reaches nobody.
    scripted.raise(before, AdEvent::FailedToLoad);
    EXPECT_EQ(outcomes.heard(), Strings{"fail"});
    EXPECT_FALSE(ads.hasPendingRequest());
}

// An interstitial raises no EarnedReward, so when it stands in for a rewarded ad its close is what
// counts as success. A rewarded ad closed the same way would be a skip.
TEST_F(AdsManagerFlow, OnlyAnInterstitialLoadedGrantsTheRewardWhenClosed) {
    scripted.raise(FullScreenFormat::Interstitial, AdEvent::Loaded);
    const int serial = scripted.serial(FullScreenFormat::Interstitial);
    showRewarded();
    EXPECT_TRUE(outcomes.heard().empty());
    EXPECT_TRUE(overlayUp());
    EXPECT_EQ(showCalls(FullScreenFormat::Interstitial, serial), 1);
    scripted.raise(serial, AdEvent::Opened);
    scripted.raise(serial, AdEvent::Closed);
    EXPECT_EQ(outcomes.heard(), Strings{"success"});
    test.stepSeconds(0.6);
    EXPECT_FALSE(overlayUp());
}

TEST_F(AdsManagerFlow, RewardedAdClosedBeforeItsRewardIsASkipOnTheMainThread) {
    scripted.loadAll();
    showRewarded();
    watch(FullScreenFormat::Rewarded, false);
    EXPECT_EQ(outcomes.heard(), Strings{"skip"});
    EXPECT_TRUE(outcomes.allOnThread(mainThread));
    EXPECT_EQ(scripted.primary->latestAd(FullScreenFormat::Rewarded)->state, AdState::Loading);  // replaced
}

TEST_F(AdsManagerFlow, RewardedAdWatchedToTheEndSucceedsOnceAndEndsTheOverlay) {
    scripted.loadAll();
    const int serial = scripted.serial(FullScreenFormat::Rewarded);
    showRewarded();
    watch(FullScreenFormat::Rewarded, true);
    // The success has ended the request, so neither a second close nor a failure to present may
    // add a "skip" or "fail" to it.
    scripted.raise(serial, AdEvent::Closed);
    scripted.raise(serial, AdEvent::FailedToPresent);
    EXPECT_EQ(outcomes.heard(), Strings{"success"});
    EXPECT_TRUE(ads.isRewardEarned);
    EXPECT_EQ(scripted.adEvents().back(),
              AnalyticsEvent::ad(AdAction::Show, AdType::RewardedVideo, "primary", ads.settings.rewardedUnitId));
    test.stepSeconds(0.6);
    EXPECT_FALSE(overlayUp());
}

TEST_F(AdsManagerFlow, RewardedAdThatFailsToPresentFails) {
    scripted.loadAll();
    showRewarded();
    scripted.raise(FullScreenFormat::Rewarded, AdEvent::FailedToPresent);
    EXPECT_EQ(outcomes.heard(), Strings{"fail"});
    test.stepSeconds(0.6);
    EXPECT_FALSE(overlayUp());
}

TEST_F(AdsManagerFlow, SecondaryRewardedResultsMapToOutcomes) {
    struct Case {
        SecondaryShowResult result;
        std::string heard;
    };
    // The primary has nothing loaded in any round, so each request goes to the secondary. The
    // Finished raised late would add a "success" if an ended request still listened, which the
    // Skipped and Failed rounds would reveal.
    for (const Case& c : {Case{SecondaryShowResult::Finished, "success"}, Case{SecondaryShowResult::Skipped, "skip"},
                          Case{SecondaryShowResult::Failed, "fail"}}) {
        outcomes.clear();
        scripted.secondary->setReady("rewardedVideo", true);
        showRewarded();
        EXPECT_EQ(scripted.secondary->state("rewardedVideo"), DesktopSecondaryAds::PlacementState::Ready);
        scripted.secondary->raiseFinish("rewardedVideo", c.result);
        scripted.secondary->raiseFinish("rewardedVideo", SecondaryShowResult::Finished);  // late
        EXPECT_EQ(outcomes.heard(), Strings{c.heard}) << secondaryShowResultName(c.result);
    }
}

TEST_F(AdsManagerFlow, SecondaryInterstitialThatFailsGrantsNoReward) {
    scripted.secondary->setReady("video", true);
    showRewarded();
    scripted.secondary->raiseFinish("video", SecondaryShowResult::Failed);
    EXPECT_EQ(outcomes.heard(), Strings{"fail"});
}

TEST_F(AdsManagerFlow, RewardedInterstitialDismissedAfterAPaidImpressionIsASkip) {
    EXPECT_FALSE(ads.IsRewardedInterstitialAdReady());
    scripted.loadAll();
    EXPECT_TRUE(ads.IsRewardedInterstitialAdReady());
    const int serial = scripted.serial(FullScreenFormat::RewardedInterstitial);
    showRewardedInterstitial();
    EXPECT_TRUE(overlayUp());
    scripted.raise(serial, AdEvent::Opened);
    EXPECT_FALSE(ads.IsRewardedInterstitialAdReady());
    // A paid event reports an impression and is merely logged. It must not be taken for the
    // reward, so the close that follows is still a skip.
    scripted.raise(serial, AdEvent::Paid);
    EXPECT_TRUE(test.logged("Rewarded interstitial ad has received a paid event."));
    scripted.raise(serial, AdEvent::Closed);
    scripted.raise(serial, AdEvent::Closed);
    EXPECT_EQ(outcomes.heard(), Strings{"skip"});
    EXPECT_NE(scripted.serial(FullScreenFormat::RewardedInterstitial), serial);
    std::size_t requested = 0;
    for (const auto& record : scripted.primary->ads()) {
        // Banners are in the same list and their records have a format field too, so they are left
        // out before the formats are compared. The two expected are the ad loaded at the start and
        // its one replacement.
        requested += !record.isBanner && record.format == FullScreenFormat::RewardedInterstitial ? 1 : 0;
    }
    EXPECT_EQ(requested, 2u);  // the repeated dismissal asked for no third one
}

TEST_F(AdsManagerFlow, RewardedInterstitialPaysWhenEarnedAndNotAgainOnDismissal) {
    scripted.loadAll();
    showRewardedInterstitial();
    watch(FullScreenFormat::RewardedInterstitial, true);
    EXPECT_EQ(outcomes.heard(), Strings{"success"});
}

// The failure is reported under the RewardedVideo type, so the unit id is what tells it from a
// failed rewarded ad.
TEST_F(AdsManagerFlow, RewardedInterstitialNotHeldFailsAtOnce) {
    showRewardedInterstitial();
    EXPECT_EQ(outcomes.heard(), Strings{"fail"});
    EXPECT_EQ(scripted.adEvents().back(), AnalyticsEvent::ad(AdAction::FailedShow, AdType::RewardedVideo, "primary",
                                                             ads.settings.rewardedInterstitialUnitId));
}

// The manager serves one request at a time, so the older caller must get its outcome before the
// new one takes over. The overlay stays up, as the second request is still open.
TEST_F(AdsManagerFlow, ANewRewardedShowEndsThePendingOneAsFailedFirst) {
    scripted.loadAll();
    AdOutcomes first;
    const int firstSerial = scripted.serial(FullScreenFormat::Rewarded);
    ads.ShowRewardedAd(first.callback("success"), first.callback("fail"), first.callback("skip"));
    scripted.raise(firstSerial, AdEvent::Opened);
    scripted.raise(FullScreenFormat::Interstitial, AdEvent::Loaded);
    showRewarded();  // served by the interstitial
    EXPECT_EQ(first.heard(), Strings{"fail"});
    scripted.raise(firstSerial, AdEvent::EarnedReward);
    scripted.raise(firstSerial, AdEvent::Closed);  // late: the first request has ended
    EXPECT_EQ(first.heard(), Strings{"fail"});
    EXPECT_TRUE(outcomes.heard().empty());
    EXPECT_TRUE(overlayUp());
    scripted.raise(FullScreenFormat::Interstitial, AdEvent::Closed);
    EXPECT_TRUE(outcomes.heard().empty());  // that was the new, unshown interstitial
    // The interstitial on screen is no longer the newest of its format, so it is found by its one
    // show call.
    for (const auto& record : scripted.primary->ads()) {
        if (record.showCalls == 1 && record.format == FullScreenFormat::Interstitial) {
            scripted.raise(record.serial, AdEvent::Closed);
        }
    }
    EXPECT_EQ(outcomes.heard(), Strings{"success"});
}

TEST_F(AdsManagerFlow, BannerAskedForBeforeItLoadedShowsWhenItLoads) {
    EXPECT_TRUE(ads.isShowBanner);
    EXPECT_FALSE(scripted.primary->latestBanner()->bannerVisible);
    scripted.loadBanner();
    EXPECT_TRUE(scripted.primary->latestBanner()->bannerVisible);
    const float height = DesktopPrimaryAds::adaptiveBannerHeight(engine::Screen::width(), engine::Screen::height());
    EXPECT_TRUE(test.logged("Banner size " + std::to_string(engine::Screen::width()) + "x" +
                            std::to_string(static_cast<int>(height))));
    // The published value is the banner's height as a fraction of the screen width: 50 pixels on a
    // width of 400 give 0.125. Hiding the banner publishes exactly 0, so layouts give the room
    // back.
    EXPECT_FLOAT_EQ(*BannerArea::heightDevideWidth, height / static_cast<float>(engine::Screen::width()));
    ads.hideBannerView();
    EXPECT_TRUE(test.logged("Hide banner view"));
    EXPECT_FALSE(scripted.primary->latestBanner()->bannerVisible);
    EXPECT_EQ(*BannerArea::heightDevideWidth, 0);
}

TEST_F(AdsManagerFlow, ATurnedScreenPublishesTheBannersNewShape) {
    scripted.loadBanner();
    // Both sizes are read before setSize, which changes what Screen returns. The old height
    // becomes the new width.
    const int width = engine::Screen::height();
    const int height = engine::Screen::width();
    engine::Screen::setSize(width, height);
    test.step(2);
    EXPECT_FLOAT_EQ(*BannerArea::heightDevideWidth,
                    DesktopPrimaryAds::adaptiveBannerHeight(width, height) / static_cast<float>(width));
    ads.hideBannerView();
    test.step(2);
    EXPECT_EQ(*BannerArea::heightDevideWidth, 0) << "a hidden banner stays at no height";
}

TEST_F(AdsManagerFlow, BannerHiddenBeforeItLoadedStaysHidden) {
    ads.hideBannerView();
    scripted.loadBanner();
    EXPECT_FALSE(scripted.primary->latestBanner()->bannerVisible);
    EXPECT_FALSE(ads.isShowBanner);
}

// Does without the fixture, whose start() would finish both initialisations at once. Here the
// banner is hidden between the manager's creation and the SDKs' completion, and finishing the
// start must not turn the wish back on.
TEST(AdsManagerBanner, HiddenBeforeTheSdkIsReadyStaysHidden) {
    TestEngine test{tunefall::test::withGameAssets()};
    ScriptedAds scripted{test};
    AdsManager* ads = engine::instantiateAs<AdsManager>("AdsManager");
    scripted.settle();
    ads->hideBannerView();
    scripted.primary->completeInitialisation();
    scripted.secondary->completeInitialisation();
    scripted.settle();
    EXPECT_FALSE(ads->isShowBanner) << "the play scene hid it while the SDK was starting";
    // The manager may create a banner or not after such a start; if there is one, loading it must
    // not make it visible.
    if (auto banner = scripted.primary->latestBanner()) {
        scripted.loadBanner();
        EXPECT_FALSE(banner->bannerVisible);
    }
}

TEST_F(AdsManagerFlow, BannerLoadFailureIsLogged) {
    // Raised by serial, since the banner is not one of the full-screen formats.
    scripted.raise(scripted.primary->latestBanner()->serial, AdEvent::FailedToLoad);
    EXPECT_TRUE(test.logged("Fail to load banner No fill"));
}
