/*
 * Tests the GameStatic hub: scores, settings and unlocks kept in Prefs, walks over the song
 * catalogue, the check of a song's files before play, and sign-in. The static readers and writers
 * need only an engine, the catalogue walks and PlaySong() need a hub. Making a hub runs the set-up
 * that unlocks songs, so the catalogue asset and any scores meant to influence it are written
 * before makeHub(), and states meant to override it afterwards. Song checks and sign-in finish in
 * later frames, so those tests step the engine before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "catalogue/home/SettingController.h"
#include "core/AlphaLoading.h"
#include "core/GameConstants.h"
#include "core/ObjectFileStore.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "platform/DesktopGameServices.h"
#include "platform/PlatformServices.h"
#include "services/GameStatic.h"
#include "support/ScratchFolder.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// A catalogue of four songs: the default-unlocked tutorial, then s1..s3.
constexpr const char* kCatalogue = R"({"listSong": [
    {"id": "tutorial", "fileId": "tutorial", "hasVocal": true},
    {"id": "s1", "fileId": "s1", "hasVocal": true},
    {"id": "s2", "fileId": "", "hasVocal": false},
    {"id": "s3", "hasVocal": false}
]})";

// Needs a running TestEngine. The set-up is done by the time this returns: tests look at its
// unlocks without taking a step.
GameStatic* makeHub() { return SceneObject::create("GameStatic")->addComponent<GameStatic>(); }

// The lookup gives null for an unknown id and is not checked here, so pass only ids from
// kCatalogue.
const Song& song(GameStatic& hub, const char* id) { return *hub.getSongByID(id); }

struct GameStaticCatalogue : ::testing::Test {
    // The engine member is built before this body, and the asset is in place before a test body
    // can make a hub.
    GameStaticCatalogue() { engineUnderTest.writeAsset("SongData.asset.json", kCatalogue); }
    TestEngine engineUnderTest;
};

}  // namespace

TEST(GameStatic, HighScoreIsKeptOnlyWhenBeatenAndSavedAtOnce) {
    TestEngine test;
    EXPECT_EQ(GameStatic::getHighScore("tutorial"), 0);
    EXPECT_TRUE(GameStatic::saveHighScore("tutorial", 120));
    // An equal score is no new record, it has to be higher.
    EXPECT_FALSE(GameStatic::saveHighScore("tutorial", 120));
    EXPECT_FALSE(GameStatic::saveHighScore("tutorial", 80));
    // Read by its raw key to pin the "high_score_" prefix. Changing it would lose the scores
    // players already have.
    EXPECT_EQ(Prefs::getInt("high_score_tutorial"), 120);
    EXPECT_TRUE(GameStatic::saveHighScore("week-2", 1));
    EXPECT_EQ(GameStatic::getHighScore("week-2"), 1);
    EXPECT_FALSE(GameStatic::saveHighScore("mode-story", 0)) << "a zero never beats the default";
}

TEST(GameStatic, StarsAreCappedAtThreeBeforeTheyAreCompared) {
    TestEngine test;
    // 5 is stored as 3, and the result still reports a new best.
    EXPECT_TRUE(GameStatic::saveHighScoreStar("s1", 5));
    EXPECT_EQ(Prefs::getInt("high_score_star_s1"), 3);
    EXPECT_FALSE(GameStatic::saveHighScoreStar("s1", 3));
    // 9 becomes 3, and 3 does not beat the stored 3. Comparing before the cap would report a new
    // best on every such call.
    EXPECT_FALSE(GameStatic::saveHighScoreStar("s1", 9));
    EXPECT_TRUE(GameStatic::saveHighScoreStar("week-1", 1));
    EXPECT_EQ(GameStatic::getHighScoreStar("week-1"), 1);
}

TEST(GameStatic, LatestInstanceIsTheHub) {
    TestEngine test;
    EXPECT_FALSE(*GameStatic::ins);
    auto* first = makeHub();
    EXPECT_EQ(GameStatic::ins->get(), first);
    auto* second = makeHub();
    // The newer hub takes over the static reference at once, with the first one still in the
    // scene.
    EXPECT_EQ(GameStatic::ins->get(), second);
}

TEST(GameStatic, KeysDefaultsAndReadingRules) {
    TestEngine test;
    // Sound and music are on until switched off. The other values below start as zero, locked or
    // absent.
    EXPECT_TRUE(GameStatic::isSoundEnale());
    EXPECT_TRUE(GameStatic::isMusicEnale());
    EXPECT_EQ(GameStatic::getLastSongID(), GameConstants::DEFAULT_SONG_ID);
    EXPECT_EQ(GameStatic::getNumDiamond(), 0);
    EXPECT_EQ(GameStatic::getBallSelected(), 0);
    EXPECT_FALSE(GameStatic::isSongUnlock("s1"));
    EXPECT_FALSE(GameStatic::getSongInfo("s1").has_value());

    struct Case {
        const char* key;
        int stored;
        std::function<bool()> reads;
        bool expected;
    };
    // The readers do not share one rule: a stored 2 reads as off for sound, music and balls but as
    // unlocked for a song, and a larger number also counts as a favourite. Folding them into one
    // helper would change one of the groups.
    const std::vector<Case> cases = {
        {"sound", 2, [] { return GameStatic::isSoundEnale(); }, false},
        {"sound", 0, [] { return GameStatic::isSoundEnale(); }, false},
        {"music", 2, [] { return GameStatic::isMusicEnale(); }, false},
        {"unlock_song_s1", 2, [] { return GameStatic::isSongUnlock("s1"); }, true},
        {"unlock_song_s1", -1, [] { return GameStatic::isSongUnlock("s1"); }, false},
        {"favorite_song_s1", 4, [] { return GameStatic::isFavoriteSong("s1"); }, true},
        {"unlock_ball_7", 2, [] { return GameStatic::isUnlockBall(7); }, false},
        {"unlock_ball_7", 1, [] { return GameStatic::isUnlockBall(7); }, true},
    };
    for (const Case& c : cases) {
        Prefs::setInt(c.key, c.stored);
        EXPECT_EQ(c.reads(), c.expected) << c.key << " = " << c.stored;
    }
}

TEST(GameStatic, WritersStoreTheirKeysAtOnce) {
    TestEngine test;
    GameStatic::saveSoundSetting(false);
    GameStatic::saveMusicSetting(true);
    GameStatic::setSongStatus("s1", 1);
    GameStatic::setNumberAdsOfSong("s1", 2);
    GameStatic::setFavoriteSong("s1", 1);
    GameStatic::countTotalNumberSongUnlock();
    GameStatic::countTotalNumberSongUnlock();
    GameStatic::setLastSongID("s2");
    GameStatic::setTutorial(1);
    GameStatic::unLockBall(3);
    GameStatic::saveBallSelected(3);
    // The return value is the new total, and a negative amount spends: 0 + 5 = 5, then 5 - 2 = 3.
    EXPECT_EQ(GameStatic::addDiamond(5), 5);
    EXPECT_EQ(GameStatic::addDiamond(-2), 3);
    const std::vector<std::pair<const char*, int>> ints = {
        {"sound", 0}, {"music", 1}, {"unlock_song_s1", 1}, {"ads_song_s1", 2}, {"favorite_song_s1", 1},
        {"total_number_song_unlock", 2}, {"tutorial", 1}, {"unlock_ball_3", 1}, {"ball_id", 3}, {"num_diamond", 3}};
    // The default of -7 is stored by none of the writers, so a missing key shows up. With a
    // default of 0 the "sound" row would pass even if nothing had been written.
    for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::getInt(key, -7), value) << key;
    EXPECT_EQ(Prefs::getString("last_song_id"), "s2");
}

TEST(GameStatic, SongInfoIsAJsonObjectOrNone) {
    TestEngine test;
    Prefs::setString("song_info_s1", R"({"bpm": 120})");
    ASSERT_TRUE(GameStatic::getSongInfo("s1").has_value());
    EXPECT_EQ((*GameStatic::getSongInfo("s1"))["bpm"], 120);
    // Valid JSON that is not an object, such as a list or a number, is treated like broken text.
    for (const char* bad : {"[1,2]", "{broken", "7"}) {
        Prefs::setString("song_info_s2", bad);
        EXPECT_FALSE(GameStatic::getSongInfo("s2").has_value()) << bad;
    }
}

TEST(GameStatic, LastSongsUnlockedKeepsTheNewestTwo) {
    TestEngine test;
    EXPECT_TRUE(GameStatic::getListLastSongsUnlock().empty());
    GameStatic::setLastSongsUnlock("a");
    EXPECT_EQ(Prefs::getString("last_songs_unlock"), "a");
    GameStatic::setLastSongsUnlock("b");
    // Kept as one text joined by commas, oldest first.
    EXPECT_EQ(Prefs::getString("last_songs_unlock"), "a,b");
    GameStatic::setLastSongsUnlock("c");
    // The third id pushes out the oldest: "a,b" plus "c" leaves b and c.
    EXPECT_EQ(GameStatic::getListLastSongsUnlock(), (std::vector<std::string>{"b", "c"}));
}

TEST(GameStatic, UnlockThresholdsWalkTheirTables) {
    TestEngine test;
    // One is enough while no song is unlocked, and a count of -1 is treated the same way. From the
    // first unlocked song on, three are needed.
    const std::vector<std::tuple<int, int, int>> cases = {
        // unlocked count, advertisements needed, stars needed
        {-1, 1, 1}, {0, 1, 1}, {1, 3, 3}, {5, 3, 3}, {99998, 3, 3}};
    for (const auto& [count, ads, stars] : cases) {
        EXPECT_EQ(GameStatic::getNumberAdsNeedToUnLock(count), ads) << count;
        EXPECT_EQ(GameStatic::getNumberStarNeedToUnLock(count), stars) << count;
    }
    // Neither 7 nor 6 occurs in the tables, so these results can only come from the fallback
    // constants, used for counts beyond the last row.
    GameConstants::NUMBER_ADS_TO_UNLOCK_SONG = 7;
    GameConstants::NUMBER_STARS_TO_UNLOCK_SONG = 6;
    EXPECT_EQ(GameStatic::getNumberAdsNeedToUnLock(99999), 7) << "no row matches";
    EXPECT_EQ(GameStatic::getNumberStarNeedToUnLock(100000), 6);
}

TEST(GameStatic, SetUpWithoutACatalogueIsLoggedAndStillRecorded) {
    TestEngine test;
    makeHub();
    EXPECT_TRUE(test.logged("Song Data is null"));
    // The version is written even though there were no songs to set up.
    EXPECT_EQ(Prefs::getInt("setup_song_data_version"), GameConstants::SETUP_LIST_SONG_VERSION);
}

TEST_F(GameStaticCatalogue, FirstStartUnlocksTheDefaultsOnce) {
    makeHub();
    EXPECT_TRUE(GameStatic::isSongUnlock("tutorial"));
    for (const char* id : {"s1", "s2", "s3"}) EXPECT_FALSE(GameStatic::isSongUnlock(id)) << id;
    // The stored version is what keeps a later hub from repeating the set-up.
    EXPECT_EQ(Prefs::getInt("setup_song_data_version"), 16);

    // Locking the tutorial by hand makes a second set-up visible, because that would unlock it
    // again.
    GameStatic::setSongStatus("tutorial", 0);
    makeHub();
    EXPECT_FALSE(GameStatic::isSongUnlock("tutorial")) << "the same set-up version runs once";

    GameConstants::SETUP_LIST_SONG_VERSION = 17;
    makeHub();
    EXPECT_TRUE(GameStatic::isSongUnlock("tutorial")) << "a raised version runs it again";
}

// The stars and advertisement counts go into Prefs before the hub is made, since the set-up reads
// them while it is being created. Each of the four songs is unlocked for a different reason.
TEST_F(GameStaticCatalogue, SetUpUnlocksByStarsPreviousSongAndAdvertisements) {
    GameStatic::saveHighScoreStar("s1", 3);  // unlocks s1, and s2 as the song after it
    GameStatic::setNumberAdsOfSong("s3", 3);  // three songs unlocked: three advertisements needed
    makeHub();
    for (const char* id : {"tutorial", "s1", "s2", "s3"}) EXPECT_TRUE(GameStatic::isSongUnlock(id)) << id;
}

TEST_F(GameStaticCatalogue, SetUpSecondPassNeedsMoreOnceSongsAreUnlocked) {
    GameStatic::setNumberAdsOfSong("s2", 2);  // the tutorial counts, so three are needed
    GameStatic::saveHighScoreStar("s3", 2);
    makeHub();
    // With the tutorial unlocked the count is 1, which asks for three of either kind, so two
    // advertisements and two stars both fall short. At a count of 0 one would have been enough, so
    // this also shows that the defaults are unlocked before the thresholds are worked out.
    EXPECT_FALSE(GameStatic::isSongUnlock("s2"));
    EXPECT_FALSE(GameStatic::isSongUnlock("s3"));
}

TEST_F(GameStaticCatalogue, CatalogueWalks) {
    GameStatic& hub = *makeHub();
    // Null for the first song, which has none before it, and equally for an id that is not in the
    // catalogue.
    EXPECT_EQ(hub.getPreviousSong("tutorial"), nullptr);
    EXPECT_EQ(hub.getPreviousSong("nope"), nullptr);
    ASSERT_NE(hub.getPreviousSong("s2"), nullptr);
    EXPECT_EQ(hub.getPreviousSong("s2")->id, "s1");
    EXPECT_EQ(hub.getSongByID("S1"), nullptr) << "exact comparison";
    EXPECT_EQ(song(hub, "s3").id, "s3");

    // The result is the index of the song before the first locked one: s1 at index 1 gives 0, and
    // once s1 is unlocked s2 at index 2 gives 1. A 0 is ambiguous, as it also comes back when the
    // first song is locked or when none is.
    EXPECT_EQ(hub.getFirstSongLock(), 0) << "s1, the second song, is the first locked one";
    GameStatic::setSongStatus("s1", 1);
    EXPECT_EQ(hub.getFirstSongLock(), 1);
    GameStatic::setSongStatus("tutorial", 0);
    EXPECT_EQ(hub.getFirstSongLock(), 0) << "the first song is locked";
    for (const char* id : {"tutorial", "s2", "s3"}) GameStatic::setSongStatus(id, 1);
    EXPECT_EQ(hub.getFirstSongLock(), 0) << "none is locked";

    for (const char* id : {"tutorial", "s1", "s2", "s3"}) GameStatic::setSongStatus(id, 0);
    // Gives locked songs in catalogue order, leaving out the given id, up to the number asked for.
    // An empty id leaves out none, and asking for 9 simply returns the four there are.
    EXPECT_EQ(hub.getListSongIDToUnlock("s1", 1), (std::vector<std::string>{"tutorial"}));
    EXPECT_EQ(hub.getListSongIDToUnlock("tutorial", 2), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(hub.getListSongIDToUnlock("", 9), (std::vector<std::string>{"tutorial", "s1", "s2", "s3"}));
    GameStatic::setSongStatus("s2", 1);
    // The unlocked s2 is passed over and s3 fills its place, so the limit counts the songs
    // returned and not the songs looked at.
    EXPECT_EQ(hub.getListSongIDToUnlock("tutorial", 2), (std::vector<std::string>{"s1", "s3"}));
}

TEST_F(GameStaticCatalogue, SongDataAndAudioFilesOfTheDataFolder) {
    GameStatic& hub = *makeHub();
    EXPECT_TRUE(GameStatic::hasSongData("Linh-Lan_Mua-Thu-Ha-Noi")) << "built-in ids, any case";
    EXPECT_FALSE(GameStatic::hasSongData("s1"));
    // The temporary stream is closed at the end of the statement, so the file exists when the next
    // line looks for it.
    std::ofstream(engineUnderTest.dataDir() / "s1.json") << "{}";
    EXPECT_TRUE(GameStatic::hasSongData("s1"));

    std::filesystem::create_directories(engineUnderTest.dataDir() / "MusicData");
    // s2 has no vocals, so a single file will do. Its fileId is empty, and the file is found under
    // the song's id.
    std::ofstream(engineUnderTest.dataDir() / "MusicData" / "s2.mp3") << "x";
    EXPECT_TRUE(GameStatic::HasSongAudioFile(song(hub, "s2")));
    // A song with vocals needs two files, _Inst and _Voices, and one alone does not count.
    std::ofstream(engineUnderTest.dataDir() / "MusicData" / "s1_Inst.mp3") << "x";
    EXPECT_FALSE(GameStatic::HasSongAudioFile(song(hub, "s1"))) << "its vocal track is missing";
    std::ofstream(engineUnderTest.dataDir() / "MusicData" / "s1_Voices.mp3") << "x";
    EXPECT_TRUE(GameStatic::HasSongAudioFile(song(hub, "s1")));
}

TEST(GameStatic, ServerSongListsAreReadFromObjectFiles) {
    TestEngine test;
    // A list that was never stored gives none, not an empty list.
    EXPECT_FALSE(GameStatic::GetListNewSongsFromServer().has_value());
    const std::vector<std::string> ids = {"s1", "s2"};
    ASSERT_TRUE(ObjectFileStore::instance().Save(ids, "list_all_songs_from_server").ok());
    EXPECT_EQ(GameStatic::GetListAllSongsFromServer(), ids);
    // Overwrites the store's own file with text it cannot decode. The reader must answer as if
    // there were no list.
    std::ofstream(ObjectFileStore::instance().fileFor("list_new_songs_from_server").value()) << "not cbor";
    EXPECT_FALSE(GameStatic::GetListNewSongsFromServer().has_value());
}

TEST_F(GameStaticCatalogue, PlaySongCallsBackOnceWhenChartAndAudioArePackaged) {
    // The files exist only as packaged assets and not in the data folder, which is why the log
    // line checked below says False twice before the song is loaded.
    engineUnderTest.writeAsset("Level/s1.json", "{}");
    engineUnderTest.writeAsset("MusicData/s1_Inst.mp3", "x");
    engineUnderTest.writeAsset("MusicData/s1_Voices.mp3", "x");
    GameStatic& hub = *makeHub();
    int calls = 0;
    hub.PlaySong(song(hub, "s1"), [&] { ++calls; });
    EXPECT_NE(AlphaLoading::instance->get(), nullptr) << "the overlay is up while the song is checked";
    // The callback must not run inside PlaySong() itself, even when the files are there.
    EXPECT_EQ(calls, 0);
    engineUnderTest.stepSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AlphaLoading::instance->get(), nullptr) << "and gone once it is ready";
    EXPECT_TRUE(engineUnderTest.logged("isSongDataReady :: False -- isSongAudioReady :: False"));
    EXPECT_TRUE(engineUnderTest.logged("load from directory :: path :: MusicData/s1_Voices.mp3"));
}

TEST(GameStaticPrepare, PlaySongNeverCallsBackWhenAPartIsMissing) {
    struct Case {
        const char* name;
        std::vector<const char*> assets;
        const char* error;
    };
    // Each case supplies one of the two parts and leaves out the other. s2 has no vocals, so one
    // audio file would complete it.
    const std::vector<Case> cases = {
        {"no chart", {"MusicData/s2.mp3"}, "Song s2 cannot be played: its chart is neither stored nor packaged"},
        {"no audio", {"Level/s2.json"}, "Song s2 cannot be played: its audio is neither stored nor packaged"},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so that files and log lines of the previous one do not
        // count.
        TestEngine test;
        test.writeAsset("SongData.asset.json", kCatalogue);
        // The content does not matter, the chart's "{}" serves for the audio file as well.
        for (const char* asset : c.assets) test.writeAsset(asset, "{}");
        GameStatic& hub = *makeHub();
        int calls = 0;
        hub.PlaySong(song(hub, "s2"), [&] { ++calls; });
        EXPECT_NE(AlphaLoading::instance->get(), nullptr) << c.name;
        test.stepSeconds(3);
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_EQ(AlphaLoading::instance->get(), nullptr) << c.name << ": the overlay does not stay up";
        EXPECT_TRUE(test.logged(c.error)) << c.name;
        // Logged once although three seconds of frames have passed, so the line is not repeated in
        // each of them.
        EXPECT_EQ(test.countLogged("isSongDataReady :: False -- isSongAudioReady :: False"), 1u) << c.name;
    }
}

TEST_F(GameStaticCatalogue, PlaySongOfAnOnlineSongWithoutChartNeedsNoFiles) {
    GameStatic& hub = *makeHub();
    // A copy, so the flags set below do not change the hub's catalogue.
    Song online = song(hub, "s3");
    online.IsOnline = true;
    online.hasSongData = false;
    int calls = 0;
    hub.PlaySong(online, [&] { ++calls; });
    engineUnderTest.stepSeconds(1);
    EXPECT_EQ(calls, 1);
    // Both parts are reported ready with no file written: an online song marked as having no chart
    // has nothing to wait for.
    EXPECT_TRUE(engineUnderTest.logged("isSongDataReady :: True -- isSongAudioReady :: True"));
}

TEST(GameStatic, SignInAsksOnceAndRemembersSuccess) {
    TestEngine test;
    auto services = std::make_shared<DesktopGameServices>();
    // Replaces the platform's service before the first request, so the test decides the answer and
    // can count the requests.
    PlatformServices::useGameServices(services);
    services->setSignInResult(false);
    GameStatic::ConnectToGooglePlayService();
    test.step();
    EXPECT_FALSE(*GameStatic::IsConnectedGooglePlayService);
    EXPECT_TRUE(test.logged("Connected to google play service :: False"));

    services->setSignInResult(true);
    // A refusal is not remembered as final, so the game may ask again.
    GameStatic::ConnectToGooglePlayService();
    EXPECT_FALSE(*GameStatic::IsConnectedGooglePlayService) << "the answer comes in a later frame";
    test.step();
    EXPECT_TRUE(*GameStatic::IsConnectedGooglePlayService);
    EXPECT_TRUE(test.logged("Connected to google play service :: True"));
    GameStatic::ConnectToGooglePlayService();
    test.step();
    // The refused request and the accepted one. The third call was made when already connected and
    // did not reach the service.
    EXPECT_EQ(services->signInRequests(), 2) << "a connected game asks no more";
}

// Every scene has a hub: the launch is counted once, not at every scene load.
TEST_F(GameStaticCatalogue, TheFirstHubOfARunCountsTheLaunchAndLaterOnesDoNot) {
    makeHub();
    // Several frames, to show that the launch is not counted again in each of them.
    engineUnderTest.step(3);
    EXPECT_EQ(Prefs::getInt("number_time_play_game"), 1);
    makeHub();
    engineUnderTest.step();
    EXPECT_EQ(Prefs::getInt("number_time_play_game"), 1);
}

TEST(GameStatic, SongStatesSurviveARestart) {
    test::ScratchFolder data("gamestatic-restart");
    test::TestEngineOptions options;
    options.dataDir = data.path();
    {
        // The inner block ends the first run before the second engine opens the same folder, so
        // what the second one reads must have come from disk.
        TestEngine first(options);
        first.writeAsset("SongData.asset.json", kCatalogue);
        makeHub();
        GameStatic::saveHighScore("s1", 900);
        GameStatic::setSongStatus("tutorial", 0);  // after the set-up: it must not run again
    }
    TestEngine second(options);
    second.writeAsset("SongData.asset.json", kCatalogue);
    // The first run stored the set-up version in the same folder, so this hub leaves the tutorial
    // locked.
    makeHub();
    EXPECT_EQ(GameStatic::getHighScore("s1"), 900);
    EXPECT_FALSE(GameStatic::isSongUnlock("tutorial"));
}

TEST(SettingController, NoteDelayAndOpponentNotesDefaultsAndKeys) {
    TestEngine test;
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 0.0f);
    EXPECT_TRUE(SettingController::isDisplayOpNote());
    // A negative delay is kept as it is, not raised to zero.
    SettingController::setTimeNoteDelay(-150);
    SettingController::setIsDisplayOpNote(false);
    EXPECT_FLOAT_EQ(Prefs::getFloat("timeNoteDelay"), -150.0f);
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::getInt("isDisplayOpNote", 7), 0);
    EXPECT_FALSE(SettingController::isDisplayOpNote());
    // A 2 counts as on here, unlike for the sound and music settings.
    Prefs::setInt("isDisplayOpNote", 2);
    EXPECT_TRUE(SettingController::isDisplayOpNote());
}
