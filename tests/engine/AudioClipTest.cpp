/*
 * Exercises audio clip loading end to end: each test starts an engine, writes its fixture files or
 * leaves them absent, then loads clips directly or through a request. Requests finish only when
 * frames are stepped, so the asynchronous tests check that a new request is still pending, step
 * until it is done, and only then read its clip or error. The later tests compare pointers to
 * establish when two loads yield the same clip object and when a fresh one is made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "support/AudioFixtures.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall::test;

namespace {

struct Loader : Component {
    std::shared_ptr<AudioClip> loaded;
    bool finished = false;
    // Takes the request by value so that the coroutine frame keeps its own copy; a reference to
    // the caller's temporary would dangle once the routine suspends.
    Routine load(AudioClipRequest request) {
        co_await wait::done(request);
        loaded = request.clip();
        // Set after the clip is stored, so a test that sees the flag can read the result.
        finished = true;
    }
};

// Sleeps without stepping the engine, giving background decoding time to end while no frame runs.
// The 300 ms is a margin, not a synchronisation.
void waitForWorker() { std::this_thread::sleep_for(std::chrono::milliseconds(300)); }

}  // namespace

TEST(AudioClips, AsyncLoadCompletesOnTheMainThreadInALaterFrame) {
    TestEngine test;
    ASSERT_TRUE(writeAudioFile(test.assetsDir() / "Audio/beep.ogg", FixtureFormat::Ogg, noiseClip(2, 44100, 0.5)));
    AudioClipRequest request = AudioClip::loadAsync("Audio/beep");
    bool handled = false;
    request.onCompleted([&](const AudioClipRequest& done) { handled = done.succeeded(); });
    waitForWorker();
    EXPECT_FALSE(request.isDone());  // decoded by now, but only a frame delivers it
    ASSERT_TRUE(test.stepUntil([&] { return request.isDone(); }));
    ASSERT_TRUE(request.succeeded()) << request.error();
    EXPECT_TRUE(handled);
    const AudioClip& clip = *request.clip();
    EXPECT_EQ(clip.name(), "Audio/beep");
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_EQ(clip.frequency(), 44100);
    // Samples are counted per channel: 44100 Hz for 0.5 s gives 22050, not 44100 for the stereo
    // pair.
    EXPECT_EQ(clip.samples(), 22050);
    EXPECT_DOUBLE_EQ(clip.length(), 0.5);
    // Memory does count both channels: 22050 * 2 * 2 bytes = 88200.
    EXPECT_EQ(clip.memoryBytes(), 22050u * 2 * sizeof(std::int16_t));
}

TEST(AudioClips, AsyncLoadIsAwaitableFromARoutine) {
    TestEngine test;
    const auto file = test.dataDir() / "MusicData" / "song_Inst.mp3";
    ASSERT_TRUE(writeAudioFile(file, FixtureFormat::Mp3, noiseClip(2, 44100, 1.0)));
    auto* loader = SceneObject::create("loader")->addComponent<Loader>();
    loader->startRoutine(loader->load(AudioClip::loadFileAsync(file)));
    ASSERT_TRUE(test.stepUntil([&] { return loader->finished; }));
    ASSERT_NE(loader->loaded, nullptr);
    EXPECT_EQ(loader->loaded->samples(), 44100);
}

TEST(AudioClips, AsyncFailuresArriveInALaterFrameWithAReason) {
    TestEngine test;
    test.writeAsset("Audio/broken.wav", "RIFF but nothing that follows makes a sound");
    struct Case {
        const char* what;
        AudioClipRequest request;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"missing resource", AudioClip::loadAsync("Audio/absent"), "not found"});
    cases.push_back({"missing file", AudioClip::loadFileAsync(test.dataDir() / "nothing.mp3"), "not found"});
    cases.push_back({"corrupt file", AudioClip::loadAsync("Audio/broken"), "cannot decode"});
    // Even a missing file must not fail inside the load call, so callers can attach handlers
    // first.
    for (const Case& c : cases) EXPECT_FALSE(c.request.isDone()) << c.what;
    ASSERT_TRUE(test.stepUntil([&] {
        return std::all_of(cases.begin(), cases.end(), [](const Case& c) { return c.request.isDone(); });
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.request.succeeded());
        EXPECT_EQ(c.request.clip(), nullptr);
        EXPECT_NE(c.request.error().find(c.reason), std::string::npos) << c.request.error();
    }
    // One warning per failed case, whichever load function was used.
    EXPECT_EQ(test.logs().count(LogLevel::Warning, {"Cannot load audio clip :: "}), 3);
}

TEST(AudioClips, AsyncAndDirectLoadsShareTheLiveClip) {
    TestEngine test;
    ASSERT_TRUE(writeAudioFile(test.assetsDir() / "Audio/theme.ogg", FixtureFormat::Ogg, noiseClip(2, 44100, 0.25)));
    AudioClipRequest first = AudioClip::loadAsync("Audio/theme");
    ASSERT_TRUE(test.stepUntil([&] { return first.isDone(); }));
    ASSERT_TRUE(first.succeeded()) << first.error();
    EXPECT_EQ(AudioClip::load("Audio/theme"), first.clip());
    AudioClipRequest again = AudioClip::loadAsync("Audio/theme");
    EXPECT_FALSE(again.isDone());  // still in a later frame
    // One step is enough here because the clip is still alive through the first request, so
    // nothing has to be decoded.
    test.step();
    EXPECT_EQ(again.clip(), first.clip());
}

TEST(AudioClips, PackagedClipIsSharedWhileHeldAndReloadedAfterUnload) {
    TestEngine test;
    ASSERT_TRUE(writeAudioFile(test.assetsDir() / "Audio/click.wav", FixtureFormat::Wav, noiseClip(1, 22050, 0.1)));
    std::shared_ptr<AudioClip> first = AudioClip::load("Audio/click");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AudioClip::load("Audio/click"), first);
    first->unloadAudioData();
    std::shared_ptr<AudioClip> second = AudioClip::load("Audio/click");
    ASSERT_NE(second, nullptr);
    // The first pointer is still held, so a different address shows that unloading, not expiry,
    // ended the sharing.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isLoaded());

    EXPECT_EQ(AudioClip::load("Audio/none"), nullptr);
    EXPECT_TRUE(test.logged("Resource not found :: Audio/none"));
}
