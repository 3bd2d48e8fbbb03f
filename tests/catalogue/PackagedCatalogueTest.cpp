// The packaged catalogue against everything the game derives from it: the
// built-in id list, charts, audio, stages, singer icons and story weeks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "catalogue/BuiltInSongIds.h"
#include "catalogue/SongData.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Template.h"
#include "rhythm/MusicController.h"
#include "rhythm/SongLevelFile.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;
using tunefall::test::withGameAssets;

namespace {

// Loads the shipped catalogue inside an engine that has the game's assets, then looks up what each
// song needs by names derived from the song. Chart names come from MusicController and track names
// from Song, so the tests follow the game's own naming. The trace in the loops names the song that
// failed.
constexpr DifficultMode kDifficulties[] = {DifficultMode::easy, DifficultMode::normal, DifficultMode::hard};

// The instrumental is always listed, the voices only for a song that has them, so a song without
// vocals isn't failed for a missing file.
std::vector<std::string> audioTracks(const Song& song) {
    std::vector<std::string> tracks{song.GetInstFileName()};
    if (song.hasVocal) tracks.push_back(song.GetVoicesFileName());
    return tracks;
}

// Music time at which the chart's last tile has ended.
float chartEnd(const SongLevelFile& chart) {
    // Looks at every tile, since a long early one can end last: start 10 with length 3 ends at 13,
    // after start 12 with length 0.5. An empty chart gives 0.
    float end = 0;
    for (const ChartSegment& segment : chart.segments) {
        for (const ChartRow& row : segment.notes) {
            for (const ChartTileEntry& entry : row) end = std::max(end, entry.start_time + entry.length);
        }
    }
    return end;
}

class PackagedCatalogue : public ::testing::Test {
protected:
    TestEngine test{withGameAssets()};
    // Declared after the engine because members are built in order and loading needs it running.
    // The pointer may be null, so each test asserts it first.
    std::shared_ptr<const SongData> data = SongData::LoadPackaged();
};

}  // namespace

TEST_F(PackagedCatalogue, BuiltInIdsAreExactlyThePackagedSongsBesidesTheTutorialInOrder) {
    ASSERT_TRUE(data);
    std::vector<std::string> packaged;
    for (const Song& song : data->listSong) {
        if (song.id != "tutorial") packaged.push_back(song.id);
    }
    const std::vector<std::string> builtIn(kBuiltInSongIds.begin(), kBuiltInSongIds.end());
    EXPECT_EQ(builtIn, packaged);
}

TEST_F(PackagedCatalogue, HoldsTwelveSongsInThreeStoryWeeksWithAnEmptyWeekBetween) {
    ASSERT_TRUE(data);
    EXPECT_GE(data->listSong.size(), 12u);
    EXPECT_EQ(data->listSong.front().id, "tutorial");
    std::set<int> weeks;
    for (const Song& song : data->listSong) weeks.insert(song.week);
    // Week 0 is not a story week and must not count towards the three. The check below also makes
    // sure the set isn't empty before its last element is read.
    weeks.erase(0);
    ASSERT_GE(weeks.size(), 3u);
    bool gap = false;
    // With weeks 1, 2, 4 and 5 the loop tries 1 to 4 and finds 3 missing.
    for (int week = 1; week < *weeks.rbegin(); ++week) gap = gap || !weeks.count(week);
    EXPECT_TRUE(gap) << "the week picker needs an empty week to skip over";
}

TEST_F(PackagedCatalogue, EverySongHasChartsStageAndIconsOfItsOwn) {
    ASSERT_TRUE(data);
    for (const Song& song : data->listSong) {
        SCOPED_TRACE(song.id);
        for (DifficultMode difficulty : kDifficulties) {
            EXPECT_TRUE(engine::Resources::exists<engine::TextAsset>("Level/" +
                                                                     MusicController::LevelFileName(song, difficulty)));
        }
        EXPECT_TRUE(engine::Template::load("maps/" + song.id));
        EXPECT_TRUE(song.myCharacterIcon);
        EXPECT_TRUE(song.opCharacterIcon);
        EXPECT_FALSE(song.songNameUnicode.empty());
        EXPECT_FALSE(song.singerUnicode.empty());
    }
}

// A track shorter than its chart would end the song before its last tiles.
TEST_F(PackagedCatalogue, EveryTrackDecodesAndOutlastsItsHardestChart) {
    ASSERT_TRUE(data);
    for (const Song& song : data->listSong) {
        SCOPED_TRACE(song.id);
        const SongLevelFile hard(song.id, MusicController::LevelFileName(song, DifficultMode::hard));
        const float lastTileEnds = chartEnd(hard);
        // Without this floor, a chart that came out empty would end at 0 and nearly any track
        // would pass.
        ASSERT_GT(lastTileEnds, 30.0f);
        for (const std::string& track : audioTracks(song)) {
            const auto clip = engine::AudioClip::load("MusicData/" + track);
            ASSERT_TRUE(clip) << track;
            EXPECT_GT(clip->length(), lastTileEnds + 1.0) << track;
        }
    }
}
