/*
 * Fills banner slots from a sample backend inside a stepped test scene and checks what they show,
 * what was asked of the backend and what a tap does. A test puts the backend in use, builds a
 * Slot, then steps frames until a visible change shows that the answer has arrived. The first
 * fixture deals with the banner list and its request, the second gives one banner a chosen link
 * and records opened links and analytics events. The request flag and the banner list are static,
 * so the slots of a test share them.
 */
#include "services/BannerAds.h"

#include <gtest/gtest.h>

#include "../engine/ui/UiTestScene.h"
#include "core/GameConstants.h"
#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/PlatformServices.h"
#include "support/SampleBackend.h"

using namespace tunefall;
using tunefall::test::SampleBackend;
using tunefall::test::SeenRequest;
using tunefall::test::UiTestScene;

namespace {

// A banner slot as the scenes author it: a card (shown or hidden by what the
// backend has for the slot) holding the picture, its background (hidden
// until it has one) and the caption.
struct Slot {
    // The id, the server flag and the widget links are set right after addComponent, before a test
    // steps a frame, so the component has them when frames run. Slot owns none of the objects and
    // must not be used once the scene is gone.
    Slot(UiTestScene& ui, const std::string& id, bool loadsFromServer, bool cardShown = true) {
        engine::SceneObject* root = engine::SceneObject::createUI("Banner " + id, ui.canvasObject);
        card = engine::SceneObject::createUI("Card", root);
        card->setActive(cardShown);
        background = engine::SceneObject::createUI("Background", card)->addComponent<engine::Image>();
        background->sceneObject().setActive(false);
        picture = engine::SceneObject::createUI("Picture", card)->addComponent<engine::Image>();
        picture->setSprite(authoredPicture());
        caption = engine::SceneObject::createUI("Caption", card)->addComponent<engine::Text>();
        caption->setText("authored");
        object = root;
        banner = root->addComponent<BannerAds>();
        banner->id = id;
        banner->isLoadFromServer = loadsFromServer;
        banner->gShow = card;
        banner->image = picture;
        banner->imageBg = background;
        banner->text = caption;
    }
    // The sprite is made once and shared, so tests can compare pointers: an equal pointer means
    // the slot still holds the very sprite it was given.
    static std::shared_ptr<const engine::Sprite> authoredPicture() {
        static const auto sprite = engine::Sprite::create(std::make_shared<engine::Texture2D>(2, 2), {0, 0, 2, 2});
        return sprite;
    }
    engine::Vec2 pictureSize() const { return picture->sprite() ? picture->sprite()->size() : engine::Vec2{}; }

    engine::SceneObject* object = nullptr;
    engine::SceneObject* card = nullptr;
    engine::Image* picture = nullptr;
    engine::Image* background = nullptr;
    engine::Text* caption = nullptr;
    BannerAds* banner = nullptr;
};

struct HouseBanners : ::testing::Test {
    // Requests for the banner list (POST or the backup document), not pictures.
    std::size_t listRequests() const {
        std::size_t count = 0;
        // Paths under "/banners/" are pictures and add 0, so a list request followed by
        // "/banners/a.png" and "/banners/b.png" counts as 1.
        for (const SeenRequest& request : backend.seen()) count += request.path.starts_with("/banners/") ? 0 : 1;
        return count;
    }
    void expectAuthoredAndUnasked(const Slot& slot) const {
        EXPECT_TRUE(slot.card->activeSelf());
        EXPECT_EQ(slot.caption->text(), "authored");
        EXPECT_EQ(slot.picture->sprite(), Slot::authoredPicture());
        EXPECT_FALSE(*BannerAds::isRequested);
        EXPECT_EQ(listRequests(), 0u);
    }
    // The downloaded picture is told by its width from the authored one, which is 2 wide. The
    // caption and the background are not part of this wait.
    bool untilFilled(const Slot& slot) {
        return ui.test.stepUntil([&] { return slot.pictureSize().x == SampleBackend::kPictureWidth; });
    }

    UiTestScene ui{540, 960};
    SampleBackend backend;
};

}  // namespace

TEST_F(HouseBanners, ASlotShowsTheDownloadedPictureBackgroundAndCaption) {
    backend.useAsBackend();
    // The card starts hidden, so finding it active later proves that the arriving banner showed
    // it.
    Slot slot(ui, "main", true, false);
    ASSERT_TRUE(untilFilled(slot));
    // The background needs its own wait, since the first one ends as soon as the picture is there.
    ASSERT_TRUE(ui.test.stepUntil([&] { return slot.background->sceneObject().activeSelf(); }));

    EXPECT_TRUE(slot.card->activeSelf());
    EXPECT_EQ(slot.caption->text(), "Nghe thử ngay");
    EXPECT_EQ(slot.banner->url, "https://tunefall.vn/story");
    EXPECT_EQ(slot.pictureSize().y, SampleBackend::kPictureHeight);
    EXPECT_EQ(slot.background->sprite()->size().x, SampleBackend::kBackgroundWidth);
    // The stored files are named after the slot id: "main" for the picture and "mainbg" for the
    // background.
    EXPECT_TRUE(engine::Files::exists(ui.test.dataDir() / "main"));
    EXPECT_TRUE(engine::Files::exists(ui.test.dataDir() / "mainbg"));
    EXPECT_EQ(*BannerAds::gameId, "vn.tunefall.game.Android");
}

TEST_F(HouseBanners, OneRequestServesEverySlotAndASlotWithoutItsBannerHidesItsCard) {
    backend.useAsBackend();
    Slot main(ui, "main", true);
    Slot menu(ui, "menu", true);  // the list's "menu" banner belongs to another game
    // Both slots draw on one list, so by the time "main" has its picture the answer for "menu" is
    // known as well and its card must be hidden.
    ASSERT_TRUE(untilFilled(main));
    EXPECT_FALSE(menu.card->activeSelf());
    EXPECT_EQ(menu.caption->text(), "authored");
    EXPECT_EQ(listRequests(), 1u);
    EXPECT_TRUE(backend.seen().front().body.find(R"("adsId":"main")") != std::string::npos);
}

TEST_F(HouseBanners, AnInactiveSlotTakesItsLookWhenItIsNextActive) {
    backend.useAsBackend();
    Slot first(ui, "main", true);
    ASSERT_TRUE(untilFilled(first));

    // A slot of a later screen, not asking itself, inactive while the list is there.
    Slot later(ui, "main", false, false);
    // Switched off before the next frame, so the slot meets the list while inactive. isApplied
    // stays false until it is active again, and then the kept list fills it without a second
    // request.
    later.object->setActive(false);
    ui.test.step(5);
    EXPECT_FALSE(later.banner->isApplied);
    later.object->setActive(true);
    ASSERT_TRUE(untilFilled(later));
    EXPECT_TRUE(later.card->activeSelf());
    EXPECT_EQ(listRequests(), 1u);
}

TEST_F(HouseBanners, WithTheSwitchOffNothingIsAskedAndTheAuthoredSlotStays) {
    GameConstants::IS_SHOW_HOUSE_BANNER = 0;
    backend.useAsBackend();
    Slot slot(ui, "main", true);
    ui.test.step(10);
    expectAuthoredAndUnasked(slot);
}

TEST_F(HouseBanners, WithoutABackendNothingIsAskedAndTheAuthoredSlotStays) {
    // The fixture's server exists, but useAsBackend is not called, so the game has no backend to
    // ask.
    Slot slot(ui, "main", true);
    ui.test.step(10);
    expectAuthoredAndUnasked(slot);
}

TEST_F(HouseBanners, AFailedRequestKeepsTheAuthoredSlotAndIsNotRepeatedInTheRun) {
    backend.useAsBackend();
    // The settings are copied after useAsBackend so that they still point at the sample server.
    // With just the secret changed, the request arrives and is answered with 401.
    BackendSettings refused = BackendSettings::current();
    refused.credential_secret = "WrongWrongWrongWrongWrongWrong00";
    BackendSettings::use(refused);
    Slot slot(ui, "main", true);
    ASSERT_TRUE(ui.test.stepUntil([&] { return ui.test.loggedContaining("Error While Sending: HTTP 401"); }));
    // Built after the failure is logged, this slot would send a request of its own if the failed
    // attempt did not count for the whole run.
    Slot another(ui, "main", true);
    ui.test.step(10);
    EXPECT_EQ(slot.caption->text(), "authored");
    EXPECT_TRUE(slot.card->activeSelf());
    EXPECT_FALSE(BannerAds::bannerList->has_value());
    EXPECT_EQ(backend.seen().size(), 1u);
}

TEST(HouseBannerPictures, APictureThatFailsToDownloadLeavesTheAuthoredOne) {
    SampleBackend backend(R"({"list": [{"gameId": "vn.tunefall.game.Android", "adsId": "main",
        "url": "https://a.vn", "imageUrl": "missing.png", "bgUrl": "gone.png", "text": "Chữ"}]})");
    UiTestScene ui(540, 960);
    backend.useAsBackend();
    Slot slot(ui, "main", true);
    ASSERT_TRUE(ui.test.stepUntil([&] { return slot.caption->text() == "Chữ"; }));
    // The three requests are the list, missing.png and gone.png. The extra frames afterwards give
    // the failed answers time to reach the slot before it is checked.
    ASSERT_TRUE(ui.test.stepUntil([&] { return backend.seen().size() == 3; }));
    ui.test.step(5);
    EXPECT_EQ(slot.picture->sprite(), Slot::authoredPicture());
    EXPECT_FALSE(slot.background->sceneObject().activeSelf());
}

namespace {

// Taps on a slot filled from a list whose banner links to `link`.
struct BannerTaps : ::testing::Test {
    // The link is pasted into the JSON as it is, so it must hold no quote or backslash. The body
    // runs after the member initialisers, so opener and analytics already exist when they are
    // registered.
    explicit BannerTaps(const std::string& link = "https://tunefall.vn/story")
        : backend(std::string(R"({"list": [{"gameId": "vn.tunefall.game.Android", "adsId": "main", "url": ")") +
                  link + R"(", "text": "Chạm"}]})") {
        PlatformServices::useLinkOpener(opener);
        PlatformServices::useAnalytics(analytics);
        backend.useAsBackend();
    }
    std::vector<std::string> designEvents() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : analytics->events()) names.push_back(event.eventId);
        return names;
    }
    // This list names no picture, so the caption is the sign that the banner has arrived.
    bool untilFilled(const Slot& slot) {
        return ui.test.stepUntil([&] { return slot.caption->text() == "Chạm"; });
    }

    // analytics takes its folder from ui and opener's callback writes to browsed, so both must
    // stay declared after those members.
    UiTestScene ui{540, 960};
    SampleBackend backend;
    std::vector<std::string> browsed;
    std::shared_ptr<DesktopLinkOpener> opener =
        std::make_shared<DesktopLinkOpener>([this](const std::string& url) { browsed.push_back(url); });
    std::shared_ptr<DesktopAnalytics> analytics = std::make_shared<DesktopAnalytics>(ui.test.dataDir());
};

}  // namespace

TEST_F(BannerTaps, ATapOpensTheBannersLinkAndReportsTheSlot) {
    Slot slot(ui, "main", true);
    ASSERT_TRUE(untilFilled(slot));
    slot.banner->OnClick();
    EXPECT_EQ(browsed, (std::vector<std::string>{"https://tunefall.vn/story"}));
    EXPECT_EQ(designEvents(), (std::vector<std::string>{"BannerAds:Click-main"}));
}

// GetParam is static and set by GoogleTest before the fixture is built, so it can already be
// passed to the first base.
struct HostileLink : BannerTaps, ::testing::WithParamInterface<const char*> {
    HostileLink() : BannerTaps(GetParam()) {}
};

TEST_P(HostileLink, IsNeverOpenedNorReportedAsAClick) {
    Slot slot(ui, "main", true);
    ASSERT_TRUE(untilFilled(slot));
    slot.banner->OnClick();
    EXPECT_TRUE(browsed.empty());
    // The link does reach the opener, which records one request and turns it down. A click is
    // reported when the link is accepted, so no event may follow here.
    ASSERT_EQ(opener->requests().size(), 1u);
    EXPECT_FALSE(opener->requests()[0].accepted);
    EXPECT_TRUE(designEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Links, HostileLink,
                         ::testing::Values("javascript:alert(1)", "file:///etc/passwd", "intent://scan#Intent;end",
                                           "ftp://tunefall.vn/a", ""));
