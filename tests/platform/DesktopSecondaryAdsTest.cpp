#include <gtest/gtest.h>

#include "platform/DesktopSecondaryAds.h"
#include "platform/PlatformServices.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;
using Strings = std::vector<std::string>;

namespace {

class RecordingListener : public SecondaryAdsListener {
public:
    void onAdsReady(const std::string& placementId) override { events.push_back("ready " + placementId); }
    void onAdsStart(const std::string& placementId) override { events.push_back("start " + placementId); }
    void onAdsError(const std::string& message) override { events.push_back("error " + message); }
    void onAdsFinish(const std::string& placementId, SecondaryShowResult result) override {
        // The result name is the last word, so one string comparison covers the callback, the
        // placement and the outcome.
        events.push_back(std::string("finish ") + placementId + " " + secondaryShowResultName(result));
    }
    Strings events;
};

struct SecondaryAdsSimulation : ::testing::Test {
    // The service is given the address of a fixture member, so the destructor takes it off again
    // before the listener is destroyed.
    SecondaryAdsSimulation() { sdk->addListener(&listener); }
    ~SecondaryAdsSimulation() override { sdk->removeListener(&listener); }
    void initialiseAndLoad() {
        sdk->initialise("1234567", false);
        test.stepSeconds(1.5);
        // Drops the ready events of the load, so a test that follows sees just what its own calls
        // raise.
        listener.events.clear();
    }
    // Declared before the service so that the engine exists when the service is created and is
    // destroyed after it.
    TestEngine test{tunefall::test::withGameAssets()};
    std::shared_ptr<DesktopSecondaryAds> sdk = DesktopSecondaryAds::create();
    RecordingListener listener;
};

}  // namespace

TEST_F(SecondaryAdsSimulation, InitialisesThenEveryPlacementBecomesReady) {
    sdk->initialise("1234567", true);
    EXPECT_EQ(sdk->gameId(), "1234567");
    EXPECT_TRUE(sdk->testMode());
    EXPECT_FALSE(sdk->isInitialised());
    test.stepSeconds(1.5);
    EXPECT_TRUE(sdk->isInitialised());
    EXPECT_TRUE(sdk->isReady(sdk->defaultPlacement()));
    EXPECT_TRUE(sdk->isReady("rewardedVideo"));
    EXPECT_EQ(listener.events, (Strings{"ready rewardedVideo", "ready video"}));
}

TEST_F(SecondaryAdsSimulation, ResultFollowsTheViewerAndThePlacementReloads) {
    struct Case {
        AdViewer viewer;
        std::string finish;
    };
    for (const Case& c : {Case{AdViewer::WatchesToEnd, "finish rewardedVideo finished"},
                          Case{AdViewer::ClosesEarly, "finish rewardedVideo skipped"}}) {
        // Set before initialising, so the load and the show that follow both run with this viewer.
        // The second pass initialises the same service again.
        sdk->config().placements["rewardedVideo"].viewer = c.viewer;
        initialiseAndLoad();
        sdk->show("rewardedVideo");
        EXPECT_NE(sdk->overlay("rewardedVideo"), nullptr);
        EXPECT_FALSE(sdk->isReady("rewardedVideo"));
        test.stepSeconds(6);
        // The reload may already have added a ready event within the 6 seconds, so the size is a
        // lower bound and just the first two events are compared.
        ASSERT_GE(listener.events.size(), 2u);
        EXPECT_EQ(Strings(listener.events.begin(), listener.events.begin() + 2), (Strings{"start rewardedVideo", c.finish}));
        EXPECT_EQ(sdk->overlay("rewardedVideo"), nullptr);
        test.stepSeconds(1.1);
        EXPECT_TRUE(sdk->isReady("rewardedVideo"));
    }
}

TEST_F(SecondaryAdsSimulation, ShowingWhatIsNotReadyFails) {
    // Nothing has been initialised yet. The refusal still ends with a finish event, so a caller
    // waiting for the result is not left hanging.
    sdk->show("video");
    EXPECT_EQ(listener.events, (Strings{"error Placement video is not ready", "finish video failed"}));
    listener.events.clear();
    // A rate of 1 makes the show itself fail although the placement loaded. No start event comes
    // before the error.
    sdk->config().placements["video"].presentErrorRate = 1;
    initialiseAndLoad();
    sdk->show("video");
    EXPECT_EQ(listener.events, (Strings{"error Placement video failed to show", "finish video failed"}));
}

TEST_F(SecondaryAdsSimulation, UnfilledPlacementTriesAgainLater) {
    sdk->config().placements["video"].fillRate = 0;
    initialiseAndLoad();
    EXPECT_FALSE(sdk->isReady("video"));
    sdk->config().placements["video"].fillRate = 1;
    // Waits out the configured retry delay plus 1.5 seconds for the new load, so the test holds if
    // the delay is changed.
    test.stepSeconds(sdk->config().retrySeconds + 1.5);
    EXPECT_TRUE(sdk->isReady("video"));
}

TEST_F(SecondaryAdsSimulation, ScriptedModeIsDrivenByHand) {
    sdk->config().scripted = true;
    sdk->initialise("1234567", false);
    // Far longer than the 1.5 seconds the simulated start needs, which shows that time alone moves
    // nothing in scripted mode.
    test.stepSeconds(5);
    EXPECT_FALSE(sdk->isInitialised());
    sdk->completeInitialisation();
    EXPECT_FALSE(sdk->isReady("video"));
    sdk->setReady("video", true);
    EXPECT_TRUE(sdk->isReady("video"));
    sdk->show("video");
    EXPECT_EQ(sdk->showCalls("video"), 1);
    sdk->raiseFinish("video", SecondaryShowResult::Skipped);
    // A second finish after a single show is delivered as well: scripted mode passes on what it is
    // told. The missing start event in the list below shows that show was merely counted.
    sdk->raiseFinish("video", SecondaryShowResult::Finished);
    EXPECT_EQ(listener.events, (Strings{"ready video", "finish video skipped", "finish video finished"}));
}

TEST(SecondaryAdsService, DesktopByDefaultAndReplaceable) {
    TestEngine test;
    EXPECT_NE(dynamic_cast<DesktopSecondaryAds*>(&PlatformServices::secondaryAds()), nullptr);
    auto mine = DesktopSecondaryAds::create();
    PlatformServices::useSecondaryAds(mine);
    // Compares addresses, so an equal but separate service would not pass.
    EXPECT_EQ(&PlatformServices::secondaryAds(), mine.get());
}
