// The hub "Main" as packaged: its house-banner slot filled from the local
// backend, its promotional popup, and its long-lived services when the hub
// loads again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/PlatformServices.h"
#include "services/AdsModule.h"
#include "services/BannerAds.h"
#include "services/GSRestAPI.h"
#include "services/RemoteConfig.h"
#include "support/SampleBackend.h"
#include "support/ScreenshotFile.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::SampleBackend;
using tunefall::test::TestEngine;

namespace {

constexpr const char* kPlace = "Canvas/SafeArea/Content/BannerPlace";

// Starts the engine with the packaged assets and records opened links and events. The sample
// server is there in each test, but a test must call useAsBackend before openHub if the hub is to
// reach it. analytics takes its folder from test, so it must stay declared after it.
struct Hub : ::testing::Test {
    Hub() {
        PlatformServices::useLinkOpener(opener);
        PlatformServices::useAnalytics(analytics);
    }
    void openHub() {
        test.engine().scenes().loadScene("Main");
        test.step(2);
    }
    // The path must name an object of the loaded scene; a wrong one is printed by the check before
    // the dereference.
    engine::SceneObject& find(const std::string& path) {
        engine::SceneObject* object = engine::SceneObject::find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    // The slot of the place; its card may be inactive, so it is reached through the slot.
    BannerAds& slot() { return *find(kPlace).getComponent<BannerAds>(); }
    engine::SceneObject& card() { return *slot().gShow.get(); }
    std::string caption() { return slot().text->text(); }
    // The list request is told by its method: a POST adds 1, and the picture downloads add 0.
    std::size_t listRequests() const {
        std::size_t count = 0;
        for (const auto& request : backend.seen()) count += request.method == "POST" ? 1 : 0;
        return count;
    }
    int errors() const { return test.logs().count(engine::LogLevel::Error); }

    TestEngine test{tunefall::test::withGameAssets()};
    SampleBackend backend;
    std::vector<std::string> browsed;
    std::shared_ptr<DesktopLinkOpener> opener =
        std::make_shared<DesktopLinkOpener>([this](const std::string& url) { browsed.push_back(url); });
    std::shared_ptr<DesktopAnalytics> analytics = std::make_shared<DesktopAnalytics>(test.dataDir());
};

}  // namespace

TEST_F(Hub, TheHouseBannerFillsFromTheBackendAndATapOpensItsLink) {
    backend.useAsBackend();
    openHub();
    EXPECT_FALSE(card().activeSelf()) << "hidden until its banner arrives";
    ASSERT_TRUE(test.stepUntil([&] {
        // The sprite may still be null while the download runs, so that is tested before its size
        // is read.
        const auto& sprite = slot().image->sprite();
        return sprite && sprite->size().x == SampleBackend::kPictureWidth;
    }));
    EXPECT_TRUE(card().activeInHierarchy());
    EXPECT_EQ(caption(), "Nghe thử ngay");

    // Pressing the packaged button instead of calling OnClick also checks that the scene connects
    // the card to the banner code.
    card().getComponent<engine::Button>()->press();
    EXPECT_EQ(browsed, (std::vector<std::string>{"https://tunefall.vn/story"}));
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].eventId, "BannerAds:Click-main");
    EXPECT_EQ(errors(), 0);
}

TEST_F(Hub, WithoutABackendTheBannerStaysHiddenAndNothingIsAsked) {
    openHub();
    // There is no change to wait for, so a fixed second passes before the absence of a request is
    // checked.
    test.stepSeconds(1);
    EXPECT_FALSE(card().activeSelf());
    EXPECT_FALSE(*BannerAds::isRequested);
    EXPECT_TRUE(backend.seen().empty());
    EXPECT_EQ(errors(), 0);
}

TEST_F(Hub, LoadingTheHubAgainKeepsOneOfEachServiceAndTheListOfTheRun) {
    backend.useAsBackend();
    openHub();
    ASSERT_TRUE(test.stepUntil([&] { return caption() == "Nghe thử ngay"; }));
    // The addresses are kept just for comparison. Equal pointers after the second load mean the
    // first services survived, and a count of one means the reload left no second copy.
    const RemoteConfig* remote = RemoteConfig::instance->get();
    const GSRestAPI* client = GSRestAPI::Instance->get();

    openHub();
    // The reloaded scene has a new slot, which takes its caption from the list already received.
    // The single POST counted below proves that it did not ask again.
    ASSERT_TRUE(test.stepUntil([&] { return caption() == "Nghe thử ngay"; }));
    EXPECT_EQ(RemoteConfig::instance->get(), remote);
    EXPECT_EQ(GSRestAPI::Instance->get(), client);
    EXPECT_EQ(engine::findAll<RemoteConfig>().size(), 1u);
    EXPECT_EQ(engine::findAll<GSRestAPI>().size(), 1u);
    EXPECT_EQ(listRequests(), 1u);
}

TEST_F(Hub, ThePromotionShowsTheNextPictureAndItsCloseButtonLater) {
    openHub();
    const AdsModule& promotion = *find("Canvas/SafeArea/Content/PromotionPlace").getComponent<AdsModule>();
    find("Canvas/SafeArea/Content/PromotionPlace/OpenPromotion").getComponent<engine::Button>()->press();
    engine::SceneObject& popup = *promotion.container.get();
    EXPECT_TRUE(popup.activeSelf());
    // One press leaves the shared index at 1, so the picture shown must be entry 1 of the list,
    // its second one.
    EXPECT_EQ(*AdsModule::indexLocalAds, 1);
    EXPECT_EQ(promotion.imgAds->sprite(), promotion.listLocalAds[1]);
    engine::SceneObject& close = *promotion.gButtonClose.get();
    EXPECT_FALSE(close.activeSelf());
    // The close button is hidden right after opening and must be there once 2.1 seconds have been
    // stepped.
    test.stepSeconds(2.1);
    EXPECT_TRUE(close.activeSelf());

    // Following the promotion's link also closes the popup.
    find("Canvas/SafeArea/Content/PromotionPlace/PromotionPopup/Panel/PromotionOpen").getComponent<engine::Button>()->press();
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_EQ(browsed, (std::vector<std::string>{"https://tunefall.vn/giai-dau"}));
    EXPECT_EQ(errors(), 0);
}

namespace {

// Draws the hub with its house banner and its promotional popup offscreen
// into $TUNEFALL_SCREENSHOT_DIR (tools/screenshots.sh).
struct HubScreens : ::testing::Test {
    // The check sits in SetUp because a skip there keeps the test body from running, so the body
    // does not touch test while it is null. An empty variable counts as not set.
    void SetUp() override {
        const char* wanted = std::getenv("TUNEFALL_SCREENSHOT_DIR");
        if (!wanted || !*wanted) GTEST_SKIP() << "set TUNEFALL_SCREENSHOT_DIR to draw the hub's banners";
        folder = wanted;
        tunefall::test::TestEngineOptions options = tunefall::test::withGameAssets();
        options.offscreen = true;
        options.screenWidth = 720;
        options.screenHeight = 1280;
        test = std::make_unique<TestEngine>(options);
    }
    std::filesystem::path folder;
    std::unique_ptr<TestEngine> test;
};

}  // namespace

TEST_F(HubScreens, ThePromotionalPopup) {
    test->engine().scenes().loadScene("Main");
    test->step(2);
    engine::SceneObject::find("Canvas/SafeArea/Content/PromotionPlace/OpenPromotion")
        ->getComponent<engine::Button>()
        ->press();
    // The popup test finds the close button after 2.1 seconds, so stepping 2.2 puts the button in
    // the picture.
    test->stepSeconds(2.2);
    tunefall::test::writeScreenshot(test->engine(), folder / "promotion.png", 6);
}
