/*
 * Checks which audio sources play, with what clip, volume and position, after calls to the sound
 * components. A typical test creates scene objects in a TestEngine, steps it so start-up code
 * runs, then calls the component and reads the sources back. AudioManager is tested through its
 * own bgm and sfx lists, while the button, enable and animation tests look at the shared
 * AudioManager2 pool, which playingEffects counts. Small clips are written on the fly; tests built
 * with withGameAssets use the packaged sounds instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/AnimationTool.h"
#include "core/AudioManager.h"
#include "core/AudioManager2.h"
#include "core/BGMusic.h"
#include "core/ButtonSound.h"
#include "core/GameSounds.h"
#include "core/PlaySoundOnEnable.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "rhythm/Character.h"
#include "rhythm/GameController.h"
#include "rhythm/MapData.h"
#include "services/GameStatic.h"
#include "support/AudioFixtures.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// A second-long clip "Audio/<name>" in the test's own assets.
void writeClip(TestEngine& test, const std::string& name) {
    // A failed ASSERT only returns from this helper, so the calling test carries on and fails
    // later, where the clip is used.
    ASSERT_TRUE(test::writeAudioFile(test.assetsDir() / "Audio" / (name + ".wav"), test::FixtureFormat::Wav,
                                     test::constantClip(1, 22050, 22050, 1000)));
}

// The clip file has to be written before AudioClip::load looks for it. The source sits on an
// object named after the clip and stays silent until it is told to play.
AudioSource* sourceWith(const std::string& clipName, TestEngine& test) {
    writeClip(test, clipName);
    auto* source = SceneObject::create(clipName)->addComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setClip(AudioClip::load("Audio/" + clipName));
    return source;
}

// Reads the pool live, so sounds still running from earlier in the same test count too. Tests that
// play several sounds compare against a count taken just before, or stop the pool first.
int playingEffects() {
    const auto& pool = AudioManager2::Instance()->audioSourcesSFX;
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](AudioSource* s) { return s->isPlaying(); }));
}

// One manager with three music sources (0 to 2) and a single effect (0). The engine member is
// built before the constructor body runs, so scene objects can be created there.
struct RolePlayingSound : ::testing::Test {
    RolePlayingSound() {
        manager = SceneObject::create("AudioManager")->addComponent<AudioManager>();
        for (const char* name : {"field", "battle", "town"}) manager->bgm.push_back(sourceWith(name, test));
        manager->sfx.push_back(sourceWith("hit", test));
        // After this frame the manager has started and registered itself as the instance, which
        // the tests rely on.
        test.step();
    }
    // The index is not checked, so only 0 to 2 may be passed.
    AudioSource& music(int i) { return *manager->bgm[static_cast<std::size_t>(i)]; }
    TestEngine test;
    AudioManager* manager = nullptr;
};

}  // namespace

TEST_F(RolePlayingSound, TheLastStartedIsTheInstance) {
    EXPECT_EQ(AudioManager::instance->get(), manager);
}

TEST_F(RolePlayingSound, PlayBgmOfAStoppedSourceStopsTheOthersFirst) {
    manager->PlayBGM(0);
    // Started behind the manager's back: PlayBGM has to stop whatever plays in its list, not just
    // the source it started itself.
    music(2).play();
    manager->PlayBGM(1);
    EXPECT_FALSE(music(0).isPlaying());
    EXPECT_TRUE(music(1).isPlaying());
    EXPECT_FALSE(music(2).isPlaying());
}

TEST_F(RolePlayingSound, PlayBgmOfThePlayingSourceLeavesEverythingAsItIs) {
    manager->PlayBGM(0);
    music(2).play();
    test.stepSeconds(0.25);
    const double before = music(0).time();
    // Without this guard a restarted source at time 0 would still satisfy the comparison below if
    // the first reading had been 0 as well. A quarter of a second also stays well inside the
    // one-second clip.
    ASSERT_GT(before, 0.1);
    manager->PlayBGM(0);
    EXPECT_TRUE(music(0).isPlaying());
    EXPECT_GE(music(0).time(), before) << "not restarted";
    EXPECT_TRUE(music(2).isPlaying()) << "the others are not stopped";
}

TEST_F(RolePlayingSound, IndexesOutsideTheListsDoNothing) {
    manager->PlayBGM(0);
    // With three music sources and one effect, -1, 3 and 99 lie outside both lists, and 3 is the
    // first index past the end of the music.
    for (int index : {-1, 3, 99}) {
        manager->PlayBGM(index);
        manager->PlaySFX(index);
    }
    EXPECT_TRUE(music(0).isPlaying());
    EXPECT_FALSE(manager->sfx[0]->isPlaying());
    // A valid index does play, which shows that the silence above came from the indexes and not
    // from a broken source.
    manager->PlaySFX(0);
    EXPECT_TRUE(manager->sfx[0]->isPlaying());
    manager->StopMusic();
    EXPECT_FALSE(music(0).isPlaying());
}

TEST(GameSounds, BoxTriggerBands) {
    // Each pair is a number and the entry expected for it. Bands are probed at both ends, so a
    // shifted bound fails: 14 still gives 6 while 15 gives 7. Zero and negative numbers share
    // entry 5 with 6 to 9, and everything tested from 70 up gives 12.
    const std::vector<std::pair<int, int>> cases = {
        {1, 0},   {2, 1},   {5, 4},   {0, 5},   {-3, 5},  {6, 5},   {9, 5},   {10, 6},  {14, 6},  {15, 7},
        {19, 7},  {20, 8},  {29, 8},  {30, 9},  {39, 9},  {40, 10}, {49, 10}, {50, 11}, {69, 11}, {70, 12},
        {500, 12}};
    for (const auto& [number, entry] : cases) EXPECT_EQ(GameSounds::boxTriggerIndex(number), entry) << number;
}

TEST(GameSounds, SwitchesSetTheVolumesAndClipsPlayOnTheEffectSource) {
    TestEngine test;
    writeClip(test, "box");
    // Stored before the component starts, because the volumes are checked right after the first
    // step. Only the music switch is written, so the effect volume of 1 checks the default.
    Prefs::setInt("music", 0);
    SceneObject* object = SceneObject::create("GameSounds");
    auto* sounds = object->addComponent<GameSounds>();
    sounds->audioSound = object->addComponent<AudioSource>();
    sounds->audioMusic = object->addComponent<AudioSource>();
    sounds->audioSound->setPlayOnAwake(false);
    sounds->audioMusic->setPlayOnAwake(false);
    sounds->starResult = {"Audio/box"};
    test.step();
    EXPECT_EQ(GameSounds::ins->get(), sounds);
    EXPECT_EQ(sounds->audioMusic->volume(), 0.0f);
    EXPECT_EQ(sounds->audioSound->volume(), 1.0f);

    // The star list holds one clip, and neither 0 nor 2 may start it.
    sounds->playStarResult(0);
    sounds->playStarResult(2);
    sounds->playBoxTriggerSound(3);  // no box clips authored
    EXPECT_FALSE(sounds->audioSound->isPlaying());
    // The list is filled to its full size first so that entry 11 exists. By the bands above, 69 is
    // the last number that maps to entry 11, the one entry given the box clip.
    sounds->boxTrigger.assign(GameSounds::kBoxTriggerClips, "");
    sounds->boxTrigger[11] = "Audio/box";
    sounds->playBoxTriggerSound(69);
    EXPECT_TRUE(sounds->audioSound->isPlaying());
}

TEST(BGMusic, FourStepsOverThreeChordsWrapToTheFirst) {
    TestEngine test;
    // Three chords: a single note, two notes together, and a note whose id is not a number.
    test.writeAsset("bg_music_data.json", R"({"tempo": 90, "notes": [
        [{"note_id": 60, "length": 1}],
        [{"note_id": 62, "length": 0.5}, {"note_id": 50, "length": 2}],
        [{"note_id": "bad", "length": 1}]]})");
    auto* melody = SceneObject::create("Melody")->addComponent<BGMusic>();
    test.step();
    ASSERT_TRUE(melody->melody.has_value());
    EXPECT_EQ(melody->playNextNote(), (std::vector<MelodyNote>{{60, 1}}));
    EXPECT_EQ(melody->playNextNote(), (std::vector<MelodyNote>{{62, 0.5f}, {50, 2}}));
    EXPECT_EQ(melody->playNextNote(), (std::vector<MelodyNote>{{0, 1}})) << "a non-number reads as 0";
    // The index runs 0, 1, 2 and wraps to 0 for this fourth call, which leaves it at 1 for the
    // next one.
    EXPECT_EQ(melody->playNextNote(), (std::vector<MelodyNote>{{60, 1}}));
    EXPECT_EQ(melody->chordIndex, 1);
}

TEST(BGMusic, AMissingOrBrokenMelodyLeavesNothingToStep) {
    for (const char* text : {"", "{not json", R"({"notes": 3})"}) {
        // A fresh engine for each text keeps assets and log entries of one case from satisfying
        // the next.
        TestEngine test;
        // An entry without characters writes no file, which covers the missing melody; the other
        // two are malformed JSON and well-formed JSON whose notes are not an array.
        if (*text) test.writeAsset("bg_music_data.json", text);
        auto* melody = SceneObject::create("Melody")->addComponent<BGMusic>();
        test.step();
        EXPECT_FALSE(melody->melody.has_value()) << text;
        EXPECT_TRUE(melody->playNextNote().empty()) << text;
        EXPECT_TRUE(test.loggedContaining("bg_music_data")) << text;
    }
}

TEST(BGMusic, ThePackagedMelodyHasChordsOfNotes) {
    TestEngine test(test::withGameAssets());
    auto* melody = SceneObject::create("Melody")->addComponent<BGMusic>();
    test.step();
    ASSERT_TRUE(melody->melody.has_value());
    EXPECT_GE(melody->melody->size(), 8u);
    // The loop makes one call per chord, so each chord is visited once before the index wraps.
    for (std::size_t i = 0; i < melody->melody->size(); ++i) EXPECT_FALSE(melody->playNextNote().empty()) << i;
}

TEST(ButtonSound, EachTypeClicksWithItsPackagedSound) {
    TestEngine test(test::withGameAssets());
    for (ButtonSoundType type : {ButtonSoundType::se_bt, ButtonSoundType::se_bt_ok, ButtonSoundType::se_bt_cancel}) {
        SceneObject* object = SceneObject::createUI(buttonSoundName(type));
        auto* button = object->addComponent<Button>();
        object->addComponent<ButtonSound>()->buttonType = type;
        test.step();
        // Clicks from the earlier types may still be sounding, so the check is for one more than
        // before and not for exactly one.
        const int before = playingEffects();
        button->onClick().invoke();
        EXPECT_EQ(playingEffects(), before + 1) << buttonSoundName(type);
    }
    EXPECT_FALSE(test.logged("Not found"));
}

TEST(ButtonSound, AClickAfterTheComponentIsGoneIsSilent) {
    TestEngine test(test::withGameAssets());
    SceneObject* object = SceneObject::createUI("Ok");
    auto* button = object->addComponent<Button>();
    auto* sound = object->addComponent<ButtonSound>();
    test.step();
    // The component goes at once while the button stays, so the click below must neither play a
    // sound nor reach into the destroyed component.
    Object::destroyImmediate(sound);
    const int before = playingEffects();
    button->onClick().invoke();
    EXPECT_EQ(playingEffects(), before);
}

TEST(PlaySoundOnEnable, StartsEveryClipEachTimeItIsShown) {
    TestEngine test;
    writeClip(test, "a");
    writeClip(test, "b");
    SceneObject* object = SceneObject::create("Voices");
    // Hidden first, so that the clip list is filled before the object is shown and the component
    // is enabled for the first time.
    object->setActive(false);
    object->addComponent<PlaySoundOnEnable>()->listAudioClip = {"Audio/a", "Audio/b"};
    object->setActive(true);
    EXPECT_EQ(playingEffects(), 2);
    // Both clips would still be playing here; stopping them makes the second count of 2 measure
    // only the sounds started by showing the object again.
    for (AudioSource* source : AudioManager2::Instance()->audioSourcesSFX) source->stop();
    object->setActive(false);
    object->setActive(true);
    EXPECT_EQ(playingEffects(), 2);
}

TEST(AnimationTool, FocusesTheFigureByNumberAndOtherNumbersOnTheOpponent) {
    TestEngine test(test::withGameAssets());
    auto* tool = SceneObject::create("Events")->addComponent<AnimationTool>();
    tool->FocusCharacter(1);  // no hub yet: nothing happens
    auto* hub = SceneObject::create("GameStatic")->addComponent<GameStatic>();
    auto* controller = SceneObject::create("GameController")->addComponent<GameController>();
    tool->FocusCharacter(1);  // no play controller in the hub yet
    EXPECT_FALSE(controller->focusedCharacter);
    // The controller becomes reachable only through the hub, and the three figures only through
    // the controller's mapData, so both links are set before focus is expected to move.
    hub->gameController = controller;
    auto* stage = SceneObject::create("Stage")->addComponent<MapData>();
    stage->girlFriendPlayer = SceneObject::create("Girl")->addComponent<Character>();
    stage->myPlayer = SceneObject::create("Me")->addComponent<Character>();
    stage->opPlayer = SceneObject::create("Them")->addComponent<Character>();
    controller->mapData = stage;
    // 0 and 1 pick their own figures; 7, 2 and -1 show that other numbers, negative ones included,
    // fall to opPlayer.
    const std::vector<std::pair<int, Character*>> cases = {
        {0, stage->girlFriendPlayer.get()}, {1, stage->myPlayer.get()}, {7, stage->opPlayer.get()},
        {2, stage->opPlayer.get()}, {-1, stage->opPlayer.get()}};
    for (const auto& [which, figure] : cases) {
        tool->FocusCharacter(which);
        EXPECT_EQ(controller->focusedCharacter.get(), figure) << which;
    }
}

TEST(AnimationTool, MusicEventsFadeToANewClipAndLeaveThePlayingOne) {
    TestEngine test;
    writeClip(test, "theme");
    writeClip(test, "other");
    auto* tool = SceneObject::create("Events")->addComponent<AnimationTool>();
    AudioManager2& sound = *AudioManager2::Instance();
    std::shared_ptr<AudioClip> theme = AudioClip::load("Audio/theme");
    sound.PlayBGMusic(theme, false);
    test.stepSeconds(0.2);
    const double before = sound.bgmSource->time();
    const float volume = sound.bgmSource->volume();
    // The clip is already playing, so the call must keep its position and volume. A restart would
    // show in the time, a fade in the volume.
    tool->PlayBGMusic("Audio/theme");
    test.step();
    EXPECT_EQ(sound.GetBgmClip(), theme);
    EXPECT_GT(sound.bgmSource->time(), before);
    EXPECT_EQ(sound.bgmSource->volume(), volume) << "no fade started";

    tool->PlayBGMusic("Audio/other");
    // One second leaves room for the fade to finish and the new clip to take over.
    test.stepSeconds(1);
    ASSERT_TRUE(sound.GetBgmClip());
    EXPECT_EQ(sound.GetBgmClip()->name(), AudioClip::load("Audio/other")->name());
    tool->PlayBGMusic("");
    EXPECT_FALSE(sound.bgmSource->isPlaying());
}

TEST(AnimationTool, PlaySoundPlaysTheClipOnTheEffectSources) {
    TestEngine test;
    writeClip(test, "whoosh");
    SceneObject::create("Events")->addComponent<AnimationTool>()->PlaySound("Audio/whoosh");
    EXPECT_EQ(playingEffects(), 1);
}

// Reads the generated sounds back as the game does: each has its length and
// is heard (a peak well above the noise floor).
TEST(PackagedSounds, DefeatDialogAndButtonSoundsAreThereAndAudible) {
    TestEngine test(test::withGameAssets());
    struct Expected {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    // Length bounds in seconds are ranges, so a regenerated sound may vary a little without
    // failing.
    const std::vector<Expected> sounds = {{"gameOver", 7.5, 8.5},     {"gameOverEnd", 0.8, 2.5},
                                          {"pixelText", 0.04, 0.08},  {"se_bt", 0.02, 0.2},
                                          {"se_bt_ok", 0.05, 0.4},    {"se_bt_cancel", 0.05, 0.4}};
    for (const Expected& expected : sounds) {
        std::shared_ptr<AudioClip> clip = AudioClip::load(std::string("Audio/") + expected.name);
        ASSERT_TRUE(clip) << expected.name;
        EXPECT_GE(clip->length(), expected.minSeconds) << expected.name;
        EXPECT_LE(clip->length(), expected.maxSeconds) << expected.name;
        const auto& samples = clip->data()->samples;
        int peak = 0;
        // Widening to int before taking the absolute value keeps the lowest 16-bit sample, -32768,
        // from overflowing: it gives 32768.
        for (std::int16_t sample : samples) peak = std::max(peak, std::abs(int(sample)));
        EXPECT_GT(peak, 3000) << expected.name;
    }
}

TEST(PackagedSounds, TheDefeatBedLoopsWithoutAClick) {
    TestEngine test(test::withGameAssets());
    std::shared_ptr<AudioClip> bed = AudioClip::load("Audio/gameOver");
    ASSERT_TRUE(bed);
    const auto& samples = bed->data()->samples;
    // Keeps front and back from being called on an empty buffer.
    ASSERT_GT(samples.size(), 100u);
    // With both ends within 200 of zero, the jump from the last sample to the first is under 400
    // of a 16-bit range, too small to stand out as a click.
    EXPECT_LT(std::abs(int(samples.front())), 200);
    EXPECT_LT(std::abs(int(samples.back())), 200) << "the end meets the silent start";
}
