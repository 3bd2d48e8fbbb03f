#include <gtest/gtest.h>

#include <fstream>

#include "catalogue/SongData.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "rhythm/MusicController.h"
#include "rhythm/SongLevelFile.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;
using tunefall::test::TestEngineOptions;

namespace {

// A small chart in the long-key form: two segments, a chord row, a long tile.
const char* const kLongChart = R"({
  "songName": "Bài Thử", "singer": "Ca Sĩ", "bpm": 120, "min_length": 2, "max_length": 9,
  "num_note": 4, "speed_offset": 0.5, "score_star_1": 40,
  "track_1": [
    {"start_time": 0, "end_time": 1000, "speed": 1.5, "offset_time": 3, "segment_name": "opponent 1",
     "notes": [
       [{"num": 1, "note_id": 2, "mustHitSection": false, "length": 0, "size_y": 1.6, "start_time": 0.5,
         "speed": 9.0, "notes": [{"note_id": 2, "start_time": 0.5, "vol": 1, "length": 0, "sub_size_y": 0}],
         "extra_notes": [{"note_id": 1, "start_time": 0.6, "vol": 0.5, "length": 0.1, "sub_size_y": 0,
                          "offset_time": 7}]}],
       [{"num": 2, "note_id": 0, "mustHitSection": false, "length": 0, "size_y": 1.6, "start_time": 1.0,
         "notes": [{"note_id": 0, "start_time": 1.0, "vol": 1, "length": 0, "sub_size_y": 0}], "extra_notes": []},
        {"num": 3, "note_id": 3, "mustHitSection": false, "length": 0, "size_y": 1.6, "start_time": 1.0,
         "notes": [{"note_id": 3, "start_time": 1.0, "vol": 1, "length": 0, "sub_size_y": 0}], "extra_notes": []}]
     ]},
    {"start_time": 1000, "end_time": 2000, "speed": 2.0, "offset_time": 0, "segment_name": 5,
     "notes": [
       [{"num": 4, "note_id": 1, "mustHitSection": true, "length": 1.2, "size_y": 9.6, "start_time": 2.0,
         "notes": [{"note_id": 1, "start_time": 2.0, "vol": 1, "length": 0.6, "sub_size_y": 0},
                   {"note_id": 1, "start_time": 2.5, "vol": 1, "length": 0.6, "sub_size_y": 4.8}],
         "extra_notes": []}]
     ]}
  ]})";

// The same chart in the short-key form, as packaged charts are written.
std::string shortForm(std::string text) {
    const std::pair<const char*, const char*> keys[] = {
        {"\"singer\"", "\"a1\""},         {"\"start_time\"", "\"b1\""},  {"\"min_length\"", "\"c1\""},
        {"\"max_length\"", "\"d1\""},     {"\"num_note\"", "\"e1\""},    {"\"mustHitSection\"", "\"f1\""},
        {"\"track_1\"", "\"g1\""},        {"\"note_id\"", "\"h1\""},     {"\"sub_size_y\"", "\"i1\""},
        {"\"size_y\"", "\"k1\""},         {"\"extra_notes\"", "\"l1\""}, {"\"length\"", "\"n1\""},
        {"\"notes\"", "\"o1\""},          {"\"num\"", "\"p1\""},
    };
    for (const auto& [from, to] : keys) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, std::strlen(from), to);
        }
    }
    return text;
}

void expectSameNotes(const std::vector<std::shared_ptr<LevelNote>>& a, const std::vector<std::shared_ptr<LevelNote>>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(*a[i], *b[i]);
}

void expectSameCharts(const SongLevelFile& a, const SongLevelFile& b) {
    EXPECT_EQ(a.songName, b.songName);
    EXPECT_EQ(a.singer, b.singer);
    EXPECT_EQ(std::tie(a.minLength, a.maxLength, a.numNote, a.bpm, a.scoreStar1, a.scoreStar2, a.scoreStar3),
              std::tie(b.minLength, b.maxLength, b.numNote, b.bpm, b.scoreStar1, b.scoreStar2, b.scoreStar3));
    EXPECT_FLOAT_EQ(a.speedOffset, b.speedOffset);
    ASSERT_EQ(a.segments.size(), b.segments.size());
    for (std::size_t s = 0; s < a.segments.size(); ++s) {
        const ChartSegment& x = a.segments[s];
        const ChartSegment& y = b.segments[s];
        EXPECT_EQ(std::tie(x.start_time, x.end_time, x.offset_time, x.segment_name),
                  std::tie(y.start_time, y.end_time, y.offset_time, y.segment_name));
        EXPECT_FLOAT_EQ(x.speed, y.speed);
        ASSERT_EQ(x.notes.size(), y.notes.size());
        for (std::size_t r = 0; r < x.notes.size(); ++r) {
            ASSERT_EQ(x.notes[r].size(), y.notes[r].size());
            for (std::size_t e = 0; e < x.notes[r].size(); ++e) {
                const ChartTileEntry& p = x.notes[r][e];
                const ChartTileEntry& q = y.notes[r][e];
                EXPECT_EQ(std::tie(p.num, p.note_id, p.mustHitSection, p.length, p.size_y, p.start_time, p.speed),
                          std::tie(q.num, q.note_id, q.mustHitSection, q.length, q.size_y, q.start_time, q.speed));
                expectSameNotes(p.notes, q.notes);
                expectSameNotes(p.extra_notes, q.extra_notes);
            }
        }
    }
}

SongLevelFile parsed(const std::string& text) {
    SongLevelFile chart;
    chart.id = "test";
    chart.Parse(SongLevelFile::ExpandShortKeys(text));
    return chart;
}

void writeDataFile(const TestEngine& test, const std::string& name, const std::string& text) {
    std::ofstream(test.dataDir() / name) << text;
}

}  // namespace

TEST(SongLevelFile, FileNameHasTheDifficultySuffixExceptForNormal) {
    Song song;
    song.id = "song-id";
    EXPECT_EQ(MusicController::LevelFileName(song, DifficultMode::easy), "song-id-easy");
    EXPECT_EQ(MusicController::LevelFileName(song, DifficultMode::normal), "song-id");
    EXPECT_EQ(MusicController::LevelFileName(song, DifficultMode::hard), "song-id-hard");
    song.fileId = "file-id";
    EXPECT_EQ(MusicController::LevelFileName(song, DifficultMode::hard), "file-id-hard");
}

TEST(SongLevelFile, ReadsHeaderBodyAndNotes) {
    const SongLevelFile chart = parsed(kLongChart);
    EXPECT_EQ(chart.songName, "Bài Thử");
    EXPECT_EQ(chart.singer, "Ca Sĩ");
    EXPECT_EQ(chart.bpm, 120);
    EXPECT_EQ(chart.minLength, 2);
    EXPECT_EQ(chart.maxLength, 9);
    EXPECT_FLOAT_EQ(chart.speedOffset, 0.5f);
    ASSERT_EQ(chart.segments.size(), 2u);
    const ChartSegment& first = chart.segments[0];
    EXPECT_EQ(first.offset_time, 3);
    EXPECT_EQ(first.segment_name, "opponent 1");
    EXPECT_EQ(chart.segments[1].segment_name, 5) << "the segment name is kept as it stands";
    ASSERT_EQ(first.notes.size(), 2u);
    EXPECT_EQ(first.notes[1].size(), 2u) << "a chord row keeps both entries";
    const ChartTileEntry& tile = first.notes[0][0];
    EXPECT_EQ(tile.note_id, 2);
    EXPECT_FLOAT_EQ(tile.start_time, 0.5f);
    ASSERT_EQ(tile.extra_notes.size(), 1u);
    EXPECT_EQ(*tile.extra_notes[0], LevelNote(1, 0.5f, 0.6f, 0.1f, 7, 0));
    const ChartTileEntry& held = chart.segments[1].notes[0][0];
    EXPECT_TRUE(held.mustHitSection);
    ASSERT_EQ(held.notes.size(), 2u);
    EXPECT_FLOAT_EQ(held.notes[1]->subSizeY, 4.8f);
    EXPECT_EQ(held.notes[1]->offsetTime, 0) << "notes of \"notes\" carry no offset";
}

TEST(SongLevelFile, EveryEntryTakesItsSegmentSpeed) {
    const SongLevelFile chart = parsed(kLongChart);
    for (const ChartSegment& segment : chart.segments) {
        for (const ChartRow& row : segment.notes) {
            for (const ChartTileEntry& entry : row) EXPECT_FLOAT_EQ(entry.speed, segment.speed);
        }
    }
    EXPECT_FLOAT_EQ(chart.segments[0].notes[0][0].speed, 1.5f) << "the entry's own 9.0 is ignored";
}

TEST(SongLevelFile, ShortAndLongKeysLoadTheSameChart) {
    const std::string shortText = shortForm(kLongChart);
    ASSERT_EQ(shortText.find("\"notes\""), std::string::npos);
    expectSameCharts(parsed(shortText), parsed(kLongChart));
}

TEST(SongLevelFile, ShortKeysInsideTextValuesAreReplacedToo) {
    const SongLevelFile chart = parsed(R"({"songName": "Ba1 b1", "a1": "x"})");
    EXPECT_EQ(chart.songName, "Bsinger start_time");
    EXPECT_EQ(chart.singer, "x");
}

TEST(SongLevelFile, StarScoresDefaultWhenAbsentAndNoteStarsFloor) {
    const SongLevelFile chart = parsed(R"({"num_note": 7, "score_star_1": 40})");
    EXPECT_EQ(chart.scoreStar1, 40);
    EXPECT_EQ(chart.scoreStar2, 20);
    EXPECT_EQ(chart.scoreStar3, 1000);
    EXPECT_EQ(chart.noteStar1, 1);
    EXPECT_EQ(chart.noteStar2, 3);
    EXPECT_EQ(chart.noteStar3, 7);
}

TEST(SongLevelFile, MissingAndMistypedKeysReadAsZero) {
    const SongLevelFile chart = parsed(R"({"bpm": "fast", "songName": 3, "track_1": [{"notes": [[{"notes": [{}]}]]}]})");
    EXPECT_EQ(chart.bpm, 0);
    EXPECT_EQ(chart.songName, "");
    EXPECT_EQ(chart.numNote, 0);
    ASSERT_EQ(chart.segments.size(), 1u);
    EXPECT_EQ(*chart.segments[0].notes[0][0].notes[0], LevelNote());
}

TEST(SongLevelFile, EmptyTrackGivesNoSegments) { EXPECT_TRUE(parsed(R"({"bpm": 90, "track_1": []})").segments.empty()); }

TEST(SongLevelFile, EntriesWithoutNotesAndEmptyRowsAreLeftOut) {
    TestEngine test;
    const SongLevelFile chart = parsed(R"({"track_1": [
        {"notes": [[{"num": 1, "notes": []}], [], [{"num": 2, "notes": [{"note_id": 1}]}, 7]]},
        {"notes": [[{"num": 3}]]}]})");
    ASSERT_EQ(chart.segments.size(), 1u);
    ASSERT_EQ(chart.segments[0].notes.size(), 1u);
    ASSERT_EQ(chart.segments[0].notes[0].size(), 1u);
    EXPECT_EQ(chart.segments[0].notes[0][0].num, 2);
    EXPECT_TRUE(test.loggedContaining("3 tile entries without notes left out"));
}

TEST(SongLevelFile, DataFolderCopyWinsOverThePackagedChart) {
    TestEngine test;
    test.writeAsset("Level/song-x.json", R"({"songName": "packaged", "bpm": 100})");
    const SongLevelFile packaged("song-x", "song-x");
    EXPECT_EQ(packaged.songName, "packaged");
    EXPECT_TRUE(test.logged("Load file name song-x"));
    writeDataFile(test, "song-x.json", R"({"songName": "downloaded", "a1": "b"})");
    const SongLevelFile downloaded("song-x", "song-x");
    EXPECT_EQ(downloaded.id, "song-x");
    EXPECT_EQ(downloaded.songName, "downloaded");
    EXPECT_EQ(downloaded.singer, "b");
    EXPECT_EQ(downloaded.bpm, 0);
}

TEST(SongLevelFile, MissingOrBrokenChartLoadsEmptyWithAnError) {
    TestEngine test;
    const SongLevelFile missing("nothing", "nothing");
    EXPECT_TRUE(missing.segments.empty());
    writeDataFile(test, "broken.json", R"({"track_1": [ {"notes": )");
    const SongLevelFile broken("broken", "broken");
    EXPECT_TRUE(broken.segments.empty());
    EXPECT_EQ(broken.scoreStar3, 1000);
    EXPECT_TRUE(test.loggedContaining("Chart of broken is not a JSON object"));
}

TEST(SongLevelFile, EveryPackagedChartParsesWithAllItsTiles) {
    TestEngine test(tunefall::test::withGameAssets());
    const auto data = SongData::LoadPackaged();
    ASSERT_TRUE(data);
    int charts = 0;
    for (const Song& song : data->listSong) {
        for (DifficultMode difficulty : {DifficultMode::easy, DifficultMode::normal, DifficultMode::hard}) {
            const std::string name = MusicController::LevelFileName(song, difficulty);
            const auto raw = engine::Resources::load<engine::TextAsset>("Level/" + name);
            ASSERT_TRUE(raw) << name;
            const auto document = nlohmann::json::parse(SongLevelFile::ExpandShortKeys(raw->text));
            int entriesInFile = 0;
            for (const auto& segment : document["track_1"]) {
                for (const auto& row : segment["notes"]) entriesInFile += static_cast<int>(row.size());
            }
            const SongLevelFile chart(song.id, name);
            int entries = 0;
            float lastStart = -1;
            for (const ChartSegment& segment : chart.segments) {
                for (const ChartRow& row : segment.notes) {
                    entries += static_cast<int>(row.size());
                    EXPECT_GE(row.front().start_time, lastStart) << name;
                    lastStart = row.front().start_time;
                }
            }
            EXPECT_EQ(entries, entriesInFile) << name;
            EXPECT_EQ(chart.numNote, entries) << name;
            EXPECT_GT(chart.bpm, 0) << name;
            EXPECT_EQ(chart.songName, song.songName) << name;
            ++charts;
        }
    }
    EXPECT_EQ(charts, 3 * static_cast<int>(data->listSong.size()));
    EXPECT_FALSE(test.loggedContaining("left out"));
}
