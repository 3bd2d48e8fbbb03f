/*
 * Checks sharing from the press of the button to the intent handed to the share sheet: permission,
 * screen capture to a PNG, then text and picture. The fixture installs a desktop share sheet and
 * permission service in PlatformServices and keeps pointers to both, so tests can set the answers
 * and read what was shared. A share runs over several frames, so tests step time before they look.
 * The last tests call the PNG saving and the intent building directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameConstants.h"
#include "core/sharing/AndroidShareHelper.h"
#include "core/sharing/ScreenshotHelper.h"
#include "core/sharing/ShareScript.h"
#include "core/toasts/Toast.h"
#include "core/toasts/ToastHolder.h"
#include "engine/files/Files.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/DesktopRuntimePermissions.h"
#include "platform/DesktopShareSheet.h"
#include "platform/PlatformServices.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;

namespace {

TestEngineOptions drawnFrames(bool offscreen) {
    TestEngineOptions options = tunefall::test::withGameAssets();
    // With offscreen off, the same setup has no picture to capture, which SharingHeadless uses to
    // make the capture fail.
    options.offscreen = offscreen;
    options.screenWidth = 360;
    options.screenHeight = 640;
    return options;
}

// A screen with something drawn on it, a toast holder and the share button.
struct Sharing : ::testing::Test {
    explicit Sharing(bool offscreen = true) : test(drawnFrames(offscreen)) {
        // Both services are in place before the button exists and are shared with
        // PlatformServices, so the tests look at the same objects the sharing code uses.
        sheet = std::make_shared<DesktopShareSheet>();
        PlatformServices::useShareSheet(sheet);
        permissions = std::make_shared<DesktopRuntimePermissions>();
        PlatformServices::usePermissions(permissions);
        SceneObject* canvas = SceneObject::createUI("Canvas");
        canvas->addComponent<Canvas>();
        // The known colour the PNG is checked against: green 0.6 at the centre of the screen.
        canvas->addComponent<Image>()->setColor(Color{0.2f, 0.6f, 0.3f, 1});
        // Toasts need a holder in the scene; without one the refusal messages could not appear.
        SceneObject::createUI("Toasts", canvas)->addComponent<ToastHolder>();
        button = SceneObject::create("ShareButton")->addComponent<ShareScript>();
        test.step();
    }
    std::filesystem::path capture() const { return test.dataDir() / ScreenshotHelper::kCaptureFileName; }
    std::vector<std::string> toastsShown() {
        std::vector<std::string> texts;
        for (Toast* toast : findAll<Toast>()) texts.push_back(toast->infoText);
        return texts;
    }
    std::string recordFile() const {
        std::ifstream in(test.dataDir() / DesktopShareSheet::kFileName);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

    TestEngine test;
    std::shared_ptr<DesktopShareSheet> sheet;
    std::shared_ptr<DesktopRuntimePermissions> permissions;
    ShareScript* button = nullptr;
};

struct SharingHeadless : Sharing {
    SharingHeadless() : Sharing(false) {}
};

}  // namespace

TEST_F(Sharing, AShareWritesTheScreenAsPngAndRecordsTheShareText) {
    button->Share();
    test.stepSeconds(0.7);
    ASSERT_EQ(sheet->shares().size(), 1u);
    auto bytes = Files::readBytes(capture());
    ASSERT_TRUE(bytes) << bytes.error();
    auto picture = Texture2D::decode(bytes.value());
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture.value()->width(), 360);
    EXPECT_EQ(picture.value()->height(), 640);
    EXPECT_NEAR(picture.value()->getPixel(180, 320).g, 0.6f, 0.01f);
    EXPECT_FLOAT_EQ(picture.value()->getPixel(180, 320).a, 1);

    const ShareIntent intent = sheet->shares().front();
    EXPECT_EQ(intent.type, "image/png");
    EXPECT_EQ(intent.text, GameConstants::SHARE_TEXT);
    EXPECT_EQ(intent.stream, "file://" + std::filesystem::absolute(capture()).string());
    // The whole file must parse as one JSON value, since parse throws on further text after it;
    // this works because the test shares once.
    const nlohmann::json line = nlohmann::json::parse(recordFile());
    EXPECT_EQ(line["android.intent.extra.TEXT"], GameConstants::SHARE_TEXT);
    EXPECT_EQ(line["action"], "android.intent.action.SEND");
    EXPECT_TRUE(test.logged("Share :: " + GameConstants::SHARE_TEXT));
}

TEST_F(Sharing, TwoQuickPressesShareOnce) {
    button->Share();
    test.step();
    // One frame later the first share is still running, so this press is dropped. Once it has
    // finished, a press counts again.
    button->Share();
    test.stepSeconds(1);
    EXPECT_EQ(sheet->shares().size(), 1u);
    button->Share();  // a later press is a new share
    test.stepSeconds(1);
    EXPECT_EQ(sheet->shares().size(), 2u);
}

TEST_F(Sharing, ARefusedPermissionSharesNothingAndSaysSo) {
    // The permission is missing and the request for it will be refused. It is asked for once, and
    // the refusal stops the share before a capture file is written.
    permissions->revoke(RuntimePermissions::kWriteExternalStorage);
    permissions->setRequestsGranted(false);
    button->Share();
    test.stepSeconds(1);
    EXPECT_EQ(permissions->requestCount(), 1);
    EXPECT_TRUE(sheet->shares().empty());
    EXPECT_FALSE(std::filesystem::exists(capture()));
    EXPECT_TRUE(test.logged("Error permision write extenal"));
    EXPECT_EQ(toastsShown(), std::vector<std::string>{ShareScript::kNoPermissionToast});
}

TEST_F(Sharing, AGrantedRequestShares) {
    // Requests are granted unless a test says otherwise, so a single request is enough for the
    // share to go on.
    permissions->revoke(RuntimePermissions::kWriteExternalStorage);
    button->Share();
    test.stepSeconds(1);
    EXPECT_EQ(permissions->requestCount(), 1);
    EXPECT_EQ(sheet->shares().size(), 1u);
}

TEST_F(SharingHeadless, AScreenThatCannotBeCapturedSharesNothingAndSaysSo) {
    button->Share();
    test.stepSeconds(1);
    EXPECT_TRUE(sheet->shares().empty());
    EXPECT_EQ(toastsShown(), std::vector<std::string>{ScreenshotHelper::kCaptureFailedToast});
}

TEST(ScreenshotFiles, SavingAtHalfScaleTruncatesToWholePixelsAndScaleOneKeepsThePixels) {
    TestEngine test;
    Texture2D odd(101, 51);
    odd.setPixel(100, 50, Color{1, 0, 0, 1});
    // Saved from a copy, so that the original can show whether saving at scale one touched the
    // pixels.
    Texture2D copy = odd;
    ASSERT_TRUE(ScreenshotHelper::SaveTexturePng(copy, "same.png", 1));
    EXPECT_EQ(copy.getPixels(), odd.getPixels());
    // 101 x 51 at 0.5 is 50.5 x 25.5, cut to 50 x 25. At 0.001 both sides fall to 0 and the save
    // is refused, as is a file name that climbs out of the data folder.
    ASSERT_TRUE(ScreenshotHelper::SaveTexturePng(odd, "half.png", 0.5f));
    auto half = Texture2D::decode(Files::readBytes(test.dataDir() / "half.png").value());
    EXPECT_EQ(half.value()->width(), 50);
    EXPECT_EQ(half.value()->height(), 25);
    EXPECT_FALSE(ScreenshotHelper::SaveTexturePng(odd, "tiny.png", 0.001f));
    EXPECT_FALSE(ScreenshotHelper::SaveTexturePng(odd, "../outside.png", 1));
    EXPECT_TRUE(ScreenshotHelper::SaveTexturePng(odd, "", 1));
    EXPECT_TRUE(std::filesystem::exists(test.dataDir() / "image"));
}

TEST(ShareIntents, TheIntentCarriesTextSubjectAndPictureAsTheSendIntentDoes) {
    TestEngine test;
    ShareIntent textOnly = AndroidShareHelper::BuildIntent("Chơi cùng mình", "", "");
    EXPECT_EQ(textOnly.type, "text/plain");
    EXPECT_EQ(textOnly.text, "Chơi cùng mình");
    EXPECT_FALSE(textOnly.stream);
    // A picture path switches the type to image/png. Text and subject are joined by a tab, and the
    // stream is the file scheme followed by the absolute path, hence three slashes.
    ShareIntent withSubject = AndroidShareHelper::BuildIntent("Chơi", "Tunefall", "/tmp/a.png");
    EXPECT_EQ(withSubject.type, "image/png");
    EXPECT_EQ(withSubject.text, "Chơi\tTunefall");
    EXPECT_EQ(withSubject.stream, "file:///tmp/a.png");
    EXPECT_EQ(withSubject.action, "android.intent.action.SEND");
    EXPECT_FALSE(AndroidShareHelper::BuildIntent("", "", "/tmp/a.png").text);
}
