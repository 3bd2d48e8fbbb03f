/*
 * Opens the ads popup in a test scene and checks which picture and link it picks, when its close
 * button appears and what a download click does. A test has a TestEngine before it builds a Popup
 * or touches Prefs, then calls show() and reads the scene. The show count stored in Prefs drives
 * the rotation: it carries over from one show to the next and, when two engines share a data
 * folder, from one run to the next.
 */
#include "services/AdsModule.h"

#include <gtest/gtest.h>

#include "engine/graphics/Texture2D.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/PlatformServices.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::ScratchFolder;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;

namespace {

std::shared_ptr<const engine::Sprite> pictureOfWidth(int width) {
    // The sprite covers the whole one-pixel-high texture, so its size gives back the width passed
    // in, which shownIndex() relies on.
    return engine::Sprite::create(std::make_shared<engine::Texture2D>(width, 1), {0, 0, float(width), 1});
}

// The popup with pictures 1, 2 and 3 pixels wide, so a picture tells its index.
struct Popup {
    // Link i ends in "/i". A count other than three makes lists of different lengths. The
    // container starts inactive, so finding it active later proves that show() opened it.
    explicit Popup(std::size_t links = 3) {
        engine::SceneObject* root = engine::SceneObject::createUI("AdsModule");
        container = engine::SceneObject::createUI("Container", root);
        container->setActive(false);
        closeButton = engine::SceneObject::createUI("Close", container);
        picture = engine::SceneObject::createUI("Picture", container)->addComponent<engine::Image>();
        module = root->addComponent<AdsModule>();
        module->container = container;
        module->gButtonClose = closeButton;
        module->imgAds = picture;
        module->listLocalAds = {pictureOfWidth(1), pictureOfWidth(2), pictureOfWidth(3)};
        for (std::size_t i = 0; i < links; ++i) module->listLocalUrl.push_back("https://tunefall.vn/" + std::to_string(i));
    }
    // The 3-pixel picture gives index 2. The sprite is read without a check, so call this only
    // after a show() that picked a picture.
    int shownIndex() const { return static_cast<int>(picture->sprite()->size().x) - 1; }

    engine::SceneObject* container = nullptr;
    engine::SceneObject* closeButton = nullptr;
    engine::Image* picture = nullptr;
    AdsModule* module = nullptr;
};

// Two engines run one after the other on the same folder imitate a restart of the game.
TestEngineOptions onFolder(const std::filesystem::path& folder) {
    TestEngineOptions options;
    options.dataDir = folder;
    return options;
}

}  // namespace

TEST(AdsModulePopup, TheNextShowTakesTheStoredCountPlusOneModuloThePictures) {
    TestEngine test;
    // 5 + 1 = 6 and 6 % 3 = 0, so the first picture comes up. The count itself is kept as 6, not
    // reduced to the index.
    engine::Prefs::setInt(AdsModule::kShowCountKey, 5);
    Popup popup;
    popup.module->show();
    EXPECT_TRUE(popup.container->activeSelf());
    EXPECT_EQ(popup.shownIndex(), 0);
    EXPECT_EQ(popup.module->url, "https://tunefall.vn/0");
    EXPECT_EQ(*AdsModule::indexLocalAds, 6);
    EXPECT_EQ(engine::Prefs::getInt(AdsModule::kShowCountKey), 6);
}

TEST(AdsModulePopup, PicturesRotateFromShowToShowAndAcrossRuns) {
    ScratchFolder folder("ads-module");
    std::vector<int> shown;
    for (int run = 0; run < 2; ++run) {
        TestEngine test(onFolder(folder.path()));
        Popup popup;
        for (int show = 0; show < 2; ++show) {
            popup.module->show();
            shown.push_back(popup.shownIndex());
            popup.module->hide();
            EXPECT_FALSE(popup.container->activeSelf());
        }
    }
    // The counts run 1, 2, 3, 4 over both runs, which modulo 3 gives 1, 2, 0, 1.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

TEST(AdsModulePopup, TheCloseButtonComesTwoSecondsAfterTheShow) {
    TestEngine test;
    Popup popup;
    popup.module->show();
    EXPECT_FALSE(popup.closeButton->activeSelf());
    // The checks bracket the two seconds: 1.9 is still short of them, 1.9 + 0.15 = 2.05 is past
    // them.
    test.stepSeconds(1.9);
    EXPECT_FALSE(popup.closeButton->activeSelf());
    test.stepSeconds(0.15);
    EXPECT_TRUE(popup.closeButton->activeSelf());
}

TEST(AdsModulePopup, AnInactivePopupShowsItsCloseButtonAtOnce) {
    TestEngine test;
    Popup popup;
    popup.module->sceneObject().setActive(false);
    popup.module->show();
    // No step is taken, so the button was switched on inside show() itself. activeSelf() is the
    // button's own flag and can be true under an inactive root.
    EXPECT_TRUE(popup.closeButton->activeSelf());
}

TEST(AdsModulePopup, MismatchedListsAreLoggedAndEachIsIndexedByItsOwnLength) {
    TestEngine test;
    engine::Prefs::setInt(AdsModule::kShowCountKey, 1);
    Popup popup(2);
    popup.module->show();
    EXPECT_TRUE(test.logged("ERROR LIST IMAGE AND URL COUNT. SHould be equal"));
    // The count becomes 2: 2 % 3 = 2 picks the third picture, while 2 % 2 = 0 picks the first
    // link.
    EXPECT_EQ(popup.shownIndex(), 2);
    EXPECT_EQ(popup.module->url, "https://tunefall.vn/0");
}

TEST(AdsModulePopup, EmptyListsShowNothingAndABrokenStoredCountStillPicksAPicture) {
    TestEngine test;
    // Only the link list is empty here, the three pictures are still set. That is enough to keep
    // the popup closed and the count unwritten.
    Popup empty(0);
    empty.module->show();
    EXPECT_FALSE(empty.container->activeSelf());
    EXPECT_FALSE(engine::Prefs::hasKey(AdsModule::kShowCountKey));

    // Negative counts, and a maximum to which one cannot be added within an int, must still lead
    // to an index from 0 to 2. Which one is left open.
    for (int stored : {-7, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        engine::Prefs::setInt(AdsModule::kShowCountKey, stored);
        Popup popup;
        popup.module->show();
        EXPECT_GE(popup.shownIndex(), 0) << stored;
        EXPECT_LE(popup.shownIndex(), 2) << stored;
    }
}

TEST(AdsModulePopup, DownloadClosesThePopupAndOpensThePicturesLink) {
    TestEngine test;
    std::vector<std::string> browsed;
    // The callback records the link instead of opening a browser.
    PlatformServices::useLinkOpener(
        std::make_shared<DesktopLinkOpener>([&](const std::string& url) { browsed.push_back(url); }));
    Popup popup;
    popup.module->show();
    popup.module->onClickDownload();
    EXPECT_FALSE(popup.container->activeSelf());
    // With nothing stored the first show uses 0 + 1 = 1, hence the second link.
    EXPECT_EQ(browsed, (std::vector<std::string>{"https://tunefall.vn/1"}));
}
