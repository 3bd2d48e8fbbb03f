/*
 * Drives the sound service through music, effects and voices, and checks volumes, fades, source
 * reuse and looping against generated clips. AudioManager2 keeps the player's volumes and the loop
 * switch in Prefs and applies them to its audio sources, so the tests compare the stored values
 * with what each source really has. The service is reached through Instance(), and time moves only
 * when a test steps the engine, which makes fades and clip ends countable in frames. Clip lengths
 * matter: several waits are chosen to fall just after a clip or a stretch ends.
 */
#include <gtest/gtest.h>

#include "core/AudioKeys.h"
#include "core/AudioManager2.h"
#include "engine/prefs/Prefs.h"
#include "support/AudioFixtures.h"
#include "support/ScratchFolder.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// Writes its clips into the engine's asset folder before each test, because they are loaded by
// name from there. The music clips last 3 s, the effect 2 s and the voice 1 s.
class SoundService : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"menu", "battle"}) addClip(name, 3.0);
        addClip("hit", 2.0);
        addClip("hello", 1.0);
    }
    // The length in samples is 22050 times the seconds, so a 3 s clip has 66150.
    void addClip(const std::string& name, double seconds) {
        ASSERT_TRUE(tunefall::test::writeAudioFile(test.assetsDir() / "Audio" / (name + ".wav"), tunefall::test::FixtureFormat::Wav,
                                                   tunefall::test::constantClip(1, 22050, std::int64_t(22050 * seconds), 1000)));
    }
    AudioManager2& service() { return *AudioManager2::Instance(); }
    // The tests compare these pointers with GetBgmClip(), which relies on loading the same name
    // again giving the same clip object while it is in use.
    std::shared_ptr<AudioClip> clip(const std::string& name) { return AudioClip::load("Audio/" + name); }

    TestEngine test;
};

}  // namespace

TEST_F(SoundService, FirstRunStoresTheDefaultVolumesAndLoopsTheMusic) {
    // Has to come before the first service() call, since starting the service is what stores the
    // defaults.
    EXPECT_FALSE(Prefs::hasKey(AudioKeys::MUSIC_VOLUME_KEY));
    AudioManager2& audio = service();
    EXPECT_FLOAT_EQ(Prefs::getFloat(AudioKeys::MUSIC_VOLUME_KEY), 0.3f);
    EXPECT_FLOAT_EQ(Prefs::getFloat(AudioKeys::SFX_VOLUME_KEY), 0.5f);
    EXPECT_FLOAT_EQ(Prefs::getFloat(AudioKeys::VOICES_VOLUME_KEY), 0.5f);
    audio.PlayBGMusic(clip("menu"), false);
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.3f);
    EXPECT_TRUE(audio.bgmSource->loop());
    EXPECT_TRUE(audio.bgmSource->isPlaying());
    audio.PlaySFX("hit", "");
    ASSERT_EQ(audio.audioSourcesSFX.size(), 1u);
    EXPECT_FLOAT_EQ(audio.audioSourcesSFX[0]->volume(), 0.5f);
    EXPECT_EQ(audio.GetBgmClip(), clip("menu"));
}

TEST(SoundServiceRuns, VolumesAreKeptBetweenRuns) {
    tunefall::test::ScratchFolder data("sound-service");
    {
        tunefall::test::TestEngineOptions options;
        options.dataDir = data.path();
        TestEngine first(options);
        // One call sets music, effects and voices together; all three are read back in the second
        // run.
        AudioManager2::Instance()->ChangeMasterVolume(0.7f);
        AudioManager2::Instance()->SetBGMLoop(false);
    }
    tunefall::test::TestEngineOptions options;
    options.dataDir = data.path();
    TestEngine second(options);
    AudioManager2& audio = *AudioManager2::Instance();
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(audio.sfxVolume(), 0.7f);
    EXPECT_FLOAT_EQ(audio.voiceVolume(), 0.7f);
    EXPECT_FALSE(audio.bgmISLOOP());
    // Nothing has been played or changed in this run, so the source took its volume from the
    // stored value at start.
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.7f);
}

TEST_F(SoundService, MusicOnSwitchesBetweenSilenceAndTheDefaultVolume) {
    AudioManager2& audio = service();
    audio.PlayBGMusic(clip("menu"), false);
    // Switching music off sets the player's own volume to 0, unlike Mute, which leaves it alone.
    audio.MusicOn(false);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.0f);
    audio.MusicOn(true);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.3f);
    audio.EffectOn(false);
    EXPECT_FLOAT_EQ(audio.sfxVolume(), 0.0f);
}

TEST_F(SoundService, MuteSilencesEverythingButKeepsThePlayersVolumes) {
    AudioManager2& audio = service();
    // Three different volumes, so that restoring a source from the wrong one would show.
    audio.ChangeBGMusicVolume(0.8f);
    audio.ChangeSFXVolume(0.6f);
    audio.ChangeVoiceVolume(0.4f);
    // A source of each kind has to exist before muting, as the pools are indexed below.
    audio.PlayBGMusic(clip("menu"), false);
    audio.PlaySFX("hit", "");
    audio.PlayVoiceClip("hello");

    audio.Mute(true);
    EXPECT_TRUE(audio.IsMute());
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.audioSourcesSFX[0]->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.audioSourcesVoices[0]->volume(), 0.0f);
    // Muting acts on the sources alone; the volumes reported to the player do not move, and
    // unmuting restores from them.
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio.sfxVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.voiceVolume(), 0.4f);

    audio.Mute(false);
    EXPECT_FALSE(audio.IsMute());
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.8f);
    EXPECT_FLOAT_EQ(audio.audioSourcesSFX[0]->volume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.audioSourcesVoices[0]->volume(), 0.4f);

    audio.ChangeMasterVolume(0.0f);
    EXPECT_TRUE(audio.IsMute());  // every saved volume at zero reads as muted too
}

TEST_F(SoundService, SeventhEffectOnAFullPoolTakesOverTheOldestSource) {
    AudioManager2& audio = service();
    // Six effects of 2 s each overlap, so each needs its own source and the pool reaches its full
    // size.
    for (int i = 0; i < 6; ++i) audio.PlaySFX("hit", "");
    ASSERT_EQ(audio.audioSourcesSFX.size(), 6u);
    test.step(3);
    EXPECT_EQ(test.engine().audio().voiceCount(), 6u);
    // With no free source left, the pool does not grow: the first source, which started earliest,
    // is stopped and reused, and the voice count stays at six.
    audio.PlaySFX("hit", "");
    EXPECT_EQ(audio.audioSourcesSFX.size(), 6u);
    EXPECT_EQ(test.engine().audio().voiceCount(), 6u);  // the oldest one-shot was stopped
    EXPECT_TRUE(audio.audioSourcesSFX[0]->isPlaying());
    // Longer than the 2 s clip, so even the effect restarted last has ended. The next two effects
    // then take the first two sources, not new ones.
    test.stepSeconds(2.2);
    for (AudioSource* source : audio.audioSourcesSFX) EXPECT_FALSE(source->isPlaying());
    audio.PlaySFX("hit", "");
    audio.PlaySFX("hit", "");
    EXPECT_TRUE(audio.audioSourcesSFX[0]->isPlaying());
    EXPECT_TRUE(audio.audioSourcesSFX[1]->isPlaying());
    EXPECT_FALSE(audio.audioSourcesSFX[2]->isPlaying());  // free sources are reused first
}

TEST_F(SoundService, MusicAlreadyPlayingIsLeftAloneWithOrWithoutFade) {
    AudioManager2& audio = service();
    audio.PlayBGMusic("menu");
    test.stepSeconds(1.0);
    const double playedFor = audio.bgmSource->time();
    // Makes sure enough has been played for a restart to be visible, since a restarted clip would
    // fall back near zero.
    ASSERT_GT(playedFor, 0.5);
    audio.PlayBGMusic(clip("menu"), false);
    audio.PlayBGMusic("menu");
    test.step();
    EXPECT_GT(audio.bgmSource->time(), playedFor);
    // Still at full volume one frame later, so no fade was started for the clip already playing.
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.3f);
}

TEST_F(SoundService, ChangingTheMusicFadesOutThenFadesTheNewClipIn) {
    AudioManager2& audio = service();
    audio.PlayBGMusic(clip("menu"), false);
    // Lets the first clip play for a few frames so that there is something to fade out.
    test.step(5);
    audio.PlayBGMusic(clip("battle"), true);
    std::vector<float> fadingOut;
    std::vector<float> fadingIn;
    // Samples the volume before each step and files it by the clip set at that moment, so the swap
    // of clips divides the two fades and the first sample is the volume the fade starts from.
    for (int frame = 0; frame < 60; ++frame) {
        (audio.GetBgmClip() == clip("menu") ? fadingOut : fadingIn).push_back(audio.bgmSource->volume());
        test.step();
    }
    ASSERT_GE(fadingOut.size(), 17u);
    ASSERT_LE(fadingOut.size(), 20u);
    EXPECT_NEAR(fadingOut.front(), 0.3f, 1e-6);  // no jump when the fade begins
    // Sorted when read backwards means that the volume never rises during the fade-out.
    EXPECT_TRUE(std::is_sorted(fadingOut.rbegin(), fadingOut.rend()));
    EXPECT_LT(fadingOut.back(), 0.02f);
    EXPECT_NEAR(fadingIn.front(), 0.0f, 1e-6);
    // Looks for exactly 0.3, not something near it: the fade has to land on the player's volume.
    // Up to that frame the volume may not drop, and the rise takes 17 to 20 frames like the fall.
    const auto rise = std::find(fadingIn.begin(), fadingIn.end(), 0.3f);
    ASSERT_NE(rise, fadingIn.end());
    EXPECT_TRUE(std::is_sorted(fadingIn.begin(), rise));
    EXPECT_GE(rise - fadingIn.begin(), 17);
    EXPECT_LE(rise - fadingIn.begin(), 20);
    EXPECT_TRUE(audio.bgmSource->isPlaying());
    EXPECT_TRUE(audio.bgmSource->loop());
}

TEST_F(SoundService, FadeWithNoMusicYetOnlyFadesIn) {
    AudioManager2& audio = service();
    audio.PlayBGMusic(clip("battle"), true);
    // With nothing to fade out, the new clip is set and started at once, at volume 0.
    EXPECT_EQ(audio.GetBgmClip(), clip("battle"));
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.0f);
    EXPECT_TRUE(audio.bgmSource->isPlaying());
    test.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(audio.bgmSource->volume(), 0.3f);
}

TEST_F(SoundService, LoopSwitchIsOnOnlyForAStoredOne) {
    AudioManager2& audio = service();
    // The switch is stored as a float, and a half counts as off.
    Prefs::setFloat(AudioKeys::BGM_ISLOOP_KEY, 0.5f);
    EXPECT_FALSE(audio.bgmISLOOP());
    audio.SetBGMLoop(true);
    EXPECT_FLOAT_EQ(Prefs::getFloat(AudioKeys::BGM_ISLOOP_KEY), 1.0f);
    audio.SetBGMLoop(false);
    EXPECT_FLOAT_EQ(Prefs::getFloat(AudioKeys::BGM_ISLOOP_KEY), 0.0f);
    EXPECT_FALSE(audio.bgmSource->loop());
    audio.setAllSoundValue(0.25f);
    EXPECT_FLOAT_EQ(audio.AllSoundValue(), 0.25f);
}

TEST_F(SoundService, UnknownClipsAreLoggedAndChangeNothing) {
    AudioManager2& audio = service();
    audio.PlayBGMusic(clip("menu"), false);
    audio.PlayBGMusic("missing");
    audio.PlaySFX("missing", "");
    audio.PlayVoiceClip("missing");
    EXPECT_TRUE(test.logged("Not found BGMusic: missing"));
    // Three unknown names are asked for but two such lines appear, one of them for the music.
    EXPECT_EQ(test.countLogged("Not found"), 2u);
    EXPECT_EQ(audio.GetBgmClip(), clip("menu"));
    // No source is created for a clip that cannot be found, and the current music keeps its place.
    EXPECT_TRUE(audio.audioSourcesSFX.empty());
    EXPECT_TRUE(audio.audioSourcesVoices.empty());
}

TEST_F(SoundService, RangeLoopRejectsBadStretchesWithTheirMessages) {
    AudioManager2& audio = service();
    audio.PlayBGMusic(clip("menu"), false);
    struct Case {
        float start, end;
        const char* message;
    };
    // Covers an end before the start, an end equal to the start (an empty stretch) and a negative
    // start. Each is refused without starting the loop routine.
    for (const Case& c : {Case{2, 1, "Loop end time must be bigger than loop start time"},
                          Case{1, 1, "Loop end time must be bigger than loop start time"},
                          Case{-1, 1, "Loop time must be bigger than 0"}}) {
        // The first two cases share a message, so an old line could otherwise pass for a new one.
        test.clearLogs();
        audio.SetBGMLoop(true, c.start, c.end);
        EXPECT_TRUE(test.logged(c.message)) << c.message;
        EXPECT_FALSE(audio.rangeLoopRoutine.isRunning());
    }
    test.clearLogs();
    audio.SetBGMLoop(true, 1, 5);  // past the 3 s clip: said, then played anyway
    EXPECT_TRUE(test.logged("Loop time must be bigger than audio clip length"));
    EXPECT_TRUE(audio.rangeLoopRoutine.isRunning());
}

TEST_F(SoundService, RangeLoopPlaysTheStretchOverAndOver) {
    AudioManager2& audio = service();
    audio.PlayBGMusic(clip("menu"), false);
    test.step(3);
    audio.SetBGMLoop(true, 1.0f, 1.5f);
    // The position jumps to the start of the stretch within the call, before any frame is stepped.
    EXPECT_NEAR(audio.bgmSource->time(), 1.0, 1e-6);
    double latest = 0;
    // At 60 frames a second this is 2 s, about four passes over the half-second stretch.
    for (int frame = 0; frame < 120; ++frame) {
        test.step();
        latest = audio.bgmSource->time();
        ASSERT_GE(latest, 1.0 - 1e-6);
        // Allows one frame of overshoot past the end: 1.5 + 1/60 is about 1.517.
        ASSERT_LE(latest, 1.5 + 1.0 / 60);
    }
    EXPECT_TRUE(audio.bgmSource->isPlaying());

    audio.SetBGMLoop(false, 1.0f, 1.5f);
    // Longer than the 0.5 s stretch. With looping off it is played once, then the music stops and
    // its clip is released.
    test.stepSeconds(0.6);
    EXPECT_FALSE(audio.bgmSource->isPlaying());
    EXPECT_EQ(audio.GetBgmClip(), nullptr);
}
