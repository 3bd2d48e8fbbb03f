/*
 * Fetches pictures and documents from a local HTTP server into a test data folder and checks what
 * is stored, logged and called back. The fixture owns both the server and the engine. A test
 * starts a download, steps the engine until a log line or flag shows the outcome, and only then
 * reads files and counters. Where something must not happen, several tests step a few more frames
 * first, so that a late callback would be noticed. The last tests run the ImageLoad coroutine on a
 * component and follow its loading overlay.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "core/AlphaLoading.h"
#include "core/ImageDownloader.h"
#include "core/UIObjectUtils.h"
#include "engine/files/Files.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "support/LoopbackServer.h"
#include "support/PngBuilder.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::LoopbackServer;
using tunefall::test::TestEngine;

namespace {

// A valid one-bit grey picture of this size: small bytes for many pixels.
std::string greyPng(std::uint32_t width, std::uint32_t height) {
    testing_support::PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitDepth = 1;
    spec.colorType = 0;
    // At one bit a pixel, a row takes the width divided by 8, rounded up: 2049 pixels need (2049 +
    // 7) / 8 = 257 bytes. The size has to match the header, or the picture would be malformed and
    // not merely large.
    spec.rows.assign(height, testing_support::ByteVector((width + 7) / 8, 0xAA));
    return testing_support::asString(testing_support::makePng(spec));
}

std::string pngOf(int width, int height, Color color) {
    Texture2D texture(width, height);
    texture.fill(color);
    auto png = texture.encodeToPNG();
    // Building the string from two iterators keeps zero bytes inside the PNG; going through a C
    // string would cut it at the first one.
    return std::string(png.value().begin(), png.value().end());
}

// Member order matters. The picture and the counter are built before the server whose handlers
// read them, and members are destroyed in reverse, so the engine goes first and the server stops
// before its data disappears. Declaring the server above the picture would let a handler see an
// unbuilt string.
struct Downloads : ::testing::Test {
    Downloads()
        : picture(pngOf(4, 2, Color::fromBytes(255, 0, 0))),
          server([this](httplib::Server& s) {
              s.Get("/picture.png", [this](const httplib::Request&, httplib::Response& r) {
                  r.set_content(picture, "image/png");
              });
              s.Get("/data.json", [this](const httplib::Request&, httplib::Response& r) {
                  ++jsonRequests;
                  r.set_content(R"({"songs": ["a"]})", "application/json");
              });
              s.Get("/empty", [](const httplib::Request&, httplib::Response& r) {
                  r.status = 200;
                  r.set_content("", "application/json");
              });
              s.Get("/huge.png", [](const httplib::Request&, httplib::Response& r) {
                  r.set_content(greyPng(2049, 2048), "image/png");
              });
              s.Get("/garbage", [](const httplib::Request&, httplib::Response& r) {
                  r.set_content("not a picture", "image/png");
              });
              s.Get("/missing", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
          }) {}

    std::filesystem::path file(const std::string& name) const { return test.dataDir() / name; }
    // Steps until some log entry contains the text and returns false if that does not happen,
    // hence the ASSERT_TRUE around its uses. An older matching line satisfies it too, so a test
    // that waits twice for the same text must clear the logs in between.
    bool finished(const std::string& text) {
        return test.stepUntil([&] { return test.loggedContaining(text); });
    }

    std::string picture;
    // Atomic because the handlers run on the server's threads while a test reads the count on its
    // own.
    std::atomic<int> jsonRequests{0};
    LoopbackServer server;
    TestEngine test;
};

}  // namespace

TEST_F(Downloads, ImageIsStoredAsPngAndCallbackRunsOnce) {
    int calls = 0;
    // Adding the bool counts successes only: a callback with false would leave the total at 0 and
    // fail the check for 1.
    ImageDownloader::download(server.url("/picture.png"), "banner.png", "image", [&](bool ok) { calls += ok; });
    EXPECT_TRUE(test.logged("Downloading..."));
    EXPECT_TRUE(test.logged("URL :: " + server.url("/picture.png")));
    ASSERT_TRUE(finished("Downloaded finish"));
    EXPECT_TRUE(test.logged("Download 100%, save image to disc ..."));
    // The path follows the message with no space between them, so waiting for the bare message
    // above also matches this longer line.
    EXPECT_TRUE(test.logged("Downloaded finish" + ImageDownloader::pathOf("banner.png")));
    EXPECT_EQ(calls, 1);
    auto stored = ImageDownloader::loadSprite("banner.png");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->size(), Vec2(4, 2));
    EXPECT_EQ(stored->pivot, Vec2(0.5f, 0.5f));
    // The result of the wait is ignored on purpose: the check on the next line decides whether the
    // helper object has gone.
    test.stepUntil([&] { return SceneObject::find("Coroutiner") == nullptr; });
    EXPECT_EQ(SceneObject::find("Coroutiner"), nullptr);
}

TEST_F(Downloads, JsonIsStoredByteForByteAndOtherKindsStoreNothing) {
    int calls = 0;
    ImageDownloader::download(server.url("/data.json"), "songs.json", "json", [&](bool) { ++calls; });
    ASSERT_TRUE(finished("Downloaded finish"));
    EXPECT_EQ(ImageDownloader::loadText("songs.json"), R"({"songs": ["a"]})");
    // Without this the finish line of the first download would end the second wait at once.
    test.clearLogs();
    // A kind that is neither image nor json still finishes and calls back, bringing the count to
    // 2, but writes no file.
    ImageDownloader::download(server.url("/data.json"), "other.bin", "video", [&](bool) { ++calls; });
    ASSERT_TRUE(finished("Downloaded finish"));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ImageDownloader::isFileExist("other.bin"));
}

TEST_F(Downloads, FailedRequestNeverCallsBackAndKeepsExistingFile) {
    ASSERT_TRUE(ImageDownloader::writeText("keep.json", "old").ok());
    int calls = 0;
    // The two requests fail at different stages: the first is turned down with a 404, while the
    // second gets a normal reply whose bytes turn out not to be a picture. Neither may call back
    // or touch the disk.
    ImageDownloader::download(server.url("/missing"), "keep.json", "json", [&](bool) { ++calls; });
    ImageDownloader::download(server.url("/garbage"), "keep.png", "image", [&](bool) { ++calls; });
    ASSERT_TRUE(finished("HTTP 404"));
    ASSERT_TRUE(finished("downloaded data is not an image"));
    // Both failures are already logged; the extra frames give a wrongly queued callback time to
    // run before the count is compared with 0.
    test.step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ImageDownloader::loadText("keep.json"), "old");
    EXPECT_FALSE(ImageDownloader::isFileExist("keep.png"));
}

TEST_F(Downloads, DownloadIfMissingRequestsButLeavesExistingFile) {
    ASSERT_TRUE(ImageDownloader::writeText("cached.json", "cached").ok());
    // Leaving out the callback picks the form that respects an existing file: it logs that the
    // file exists and the stored text stays as it was. With no such file, as with fresh.json
    // below, the reply is stored as usual.
    ImageDownloader::download(server.url("/data.json"), "cached.json", "json");
    ASSERT_TRUE(finished("File exists :: " + ImageDownloader::pathOf("cached.json")));
    EXPECT_EQ(ImageDownloader::loadText("cached.json"), "cached");
    ImageDownloader::download(server.url("/data.json"), "fresh.json", "json");
    ASSERT_TRUE(finished("Downloaded finish" + ImageDownloader::pathOf("fresh.json")));
    EXPECT_EQ(ImageDownloader::loadText("fresh.json"), R"({"songs": ["a"]})");
}

TEST_F(Downloads, LoadTextureFromUrlCallsBackOnlyOnSuccess) {
    std::shared_ptr<Texture2D> received;
    int calls = 0;
    ImageDownloader::LoadImgFromURL(server.url("/picture.png"), [&](std::shared_ptr<Texture2D> t) {
        received = t;
        ++calls;
    });
    ImageDownloader::LoadImgFromURL(server.url("/missing"), [&](std::shared_ptr<Texture2D>) { ++calls; });
    // Waiting for the texture and the 404 line together means both outcomes are in before the
    // count is checked. Stopping at the texture could miss a callback from the failed request.
    ASSERT_TRUE(test.stepUntil([&] { return received != nullptr && test.loggedContaining("HTTP 404"); }));
    EXPECT_EQ(received->width(), 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(Downloads, ReadingNeverFailsLoudlyBeyondALogLine) {
    EXPECT_EQ(ImageDownloader::loadText("nothing.txt"), "");
    EXPECT_TRUE(test.loggedContaining("nothing.txt"));
    test.clearLogs();
    EXPECT_EQ(ImageDownloader::loadSprite("nothing.png"), nullptr);
    EXPECT_TRUE(test.loggedContaining("nothing.png"));
    test.clearLogs();
    // An empty file differs from a missing one: the sprite is null in both cases, but here nothing
    // may be logged.
    ASSERT_TRUE(Files::writeAtomic(file("empty.png"), "").ok());
    EXPECT_EQ(ImageDownloader::loadSprite("empty.png"), nullptr);
    EXPECT_TRUE(test.logs().entries().empty());
}

TEST_F(Downloads, LoadImageAppendsNameDirectlyToTheFolder) {
    ASSERT_TRUE(Files::writeAtomic(file("test.png"), picture).ok());
    auto* raw = SceneObject::createUI("Raw")->addComponent<RawImage>();
    // The name is joined to the folder path as plain text, so it has to bring its own slash.
    EXPECT_TRUE(ImageDownloader::loadImage(raw, "/test.png"));
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width(), 4);
    EXPECT_NE(ImageDownloader::loadSprite("test.png"), nullptr);  // the same file
    ASSERT_TRUE(Files::writeAtomic(file("bad.png"), "garbage").ok());
    EXPECT_FALSE(ImageDownloader::loadImage(raw, "/bad.png"));
}

TEST_F(Downloads, ImagePackLoaderReportsThroughDebugLog) {
    ASSERT_TRUE(Files::writeAtomic(file("test.png"), picture).ok());
    SceneObject* object = SceneObject::createUI("Loader");
    // The picture is written and the RawImage added before the step, so both are in place when the
    // loader starts.
    object->addComponent<RawImage>();
    object->addComponent<ImagePackLoader>();
    test.step();
    EXPECT_TRUE(test.logged("Load image:True VoskDebug "));
}

TEST_F(Downloads, NamesThatLeaveTheDataFolderAreRefused) {
    EXPECT_FALSE(ImageDownloader::writeText("../escape.txt", "x").ok());
    EXPECT_FALSE(std::filesystem::exists(test.dataDir().parent_path() / "escape.txt"));
    int calls = 0;
    // A refused download still returns a request, and that request has to reach the done state as
    // a transport failure. Code waiting on isDone would otherwise hang.
    HttpRequest refused =
        ImageDownloader::download(server.url("/data.json"), "../../etc/evil", "json", [&](bool) { ++calls; });
    // The form without a callback goes through the same refusal, which the zero request count
    // below covers as well.
    ImageDownloader::download(server.url("/data.json"), "../evil", "json");
    ASSERT_TRUE(test.stepUntil([&] { return refused.isDone(); }));
    test.step(5);
    EXPECT_EQ(calls, 0);
    // The counter lives in the server's handler, so 0 shows that the name is checked before
    // anything is sent and not only when the file is written.
    EXPECT_EQ(jsonRequests, 0) << "a refused name sends nothing";
    EXPECT_TRUE(refused.result().transportFailed());
    EXPECT_TRUE(test.loggedContaining("File name refused (it would leave its folder) :: ../../etc/evil"));
}

TEST_F(Downloads, ReadingCannotLeaveTheDataFolderEither) {
    const std::filesystem::path sibling = test.dataDir().string() + "test.png";  // "<data folder>test.png"
    // Real files are placed outside the folder, so a false or empty result below means the path
    // was refused and not just that nothing was there.
    ASSERT_TRUE(Files::writeAtomic(sibling, picture).ok());
    ASSERT_TRUE(Files::writeAtomic(test.dataDir().parent_path() / "secret.json", "{}").ok());
    auto* raw = SceneObject::createUI("Raw")->addComponent<RawImage>();
    EXPECT_FALSE(ImageDownloader::loadImage(raw, "test.png")) << "read the folder's sibling";
    EXPECT_EQ(ImageDownloader::loadText("../secret.json"), "");
    EXPECT_FALSE(ImageDownloader::isFileExist("../secret.json"));
    EXPECT_EQ(ImageDownloader::loadSprite("../secret.json"), nullptr);
    // Both files lie outside the data folder, so the test deletes them itself.
    Files::remove(sibling);
    Files::remove(test.dataDir().parent_path() / "secret.json");
}

// A stored document is never replaced by nothing, and the download does not
// claim success.
TEST_F(Downloads, AnEmptyReplyKeepsTheStoredDocumentAndFails) {
    ASSERT_TRUE(ImageDownloader::writeText("songs.json", "stored").ok());
    int successes = 0;
    ImageDownloader::download(server.url("/empty"), "songs.json", "json", [&](bool ok) { successes += ok; });
    ImageDownloader::download(server.url("/empty"), "fresh.json", "json");
    // Two downloads were started, one over a stored file and one for a new name, so the wait is
    // for two errors. Stopping at the first would check the files too early.
    ASSERT_TRUE(test.stepUntil([&] { return test.logs().count(LogLevel::Error, {"the download is empty"}) == 2; }));
    test.step(5);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(ImageDownloader::loadText("songs.json"), "stored");
    EXPECT_FALSE(ImageDownloader::isFileExist("fresh.json"));
    EXPECT_FALSE(test.loggedContaining("Downloaded finish"));
}

// 2049 x 2048 is one column over the budget of pictures from outside the package.
TEST_F(Downloads, PicturesOverThePixelBudgetAreRefusedBeforeDecoding) {
    int successes = 0;
    ImageDownloader::download(server.url("/huge.png"), "huge.png", "image", [&](bool ok) { successes += ok; });
    std::shared_ptr<Texture2D> received;
    ImageDownloader::LoadImgFromURL(server.url("/huge.png"), [&](std::shared_ptr<Texture2D> t) { received = t; });
    // One error is expected from the download that stores its file and one from the direct load
    // into a texture, as both have to apply the budget.
    ASSERT_TRUE(test.stepUntil([&] { return test.logs().count(LogLevel::Error, {"2049x2048 has more than"}) == 2; }));
    test.step(5);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(received, nullptr);
    EXPECT_FALSE(ImageDownloader::isFileExist("huge.png"));

    // Writing the file straight to disk goes around the check made on downloads, so loadSprite has
    // to apply the budget itself.
    ASSERT_TRUE(Files::writeAtomic(file("huge.png"), greyPng(2049, 2048)).ok());
    EXPECT_EQ(ImageDownloader::loadSprite("huge.png"), nullptr);
    // 2048 x 2048 is 4,194,304 pixels, exactly the budget, and must load; 2049 x 2048 is 4,196,352
    // and must not. A change from "more than" to "at least" would fail here.
    ASSERT_TRUE(Files::writeAtomic(file("largest.png"), greyPng(2048, 2048)).ok());
    const auto largest = ImageDownloader::loadSprite("largest.png");
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->size(), Vec2(2048, 2048));
}

TEST_F(Downloads, ImageLoadFillsRawImageAndSetsPreferredHeight) {
    // An empty component that exists only so that there is something to run the coroutine on.
    struct Host : Component {};
    SceneObject* object = SceneObject::createUI("Banner");
    object->rectTransform()->setSizeDelta({300, 50});
    auto* raw = object->addComponent<RawImage>();
    auto* layout = object->addComponent<LayoutElement>();
    auto* host = object->addComponent<Host>();
    bool completed = false, failed = false;
    host->startRoutine(UIObjectUtils::ImageLoad(raw, server.url("/picture.png"), [&] { completed = true; },
                                                [&] { failed = true; }, false));
    ASSERT_TRUE(test.stepUntil([&] { return completed || failed; }));
    EXPECT_TRUE(completed);
    // The height follows the picture's shape at the current width: 300 * 2 / 4 = 150. The old
    // height of 50 plays no part.
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 150);  // 300 wide, picture 4 x 2
    bool failedToo = false;
    // The success callback is null here, so ImageLoad has to cope with a missing one. A reply that
    // arrives but is not a picture counts as a failure.
    host->startRoutine(UIObjectUtils::ImageLoad(raw, server.url("/garbage"), nullptr, [&] { failedToo = true; }, false));
    ASSERT_TRUE(test.stepUntil([&] { return failedToo; }));
}

TEST_F(Downloads, ImageLoadShowsTheLoadingOverlayWhileItWaits) {
    struct Host : Component {};
    SceneObject* object = SceneObject::createUI("Banner");
    auto* raw = object->addComponent<RawImage>();
    auto* host = object->addComponent<Host>();
    bool done = false;
    host->startRoutine(UIObjectUtils::ImageLoad(raw, server.url("/picture.png"), [&] { done = true; },
                                                [&] { done = true; }, true));
    // Nothing has been stepped since startRoutine, so the coroutine must run up to its first wait
    // immediately and create the overlay on the way.
    AlphaLoading* overlay = AlphaLoading::instance->get();
    ASSERT_NE(overlay, nullptr) << "shown at once";
    EXPECT_FALSE(overlay->isEnding());
    ASSERT_TRUE(test.stepUntil([&] { return done; }));
    // The overlay can still be read at this point because it fades and waits before it is
    // destroyed.
    EXPECT_TRUE(overlay->isEnding()) << "ended when the download is";
    // The fade and the delay run one after the other, and the extra 0.1 seconds keeps the check
    // clear of the exact moment of removal.
    test.stepSeconds(AlphaLoading::kFadeSeconds + AlphaLoading::kDestroyDelaySeconds + 0.1);
    EXPECT_EQ(AlphaLoading::instance->get(), nullptr);

    host->startRoutine(UIObjectUtils::ImageLoad(raw, server.url("/picture.png"), nullptr, nullptr, false));
    EXPECT_EQ(AlphaLoading::instance->get(), nullptr) << "not without showLoading";
}

TEST_F(Downloads, ImageLoadCutShortByItsOwnerEndsTheLoadingOverlay) {
    struct Host : Component {};
    SceneObject* object = SceneObject::createUI("Banner");
    auto* raw = object->addComponent<RawImage>();
    object->addComponent<Host>()->startRoutine(
        UIObjectUtils::ImageLoad(raw, server.url("/picture.png"), nullptr, nullptr, true));
    AlphaLoading* overlay = AlphaLoading::instance->get();
    ASSERT_NE(overlay, nullptr);
    // Destroying the owner stops the coroutine halfway, so the code after its wait never runs. The
    // overlay has to be ended by some other route than reaching the last line.
    Object::destroy(object);
    test.step();
    // The instance is tested first, so the saved pointer is read only while an overlay still
    // exists. Either gone or fading out is accepted.
    EXPECT_TRUE(!AlphaLoading::instance->get() || overlay->isEnding()) << "the screen never stays covered";
}
