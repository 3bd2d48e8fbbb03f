// The house-banner slots of the menu screens: each shows the backend's
// banner of the slot "menu", and one request of the run serves the hub and
// every menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/DesktopAnalytics.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/PlatformServices.h"
#include "services/BannerAds.h"
#include "support/SampleBackend.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::SampleBackend;
using tunefall::test::TestEngine;

namespace {

constexpr const char* kPlace = "Canvas/SafeArea/Content/BannerPlace";

// The order of the entries matters: another game's "menu" banner comes before this game's, so a
// slot that matched on adsId alone would show "Khác". Matching gameId as well skips it and gives
// the third entry.
constexpr const char* kBanners = R"({"list": [
    {"gameId": "vn.tunefall.game.Android", "adsId": "main", "url": "https://tunefall.vn/story",
     "imageUrl": "main.png", "text": "Nghe thử ngay"},
    {"gameId": "other.game.Android", "adsId": "menu", "url": "https://other.vn", "imageUrl": "main.png",
     "text": "Khác"},
    {"gameId": "vn.tunefall.game.Android", "adsId": "menu", "url": "https://tunefall.vn/giai-dau",
     "imageUrl": "main.png", "bgUrl": "main_bg.png", "text": "Giải đấu cuối tuần"}]})";

// The parameter is the name of a menu scene. The backend is put in use before a scene is opened,
// so a slot can reach it from its first frame.
struct MenuBanners : ::testing::TestWithParam<const char*> {
    MenuBanners() {
        PlatformServices::useLinkOpener(opener);
        PlatformServices::useAnalytics(analytics);
        backend.useAsBackend();
    }
    void open(const std::string& scene) {
        test.engine().scenes().loadScene(scene);
        test.step(2);
    }
    // The slot is looked up anew on each call, since opening another scene replaces it and a kept
    // reference would go stale.
    BannerAds& slot() {
        engine::SceneObject* place = engine::SceneObject::find(kPlace);
        EXPECT_NE(place, nullptr) << kPlace;
        return *place->getComponent<BannerAds>();
    }
    bool untilCaption(const std::string& caption) {
        return test.stepUntil([&] { return slot().text->text() == caption; });
    }
    std::size_t listRequests() const {
        std::size_t count = 0;
        for (const auto& request : backend.seen()) count += request.method == "POST" ? 1 : 0;
        return count;
    }

    TestEngine test{tunefall::test::withGameAssets()};
    SampleBackend backend{kBanners};
    std::vector<std::string> browsed;
    std::shared_ptr<DesktopLinkOpener> opener =
        std::make_shared<DesktopLinkOpener>([this](const std::string& url) { browsed.push_back(url); });
    std::shared_ptr<DesktopAnalytics> analytics = std::make_shared<DesktopAnalytics>(test.dataDir());
};

}  // namespace

TEST_P(MenuBanners, TheSlotShowsThisGamesMenuBannerAndATapOpensItsLink) {
    open(GetParam());
    EXPECT_FALSE(slot().gShow.get()->activeSelf()) << "hidden until its banner arrives";
    ASSERT_TRUE(untilCaption("Giải đấu cuối tuần"));
    // Active in the hierarchy means that the parents are active too, not just the card's own flag.
    EXPECT_TRUE(slot().gShow.get()->activeInHierarchy());

    slot().gShow.get()->getComponent<engine::Button>()->press();
    EXPECT_EQ(browsed, (std::vector<std::string>{"https://tunefall.vn/giai-dau"}));
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].eventId, "BannerAds:Click-menu");
}

TEST_P(MenuBanners, TheHubsRequestServesTheMenuToo) {
    // The hub is opened first and its caption awaited, so the list has arrived before the menu
    // loads. The menu then takes the third entry from that list, and the POST count stays at 1
    // across both scenes.
    open("Main");
    ASSERT_TRUE(untilCaption("Nghe thử ngay"));
    open(GetParam());
    ASSERT_TRUE(untilCaption("Giải đấu cuối tuần"));
    EXPECT_EQ(listRequests(), 1u);
}

// The scene name becomes the test's suffix, such as "Home". GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Menus, MenuBanners, ::testing::Values("ModeSelect", "LevelSelect", "Home"),
                         [](const auto& info) { return std::string(info.param); });
