/*
 * Tests the sequencer that hands out chart rows, together with the beat clocks and the trigger
 * that depend on music time. Tests of rows and of beats before the music parse a small chart and
 * need no audio. Those that need a song follow the order load, wait until the start is allowed,
 * then play. The fixture with audio runs on the packaged tutorial song, while the tests of the
 * song's end write their own track or name one that does not exist.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "rhythm/GameController.h"
#include "rhythm/LevelController.h"
#include "rhythm/MusicController.h"
#include "rhythm/TimeMusicTrigger.h"
#include "support/AudioFixtures.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;

namespace {

// Rows due at 1.0, 1.5 (a chord) and, in a second segment, 2.0.
const char* const kChart = R"({"bpm": 120, "track_1": [
  {"speed": 1, "notes": [
    [{"num": 1, "start_time": 1.0, "notes": [{"note_id": 0}], "extra_notes": [{"note_id": 1}]}],
    [{"num": 2, "start_time": 1.5, "notes": [{"note_id": 1}]}, {"num": 3, "start_time": 1.5, "notes": [{"note_id": 2}]}]]},
  {"speed": 2, "notes": [
    [{"num": 4, "start_time": 2.0, "notes": [{"note_id": 3}]}]]}]})";

// Takes the place of a song load: the chart is parsed from text, its tempo is copied over, and the
// reset comes last so that it works on the new chart. There is no music player, so only rows and
// beats before the music can be tested with it.
MusicController* makeSequencer(const std::string& chart) {
    SceneObject* object = SceneObject::create("Sequencer");
    auto* sequencer = object->addComponent<MusicController>();
    sequencer->levelData.Parse(chart);
    sequencer->bpm = sequencer->levelData.bpm;
    sequencer->resetData();
    return sequencer;
}

// Gives -1 when no row is due, so one comparison covers both a missing row and a wrong one.
int firstNumOf(const ChartRow* row) { return row ? row->front().num : -1; }

}  // namespace

TEST(MusicController, RowsComeOutOnceInOrderWhenDue) {
    TestEngine test;
    MusicController& sequencer = *makeSequencer(kChart);
    EXPECT_EQ(firstNumOf(sequencer.getNextNotes(false, 0.99f)), -1);
    EXPECT_EQ(firstNumOf(sequencer.getNextNotes(false, 1.0f)), 1) << "due at exactly its start time";
    EXPECT_EQ(firstNumOf(sequencer.getNextNotes(false, 1.0f)), -1);
    // Late frames hand out one row per call.
    const ChartRow* chord = sequencer.getNextNotes(false, 5.0f);
    ASSERT_NE(chord, nullptr);
    EXPECT_EQ(chord->size(), 2u);
    EXPECT_EQ(firstNumOf(sequencer.getNextNotes(true, 5.0f)), 4);
    // The index ends one past the last of the chart's two segments, and from there on every call
    // in the loop below must give null.
    EXPECT_EQ(sequencer.currentSegmentIndex, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sequencer.getNextNotes(false, 99.0f), nullptr);
}

TEST(MusicController, RewindClearsEveryFlagAndStartsAgain) {
    TestEngine test;
    MusicController& sequencer = *makeSequencer(kChart);
    // This points into the sequencer's own chart, so flags set through it are the ones the reset
    // has to clear, and the same pointer can be read again afterwards.
    ChartRow* first = sequencer.getNextNotes(false, 9.0f);
    ASSERT_NE(first, nullptr);
    first->front().notes[0].isPlayed = true;
    first->front().extra_notes[0].isPlayed = true;
    // Hands out the two rows that are left, so the reset starts from a chart that is used up.
    while (sequencer.getNextNotes(false, 9.0f)) {
    }
    // Both flags are put at the opposite of their values after a reset, so the checks below cannot
    // pass unless the reset writes them.
    sequencer.canStartGame = true;
    sequencer.canGenerateNextNote = false;
    sequencer.resetData();
    EXPECT_FALSE(first->front().notes[0].isGenerated);
    EXPECT_FALSE(first->front().notes[0].isPlayed);
    EXPECT_FALSE(first->front().extra_notes[0].isPlayed);
    EXPECT_FALSE(sequencer.CanStartGame());
    EXPECT_TRUE(sequencer.CanGenerateNextNote());
    EXPECT_EQ(firstNumOf(sequencer.getNextNotes(false, 9.0f)), 1);
}

TEST(MusicController, ChartWithoutSegmentsHandsOutNothing) {
    TestEngine test;
    MusicController& sequencer = *makeSequencer(R"({"bpm": 90, "track_1": []})");
    EXPECT_EQ(sequencer.getNextNotes(false, 100.0f), nullptr);
}

TEST(MusicController, BeatsBeforeTheMusicFollowTheSceneClockWithTheDelay) {
    TestEngine test;
    MusicController& sequencer = *makeSequencer(kChart);
    std::vector<double> beats;
    std::vector<int> bpms;
    sequencer.onBPMTick.add([&](int bpm) {
        beats.push_back(Time::timeSinceLevelLoad());
        bpms.push_back(bpm);
    });
    // At 120 bpm beats are 0.5 s apart and shifted by 0.225 s, so 1.9 s holds those at 0.225,
    // 0.725, 1.225 and 1.725. The next would come at 2.225.
    test.stepSeconds(1.9);
    ASSERT_EQ(beats.size(), 4u);
    for (std::size_t k = 0; k < beats.size(); ++k) {
        const double threshold = 0.225 + 0.5 * static_cast<double>(k);
        EXPECT_GT(beats[k], threshold) << k;
        // A beat is noticed on the first frame past its threshold, so it may be late by up to one
        // frame. The tiny extra allows for rounding.
        EXPECT_LE(beats[k], threshold + TestEngine::kFrame + 1e-6) << k;
        EXPECT_EQ(bpms[k], 120);
    }
}

TEST(MusicController, FreeRunningClockTicksItsReceivers) {
    TestEngine test;
    struct Counter : Component, IBeatTick {
        int ticks = 0;
        void Tick(int) override { ++ticks; }
    };
    SceneObject* receiver = SceneObject::create("Receiver");
    Counter* counter = receiver->addComponent<Counter>();
    auto* clock = SceneObject::create("Clock")->addComponent<BPMTick>();
    clock->bpm = 60;
    // Receivers are listed as scene objects and the clock finds the ticking component on them. The
    // null entry must not keep the other receiver from its ticks.
    clock->listTick = {receiver, nullptr};
    test.stepSeconds(2.5);
    EXPECT_EQ(counter->ticks, 3) << "beats just after 0 s, 1 s and 2 s";
}

TEST(MusicController, FreeRunningClockAtTheLargestTempoKeepsItsBeatNumberInRange) {
    TestEngine test;
    auto* clock = SceneObject::create("Clock")->addComponent<BPMTick>();
    clock->bpm = std::numeric_limits<int>::max();
    int ticks = 0;
    clock->onTick.add([&](int) { ++ticks; });
    // The largest int as beats per minute gives 62/60 of that number in 62 s, just more than an
    // int can hold, so the beat number must be clamped before it is stored.
    test.step(1, 62.0);  // about 2.2e9 beats in one frame
    EXPECT_EQ(clock->tickIndex, std::numeric_limits<int>::max());
    // One long frame raises a single tick, not one for each beat it skipped.
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(test.loggedContaining("Number out of range, clamped :: BPMTick beat number"));
}

namespace {

class SequencerWithAudio : public ::testing::Test {
protected:
    SequencerWithAudio() : test(options()) {}
    // Static because the constructor calls it while the engine member is still being built, before
    // the other members exist.
    static TestEngineOptions options() {
        TestEngineOptions o;
        o.gameAssets = true;
        return o;
    }
    void SetUp() override {
        SceneObject* object = SceneObject::create("Sequencer");
        sequencer = object->addComponent<MusicController>();
        // The music player has to be in place before any test calls LoadMusic, which loads the
        // song's audio through it.
        sequencer->musicPlayer = object->addComponent<MusicPlayer>();
        LevelController::Instance()->StartGame({"tutorial"});
        // Kept as a copy in the fixture, so Init and the later audio load work on the same song.
        song = *LevelController::Instance()->GetCurrentSong();
        sequencer->Init(song, nullptr);
    }
    // A play controller of its own scene object, set up without a sequencer
    // (so it loads nothing) and then handed this one.
    GameController& playControllerOverSequencer() {
        GameController* controller = SceneObject::create("GameController")->addComponent<GameController>();
        test.step();
        controller->musicController = sequencer;
        return *controller;
    }
    bool loadAudio() {
        sequencer->LoadMusic(song);
        // Loading takes several frames, so the engine is stepped until the sequencer allows a
        // start. The result is false if that never happens, and callers assert on it.
        return test.stepUntil([this] { return sequencer->CanStartGame(); });
    }

    TestEngine test;
    MusicController* sequencer = nullptr;
    Song song;
};

}  // namespace

TEST_F(SequencerWithAudio, InitLoadsTheChartOfTheDifficultyAndItsTempo) {
    EXPECT_EQ(sequencer->levelData.id, "tutorial");
    EXPECT_EQ(sequencer->bpm, 100);
    EXPECT_FALSE(sequencer->CanStartGame());
    EXPECT_TRUE(test.logged("Load file name tutorial"));
    // A second Init on the same sequencer must read the difficulty again: hard adds a suffix to
    // the chart's file name, while normal uses the song id alone.
    LevelController::Instance()->gameDifficultMode = DifficultMode::hard;
    sequencer->Init(song, nullptr);
    EXPECT_TRUE(test.logged("Load file name tutorial-hard"));
    EXPECT_TRUE(test.loggedContaining("id :: tutorial - fileID :: tutorial"));
}

TEST_F(SequencerWithAudio, LoadedAudioAllowsStartAndRestartsBothBeatCounts) {
    // Lets the scene clock pass the 0.225 s delay before the load, so the beat count before the
    // music has something to restart from.
    test.stepSeconds(0.5);
    ASSERT_TRUE(loadAudio());
    EXPECT_TRUE(sequencer->CanGenerateNextNote());
    EXPECT_TRUE(test.logged("SongAudioLoadFinished"));
    EXPECT_TRUE(test.loggedContaining("totalTime :: "));
    EXPECT_EQ(sequencer->beatIndex, 0);
    EXPECT_EQ(sequencer->preStartBeatIndex, 0);

    std::vector<float> beatTrackTimes;
    // Notes the music time at each beat, not the scene time, which shows which clock the beat
    // followed.
    sequencer->onBPMTick.add([&](int) { beatTrackTimes.push_back(sequencer->GetCurrentTimePlay()); });
    test.step();
    ASSERT_EQ(beatTrackTimes.size(), 1u) << "the scene has been loaded longer than the delay";
    EXPECT_LT(beatTrackTimes[0], 0.1f);

    beatTrackTimes.clear();
    sequencer->PlayMusic();
    while (sequencer->GetCurrentTimePlay() < 0.1f) test.step();
    // Drops the beats raised around the start of the music. From 0.1 s to 1.0 s the music then has
    // exactly two, 60/100 = 0.6 s apart, and the third at 1.425 s lies outside.
    beatTrackTimes.clear();
    while (sequencer->GetCurrentTimePlay() < 1.0f) test.step();
    ASSERT_EQ(beatTrackTimes.size(), 2u);  // bpm 100: after 0.225 s and after 0.825 s
    EXPECT_GT(beatTrackTimes[0], 0.225f);
    EXPECT_LE(beatTrackTimes[0], 0.225f + 0.02f);
    EXPECT_GT(beatTrackTimes[1], 0.825f);
    EXPECT_LE(beatTrackTimes[1], 0.825f + 0.02f);
}

TEST_F(SequencerWithAudio, LoadedAudioAsksThePlayControllerToStart) {
    GameController& controller = playControllerOverSequencer();
    // Set by hand so that the loaded audio is the only thing the controller still waits for. The
    // assertion that it has not started yet ties the start to the load.
    controller.isReadyToStart = true;
    sequencer->gameController = &controller;
    ASSERT_FALSE(controller.isStarted);
    ASSERT_TRUE(loadAudio());
    EXPECT_TRUE(controller.isStarted) << "the sequencer's load ends in startGame(1)";
}

TEST_F(SequencerWithAudio, MusicTimeTriggerAtZeroFiresOnceTheMusicRuns) {
    struct Counter : DoTrigger {
        int fired = 0;
        void Trigger() override { ++fired; }
    };
    SceneObject* object = SceneObject::create("Trigger");
    Counter* counter = object->addComponent<Counter>();
    auto* trigger = object->addComponent<TimeMusicTrigger>();
    // The same counter is listed twice, so one firing counts 2 and a repeated firing would show as
    // 4.
    trigger->listTrigger = {counter, counter};
    playControllerOverSequencer();
    ASSERT_TRUE(loadAudio());
    // The audio is loaded but not playing here. Music time is already zero, yet the trigger must
    // hold back until the music runs.
    test.step(3);
    EXPECT_EQ(counter->fired, 0);
    sequencer->PlayMusic();
    test.step();
    EXPECT_EQ(counter->fired, 2);
    test.step(10);
    EXPECT_EQ(counter->fired, 2);
    EXPECT_TRUE(trigger->fired);
}

namespace {

// A song is played only with a chart that has tiles: one, at 1 s.
void giveOneTile(MusicController& sequencer) {
    sequencer.levelData.Parse(R"({"track_1": [{"notes": [[{"start_time": 1, "notes": [{}]}]]}]})");
}

}  // namespace

TEST(MusicControllerEnd, RowsStopOneSecondBeforeTheEndOfA120SecondTrack) {
    TestEngine test;
    // 8000 samples a second times 120 gives a mono track of exactly 120 s, long enough to test the
    // end against known times.
    ASSERT_TRUE(tunefall::test::writeAudioFile(test.assetsDir() / "MusicData" / "long.wav",
                                               tunefall::test::FixtureFormat::Wav,
                                               tunefall::test::constantClip(1, 8000, 8000 * 120, 50)));
    SceneObject* object = SceneObject::create("Sequencer");
    auto* sequencer = object->addComponent<MusicController>();
    sequencer->musicPlayer = object->addComponent<MusicPlayer>();
    Song song;
    song.id = "long";
    // Without vocals the player asks for one file named after the song id, so the single track
    // written above is enough.
    song.hasVocal = false;
    giveOneTile(*sequencer);
    sequencer->LoadMusic(song);
    ASSERT_TRUE(test.stepUntil([&] { return sequencer->CanStartGame(); }));
    sequencer->PlayMusic();
    test.step();
    // Jumps close to the end, so a few seconds of frames are enough to see both moments.
    sequencer->musicPlayer->instSource->setTime(118.5);
    float rowsStopped = 0;
    float ended = 0;
    for (int frame = 0; frame < 200 && ended == 0; ++frame) {
        test.step();
        // The end check is called by hand after each frame, and each moment is stored only the
        // first time it is seen. Zero can stand for not yet seen because the music is already past
        // 118 s.
        const bool end = sequencer->CheckEndSong();
        if (!sequencer->CanGenerateNextNote() && rowsStopped == 0) rowsStopped = sequencer->GetCurrentTimePlay();
        if (end) ended = sequencer->GetCurrentTimePlay();
    }
    // Rows stop a full second before the end is reported, and the end itself comes 0.13 s before
    // the track runs out at 120 s.
    EXPECT_NEAR(rowsStopped, 118.87f, 0.02f);
    EXPECT_NEAR(ended, 119.87f, 0.02f);
    EXPECT_FALSE(sequencer->musicPlayer->instSource->isPlaying()) << "the end pauses the music";
}

TEST(MusicControllerEnd, AudioLoadErrorKeepsThePlayFromStarting) {
    TestEngine test;
    SceneObject* object = SceneObject::create("Sequencer");
    auto* sequencer = object->addComponent<MusicController>();
    sequencer->musicPlayer = object->addComponent<MusicPlayer>();
    Song song;
    song.id = "absent";
    giveOneTile(*sequencer);
    sequencer->LoadMusic(song);
    // Gives the failed load time to report, and to report twice if it were going to. The count
    // below must still be exactly one.
    test.step(20);
    EXPECT_EQ(test.countLogged("SongAudioLoadError"), 1u);
    EXPECT_FALSE(sequencer->CanStartGame());
}

TEST_F(SequencerWithAudio, TheLargestTempoPastAMinuteOfMusicKeepsItsBeatNumberInRange) {
    ASSERT_TRUE(loadAudio());
    // Changed only after the song has been set up, since Init takes the tempo from the chart.
    // Starting at 62 s puts the beat number just above the int range, even with the 0.225 s delay
    // taken off.
    sequencer->bpm = std::numeric_limits<int>::max();
    sequencer->PlayMusicAt(62);
    test.step(2);
    EXPECT_EQ(sequencer->beatIndex, std::numeric_limits<int>::max());
    EXPECT_TRUE(test.loggedContaining("Number out of range, clamped :: Beat number of the music"));
}
