/*
 * Tests the music player from loading a song to freeing it. A song with vocals needs an
 * instrumental and a voice track, one without needs a single file, and a load ends in one
 * completion or one error. A small helper subscribes to both events and steps the engine until
 * either arrives. The playback tests start from the packaged tutorial already loaded and check
 * that both tracks stay on the same sample.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue/SongData.h"
#include "engine/files/Files.h"
#include "engine/object/SceneObject.h"
#include "rhythm/MusicPlayer.h"
#include "support/AudioFixtures.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;

namespace {

Song songOf(const std::string& id, bool hasVocal) {
    Song song;
    song.id = id;
    song.hasVocal = hasVocal;
    return song;
}

// Returns a copy, so the song outlives the list it came from. An unknown id marks the test as
// failed but still returns a song with that id, because a function with a result cannot use a
// fatal assertion.
Song packagedSong(const std::string& id) {
    const auto data = SongData::LoadPackaged();
    for (const Song& song : data->listSong) {
        if (song.id == id) return song;
    }
    ADD_FAILURE() << "no packaged song " << id;
    return songOf(id, true);
}

// Owns the event counts for one player and borrows the engine, which must outlive it. The handlers
// hold a pointer to this object, so it must not be copied or moved, and it has to live as long as
// the player can raise events.
class MusicPlayerFixture {
public:
    explicit MusicPlayerFixture(TestEngine& test) : test_(test) {
        player = SceneObject::create("Music")->addComponent<MusicPlayer>();
        player->onLoadMusicCompleted.add([this] {
            ++completed;
            // Looked at inside the event, because clips that arrive a frame later would hide a
            // completion raised too early. A song without vocals needs only the first clip.
            bothLoadedAtCompletion = player->instSource->clip() && (!player->song->hasVocal || player->voiceSource->clip());
        });
        player->onLoadMusicError.add([this] { ++errors; });
    }
    // Steps until the load has ended either way, then a few frames more.
    bool load(const Song& song) {
        player->LoadSongAudio(song);
        // Either event ends the wait, so true means the load ended, not that it succeeded. The
        // counts are never reset, so a second load through the same object would end its wait at
        // once.
        const bool ended = test_.stepUntil([this] { return completed + errors > 0; });
        // A few more frames give a second completion or a late error the chance to be counted.
        test_.step(5);
        return ended;
    }

    MusicPlayer* player = nullptr;
    int completed = 0;
    int errors = 0;
    bool bothLoadedAtCompletion = false;

private:
    TestEngine& test_;
};

}  // namespace

TEST(MusicPlayer, MakesTwoChildSourcesWhenCreated) {
    TestEngine test;
    MusicPlayer* player = SceneObject::create("Music")->addComponent<MusicPlayer>();
    // No frame has been stepped yet, so both sources must exist as soon as the component is added.
    ASSERT_TRUE(player->instSource);
    ASSERT_TRUE(player->voiceSource);
    EXPECT_NE(player->instSource.get(), player->voiceSource.get());
    EXPECT_EQ(player->instSource->sceneObject().parent(), &player->sceneObject());
    EXPECT_TRUE(test.logged("Init audio source"));
}

TEST(MusicPlayer, TwoTrackSongCompletesOnceAfterBothPackagedTracksDecode) {
    TestEngine test(test::withGameAssets());
    MusicPlayerFixture music(test);
    ASSERT_TRUE(music.load(packagedSong("tutorial")));
    EXPECT_EQ(music.completed, 1);
    EXPECT_EQ(music.errors, 0);
    EXPECT_TRUE(music.bothLoadedAtCompletion);
    EXPECT_TRUE(music.player->loadCompletedRaised);
    // Clip names are the path without the extension: the song id plus one suffix for each track.
    EXPECT_EQ(music.player->instSource->clip()->name(), "MusicData/tutorial_Inst");
    EXPECT_EQ(music.player->voiceSource->clip()->name(), "MusicData/tutorial_Voices");
    EXPECT_NEAR(music.player->GetLength(), music.player->instSource->clip()->length(), 1e-4);
    EXPECT_GT(music.player->GetLength(), 60.0f);
    EXPECT_EQ(test.countLogged("Load song complete  audio 1  audio 2"), 1u);
    EXPECT_TRUE(test.logged("load from directory :: path :: MusicData/tutorial_Inst.mp3"));
}

TEST(MusicPlayer, SongWithoutVocalsCompletesWithItsSingleFile) {
    TestEngine test(test::withGameAssets());
    MusicPlayerFixture music(test);
    ASSERT_TRUE(music.load(packagedSong("bao-khang_pho-dem")));
    EXPECT_EQ(music.completed, 1);
    // A song without vocals uses the plain id with no suffix, and its voice source stays empty.
    EXPECT_EQ(music.player->instSource->clip()->name(), "MusicData/bao-khang_pho-dem");
    EXPECT_FALSE(music.player->voiceSource->clip());
    EXPECT_TRUE(test.logged("Load song complete  audio 1 "));
}

TEST(MusicPlayer, MissingTrackRaisesOneErrorAndNoCompletion) {
    TestEngine test;
    // Only the instrumental exists, so one track can load while the other fails. The song must
    // then count as failed, with one error and no completion.
    ASSERT_TRUE(tunefall::test::writeAudioFile(test.assetsDir() / "MusicData" / "half_Inst.wav",
                                               tunefall::test::FixtureFormat::Wav,
                                               tunefall::test::constantClip(1, 8000, 8000, 100)));
    MusicPlayerFixture music(test);
    ASSERT_TRUE(music.load(songOf("half", true)));
    test.step(10);
    EXPECT_EQ(music.errors, 1);
    EXPECT_EQ(music.completed, 0);
    EXPECT_FALSE(music.player->loadCompletedRaised);
}

TEST(MusicPlayer, DownloadedAudioWinsOverThePackagedCopy) {
    TestEngine test;
    namespace fx = tunefall::test;
    ASSERT_TRUE(fx::writeAudioFile(test.assetsDir() / "MusicData" / "solo.wav", fx::FixtureFormat::Wav,
                                   fx::constantClip(1, 8000, 8000, 100)));
    std::filesystem::create_directories(test.dataDir() / "MusicData");
    // The two copies differ in length, 8000 samples at 8000 Hz or 1 s against 2 s, so the length
    // alone tells which one was loaded.
    ASSERT_TRUE(fx::writeAudioFile(test.dataDir() / "MusicData" / "solo.mp3", fx::FixtureFormat::Mp3,
                                   fx::noiseClip(1, 44100, 2.0)));
    MusicPlayerFixture music(test);
    ASSERT_TRUE(music.load(songOf("solo", false)));
    EXPECT_EQ(music.completed, 1);
    EXPECT_NEAR(music.player->GetLength(), 2.0, 0.01);
    EXPECT_TRUE(test.loggedContaining("load from directory :: path :: file://" + test.dataDir().string() +
                                      "/MusicData/solo.mp3"));
}

class LoadedTutorial : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests below can use both clips
    // without checking them.
    void SetUp() override { ASSERT_TRUE(music.load(packagedSong("tutorial"))); }
    MusicPlayer& player() { return *music.player; }

    // Declared before the helper, which creates its player in this engine and keeps a reference to
    // it. Destruction then runs the other way round.
    TestEngine test{test::withGameAssets()};
    MusicPlayerFixture music{test};
};

TEST_F(LoadedTutorial, PlayStartsBothTracksTogetherAndPauseHoldsThem) {
    player().Play();
    test.stepSeconds(0.5);
    EXPECT_TRUE(player().instSource->isPlaying());
    EXPECT_TRUE(player().voiceSource->isPlaying());
    // Compared in samples, since two tracks slightly apart could still look equal in rounded
    // seconds.
    EXPECT_EQ(player().instSource->timeSamples(), player().voiceSource->timeSamples());
    player().Pause();
    const double pausedAt = player().instSource->time();
    test.stepSeconds(0.3);
    EXPECT_DOUBLE_EQ(player().instSource->time(), pausedAt);
    EXPECT_EQ(player().instSource->timeSamples(), player().voiceSource->timeSamples());
}

TEST_F(LoadedTutorial, MutingTheVocalLeavesTheInstrumentalAndTheMusicTime) {
    player().Play();
    test.stepSeconds(0.25);
    player().SetVolume(true, 0);
    EXPECT_FLOAT_EQ(player().voiceSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(player().instSource->volume(), 1.0f);
    // The music has already run for 0.25 s, so the progress is measured from here.
    const double before = player().instSource->time();
    test.stepSeconds(0.5);
    EXPECT_NEAR(player().instSource->time() - before, 0.5, 0.02);
    // Muting sets the volume only. The silent track goes on playing, which keeps it in step for
    // when it is heard again.
    EXPECT_TRUE(player().voiceSource->isPlaying());
    player().SetVolume(false, 0.4f);
    EXPECT_FLOAT_EQ(player().instSource->volume(), 0.4f);
    EXPECT_FLOAT_EQ(player().voiceSource->volume(), 0.0f);
}

TEST_F(LoadedTutorial, PlaybackSpeedChangesBothTracksInStep) {
    player().ChangePlaybackSpeed(1.5f);
    EXPECT_FLOAT_EQ(player().instSource->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(player().voiceSource->pitch(), 1.5f);
    player().Play();
    test.stepSeconds(1.0);
    // One second of game time at speed 1.5 moves the music on by 1.5 s.
    EXPECT_NEAR(player().instSource->time(), 1.5, 0.05);
    EXPECT_EQ(player().instSource->timeSamples(), player().voiceSource->timeSamples());
}

TEST_F(LoadedTutorial, DisposeStopsAndFreesBothTracks) {
    // These extra references keep the clips alive past Dispose, so the checks show that it unloads
    // the audio itself and does not merely let go of it.
    const std::shared_ptr<AudioClip> inst = player().instSource->clip();
    const std::shared_ptr<AudioClip> voice = player().voiceSource->clip();
    player().Play();
    test.step(3);
    player().Dispose();
    EXPECT_FALSE(player().instSource->clip());
    EXPECT_FALSE(player().voiceSource->clip());
    EXPECT_FALSE(player().instSource->isPlaying());
    EXPECT_FALSE(inst->isLoaded());
    EXPECT_FALSE(voice->isLoaded());
    // Frames after the disposal must still run with both sources empty.
    test.step(2);
}

TEST(MusicPlayer, AFileIdFromTheSongListCannotReachOutsideTheDataFolder) {
    TestEngine test;
    const std::filesystem::path outside = test.dataDir().parent_path() / "escape.mp3";
    // The file really exists where the id would lead: two steps up from MusicData is the parent of
    // the data folder. A refusal therefore comes from the id and not from a missing file.
    ASSERT_TRUE(engine::Files::writeAtomic(outside, "not ours"));
    std::filesystem::create_directories(test.dataDir() / "MusicData");
    EXPECT_FALSE(MusicPlayer::DownloadedAudioFile("../../escape"));
    EXPECT_FALSE(MusicPlayer::DownloadedAudioFile("/../../escape"));
    engine::Files::remove(outside);
}
