/*
 * Checks how a Song derives its file names, speed, search names and second-singer lock from its
 * fields, and how the packaged song list is loaded. The tests on plain fields need no engine,
 * while those that touch preferences, logs or assets create a TestEngine first and keep it alive
 * throughout. The lock is the one piece of song state kept outside the object: it is stored in
 * Prefs under a key that ends in the song's id. The list tests cover both a good load and a
 * rejected one.
 */
#include <gtest/gtest.h>

#include "catalogue/Song.h"
#include "catalogue/SongData.h"
#include "engine/prefs/Prefs.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// Sets three fields and leaves the rest at their defaults, so a test depends on nothing it does
// not name.
Song songWith(std::string id, std::string fileId, bool hasVocal) {
    Song song;
    song.id = std::move(id);
    song.fileId = std::move(fileId);
    song.hasVocal = hasVocal;
    return song;
}

}  // namespace

TEST(Song, FileNamesComeFromTheFileIdOrTheId) {
    struct Case {
        std::string fileId;
        bool hasVocal;
        std::string inst, voices;
    };
    // With vocals, the instrumental and the voices have separate files with their own suffixes;
    // without, both names are the bare file id. An empty file id falls back to the song's id, so
    // "" with vocals gives "song-a_Inst".
    const Case cases[] = {
        {"", true, "song-a_Inst", "song-a_Voices"},
        {"file-b", true, "file-b_Inst", "file-b_Voices"},
        {"", false, "song-a", "song-a"},
        {"file-b", false, "file-b", "file-b"},
    };
    for (const Case& c : cases) {
        const Song song = songWith("song-a", c.fileId, c.hasVocal);
        EXPECT_EQ(song.GetFileId(), c.fileId.empty() ? "song-a" : c.fileId);
        EXPECT_EQ(song.GetInstFileName(), c.inst);
        EXPECT_EQ(song.GetVoicesFileName(), c.voices);
    }
}

TEST(Song, SpeedMultipleByDifficultyWithNormalForUnknownValues) {
    Song song;
    song.speedMultipleEasy = 0.8f;
    song.speedMultiple = 1.1f;
    song.speedMultipleHard = 1.4f;
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(DifficultMode::easy), 0.8f);
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(DifficultMode::normal), 1.1f);
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(DifficultMode::hard), 1.4f);
    // Casts give values just outside the three named ones, above and below; both must fall back to
    // the normal speed, 1.1, rather than to the nearest difficulty.
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(static_cast<DifficultMode>(3)), 1.1f);
    EXPECT_FLOAT_EQ(song.GetSpeedMultiple(static_cast<DifficultMode>(-1)), 1.1f);
}

TEST(Song, DefaultsAndTheFullConstructorFillTheSearchNames) {
    const Song plain;
    EXPECT_TRUE(plain.hasVocal);
    EXPECT_TRUE(plain.hasSongData);
    EXPECT_EQ(plain.week, 1);
    EXPECT_FLOAT_EQ(plain.speedMultipleHard, 1.0f);

    // The four flags are unlock, isOnline, hasSongData and hasVocal, in that order. The last two
    // default to true, so passing false shows that the arguments win; week and the speeds are not
    // arguments and keep their defaults.
    const Song song("bao-khang_pho-dem", "", "Phố Đêm", "Bảo Khang", true, false, false, false);
    // Accents are removed but capitals are kept.
    EXPECT_EQ(song.songNameUnicode, "Pho Dem");
    EXPECT_EQ(song.singerUnicode, "Bao Khang");
    EXPECT_EQ(song.week, 1);
    EXPECT_FLOAT_EQ(song.speedMultiple, 1.0f);
    EXPECT_TRUE(song.unlock);
    EXPECT_FALSE(song.hasSongData);
    EXPECT_FALSE(song.hasVocal);
}

TEST(Song, LogInfoWritesOneTaggedLine) {
    TestEngine test;
    const Song song("tutorial", "tut", "Nhịp", "Minh Anh", true, false, true, true);
    song.LogInfo();
    // Flags are written as True and False, and the line ends with a space after the tag.
    EXPECT_TRUE(test.logged(
        "id :: tutorial - fileID :: tut - songName :: Nhịp - singer :: Minh Anh - unlock :: True - isOnline :: False - "
        "hasSongData :: True VoskDebug "));
}

TEST(Song, SecondSingerOpenForDefaultSongsOrOnceUnlocked) {
    TestEngine test;
    EXPECT_TRUE(songWith("tutorial", "", true).IsSwapCharacterUnlocked());
    const Song other = songWith("linh-lan_mua-thu-ha-noi", "", true);
    EXPECT_FALSE(other.IsSwapCharacterUnlocked());
    // Neither zero nor a negative value opens the second singer, so the stored number is not
    // treated as a plain "not zero" flag.
    for (int stored : {0, -3}) {
        engine::Prefs::setInt("IsUnlockChar2linh-lan_mua-thu-ha-noi", stored);
        EXPECT_FALSE(other.IsSwapCharacterUnlocked()) << stored;
    }
    other.UnlockSwapCharacter();
    // No fallback is passed here; the stored 1 has replaced the -3 left by the loop.
    EXPECT_EQ(engine::Prefs::getInt("IsUnlockChar2linh-lan_mua-thu-ha-noi"), 1);
    EXPECT_TRUE(other.IsSwapCharacterUnlocked());
    EXPECT_FALSE(songWith("Tutorial", "", true).IsSwapCharacterUnlocked()) << "the default list compares exactly";
}

// Needs the real game assets. The size is asserted before indexing, since reading past the end of
// a short list would be undefined behaviour.
TEST(SongData, PackagedListOpensWithTheTutorialThenTheFirstStoryWeek) {
    TestEngine test(tunefall::test::withGameAssets());
    const auto data = SongData::LoadPackaged();
    ASSERT_TRUE(data);
    ASSERT_GE(data->listSong.size(), 3u);
    EXPECT_EQ(data->listSong[0].id, "tutorial");
    EXPECT_EQ(data->listSong[0].week, 0);
    EXPECT_EQ(data->listSong[1].id, "linh-lan_mua-thu-ha-noi");
    const Song& phoDem = data->listSong[2];
    EXPECT_EQ(phoDem.id, "bao-khang_pho-dem");
    EXPECT_EQ(phoDem.songName, "Phố Đêm");
    EXPECT_FALSE(phoDem.hasVocal);
    EXPECT_FLOAT_EQ(phoDem.GetSpeedMultiple(DifficultMode::hard), 1.3f);
    EXPECT_EQ(phoDem.week, 1);
    ASSERT_TRUE(phoDem.opCharacterIcon);
    EXPECT_TRUE(phoDem.myCharacterIcon);
}

TEST(SongData, CorruptListLoadsAsNoneWithTheReason) {
    TestEngine test;
    // One unknown field rejects the whole list: the entry has a usable id, yet nothing is
    // returned, and the log names the field.
    test.writeAsset("SongData.asset.json", R"({"listSong": [{"id": "a", "bpm": 3}]})");
    EXPECT_FALSE(SongData::LoadPackaged());
    EXPECT_TRUE(test.loggedContaining("unknown field 'bpm'"));
}
