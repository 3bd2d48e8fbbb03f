/*
 * Checks how chart text becomes a SongLevelFile: short keys are expanded in the raw text, then
 * header, segments, rows, tile entries and notes are read, star scores are filled in, numbers are
 * clamped and unreadable input leaves an empty chart. Most tests go through parsed(), which runs
 * Parse on text in memory. Tests of the file lookup use the constructor instead, with a TestEngine
 * that supplies the data folder and the packaged assets. Tests that look at the log create their
 * TestEngine before parsing, because the messages are searched through it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <span>

#include "catalogue/SongData.h"
#include "engine/resources/Resources.h"
#include "engine/util/JsonNesting.h"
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
    // Both quotes are part of each pattern, so a key matches only as a whole: "size_y" is not
    // found inside "sub_size_y", nor "length" inside "min_length". That makes the order of the
    // pairs irrelevant here.
    const std::pair<const char*, const char*> keys[] = {
        {"\"singer\"", "\"a1\""},         {"\"start_time\"", "\"b1\""},  {"\"min_length\"", "\"c1\""},
        {"\"max_length\"", "\"d1\""},     {"\"num_note\"", "\"e1\""},    {"\"mustHitSection\"", "\"f1\""},
        {"\"track_1\"", "\"g1\""},        {"\"note_id\"", "\"h1\""},     {"\"sub_size_y\"", "\"i1\""},
        {"\"size_y\"", "\"k1\""},         {"\"extra_notes\"", "\"l1\""}, {"\"length\"", "\"n1\""},
        {"\"notes\"", "\"o1\""},          {"\"num\"", "\"p1\""},
    };
    for (const auto& [from, to] : keys) {
        // The search resumes where the replacement was put. No short key contains its long one, so
        // the loop moves on and ends.
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, std::strlen(from), to);
        }
    }
    return text;
}

// The size check comes first because the loop indexes both spans by the length of a. A fatal
// failure leaves only this helper, so expectSameCharts carries on with the next entry.
void expectSameNotes(std::span<const LevelNote> a, std::span<const LevelNote> b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]);
}

// Compares two charts level by level, checking the sizes at each level before indexing into it.
// Tile times and lengths are compared exactly, which holds because both charts are read from the
// same number texts.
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
    // Set before Parse because the log messages name the chart by its id, as in "Chart of test"
    // and "Chart test:", which tests below search for.
    chart.id = "test";
    chart.Parse(text);
    return chart;
}

void writeDataFile(const TestEngine& test, const std::string& name, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and a chart loaded next sees all of the text. The name must include the extension.
    std::ofstream(test.dataDir() / name) << text;
}

}  // namespace

TEST(SongLevelFile, FileNameHasTheDifficultySuffixExceptForNormal) {
    Song song;
    song.id = "song-id";
    EXPECT_EQ(MusicController::LevelFileName(song, DifficultMode::easy), "song-id-easy");
    EXPECT_EQ(MusicController::LevelFileName(song, DifficultMode::normal), "song-id");
    EXPECT_EQ(MusicController::LevelFileName(song, DifficultMode::hard), "song-id-hard");
    // A file id takes the place of the song id in the name; while it is empty, as in the checks
    // above, the song id is used. The difficulty suffix is added either way.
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
    // The arguments are note id, volume, start time, length, offset and sub size, which is not the
    // order in the JSON. The chart gives vol 0.5 and start_time 0.6, so swapping the two would
    // fail here.
    EXPECT_EQ(tile.extra_notes[0], LevelNote(1, 0.5f, 0.6f, 0.1f, 7, 0));
    const ChartTileEntry& held = chart.segments[1].notes[0][0];
    EXPECT_TRUE(held.mustHitSection);
    ASSERT_EQ(held.notes.size(), 2u);
    EXPECT_FLOAT_EQ(held.notes[1].subSizeY, 4.8f);
    EXPECT_EQ(held.notes[1].offsetTime, 0) << "notes of \"notes\" carry no offset";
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
    // Makes sure the conversion really happened; otherwise the next line would compare the long
    // form with itself.
    ASSERT_EQ(shortText.find("\"notes\""), std::string::npos);
    expectSameCharts(parsed(shortText), parsed(kLongChart));
}

TEST(SongLevelFile, ShortKeysInsideTextValuesAreReplacedToo) {
    // Expansion works on the raw text before it is read as JSON, so it cannot tell keys from
    // values: in "Ba1 b1" the a1 turns into singer and the b1 into start_time. A title holding
    // such a pair of characters is changed as well.
    const SongLevelFile chart = parsed(R"({"songName": "Ba1 b1", "a1": "x"})");
    EXPECT_EQ(chart.songName, "Bsinger start_time");
    EXPECT_EQ(chart.singer, "x");
}

TEST(SongLevelFile, StarScoresDefaultWhenAbsentAndNoteStarsFloor) {
    // Each absent star score gets its own default without regard to the others, so scoreStar2 is
    // 20 although scoreStar1 was given as 40. The note stars derive from num_note with fractions
    // dropped: half of 7 gives 3, and the third star takes all 7.
    const SongLevelFile chart = parsed(R"({"num_note": 7, "score_star_1": 40})");
    EXPECT_EQ(chart.scoreStar1, 40);
    EXPECT_EQ(chart.scoreStar2, 20);
    EXPECT_EQ(chart.scoreStar3, 1000);
    EXPECT_EQ(chart.noteStar1, 1);
    EXPECT_EQ(chart.noteStar2, 3);
    EXPECT_EQ(chart.noteStar3, 7);
}

TEST(SongLevelFile, MissingAndMistypedKeysReadAsZero) {
    // The innermost {} matters: an entry is kept when its notes array has an element, even one
    // without any keys, and that element reads as a default LevelNote.
    const SongLevelFile chart = parsed(R"({"bpm": "fast", "songName": 3, "track_1": [{"notes": [[{"notes": [{}]}]]}]})");
    EXPECT_EQ(chart.bpm, 0);
    EXPECT_EQ(chart.songName, "");
    EXPECT_EQ(chart.numNote, 0);
    ASSERT_EQ(chart.segments.size(), 1u);
    EXPECT_EQ(chart.segments[0].notes[0][0].notes[0], LevelNote());
}

TEST(SongLevelFile, EmptyTrackGivesNoSegments) { EXPECT_TRUE(parsed(R"({"bpm": 90, "track_1": []})").segments.empty()); }

TEST(SongLevelFile, EntriesWithoutNotesAndEmptyRowsAreLeftOut) {
    TestEngine test;
    // Three entries are dropped: num 1 has an empty notes array, the 7 is not an object, and num 3
    // has no notes key. The bare [] holds no entry and adds nothing to the count. Rows left empty
    // go too, and so does the second segment, which has no row left.
    const SongLevelFile chart = parsed(R"({"track_1": [
        {"notes": [[{"num": 1, "notes": []}], [], [{"num": 2, "notes": [{"note_id": 1}]}, 7]]},
        {"notes": [[{"num": 3}]]}]})");
    ASSERT_EQ(chart.segments.size(), 1u);
    ASSERT_EQ(chart.segments[0].notes.size(), 1u);
    ASSERT_EQ(chart.segments[0].notes[0].size(), 1u);
    EXPECT_EQ(chart.segments[0].notes[0][0].num, 2);
    EXPECT_TRUE(test.loggedContaining("3 tile entries without notes left out"));
}

TEST(SongLevelFile, ShortKeysCreatedByAnEarlierKeyAreExpandedInTurn) {
    // "b1" becomes "start_time", whose "e" and the following "1" make "e1".
    EXPECT_EQ(parsed(R"({"songName": "b11"})").songName, "start_timnum_note");
    // Calling the expansion alone shows that the result comes from it and not from the JSON
    // reading. The order of the keys counts: with e1 handled once and before b1, the text would
    // stay "start_time1".
    EXPECT_EQ(SongLevelFile::ExpandShortKeys("b11"), "start_timnum_note");
}

TEST(SongLevelFile, AKeyGivenTwiceCountsByItsLastValue) {
    // After expansion e1 is a second num_note, g1 a second track_1, o1 a second notes and l1 a
    // second extra_notes. The later value replaces the earlier one whole, nothing is merged: the
    // track with note 9 disappears, the row with num 1 gives way to the one with num 2, and notes
    // 5 and 6 replace note 4. The empty l1 likewise removes extra note 7.
    const SongLevelFile chart = parsed(R"({"bpm": 90, "bpm": "fast", "num_note": 3, "e1": 5,
        "track_1": [{"notes": [[{"notes": [{"note_id": 9}]}]]}],
        "g1": [{"speed": 2, "notes": [[{"num": 1, "notes": [{"note_id": 1}]}]], "speed": 3,
                "o1": [[{"num": 2, "o1": [{"h1": 4}], "notes": [{"note_id": 5}, {"note_id": 6}],
                         "extra_notes": [{"note_id": 7}], "l1": []}]]}]})");
    // The last value counts even when it is mistyped; "fast" reads as 0 and the earlier 90 is not
    // used as a fallback.
    EXPECT_EQ(chart.bpm, 0);
    EXPECT_EQ(chart.numNote, 5);
    ASSERT_EQ(chart.segments.size(), 1u);
    const ChartSegment& segment = chart.segments[0];
    EXPECT_FLOAT_EQ(segment.speed, 3.0f);
    ASSERT_EQ(segment.notes.size(), 1u);
    ASSERT_EQ(segment.notes[0].size(), 1u);
    const ChartTileEntry& entry = segment.notes[0][0];
    EXPECT_EQ(entry.num, 2);
    EXPECT_FLOAT_EQ(entry.speed, 3.0f) << "the segment's last speed, though it came after its rows";
    ASSERT_EQ(entry.notes.size(), 2u);
    EXPECT_EQ(entry.notes[0].noteId, 5);
    EXPECT_EQ(entry.notes[1].noteId, 6);
    EXPECT_TRUE(entry.extra_notes.empty());
}

TEST(SongLevelFile, NumbersReadAsTheirKindWithOutOfRangeIntegersClamped) {
    struct Case {
        const char* bpm;
        int expected;
    };
    // Fractions are cut toward zero, so -7.5 gives -7 where rounding down would give -8.
    // 18446744073709551615 is the largest unsigned 64-bit value; passed through a signed type it
    // would wrap to -1, so it has to be clamped while still unsigned. Values that are not numbers,
    // true included, read as 0.
    const Case cases[] = {
        {"120", 120},
        {"1.2e2", 120},
        {"99.9", 99},
        {"-7.5", -7},
        {"1e12", std::numeric_limits<int>::max()},
        {"-99999999999", std::numeric_limits<int>::min()},
        {"18446744073709551615", std::numeric_limits<int>::max()},
        {"true", 0},
        {"null", 0},
        {"[120]", 0},
        {"{\"a\": 1}", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsed(std::string(R"({"bpm": )") + c.bpm + "}").bpm, c.expected) << c.bpm;
    }
    EXPECT_EQ(parsed(R"({"score_star_2": "x"})").scoreStar2, 20) << "a mistyped star score takes its default";
}

TEST(SongLevelFile, ASegmentNameOfAnyKindIsCopiedWithItsShortKeysExpanded) {
    // Both the key a1 and the string "b1" inside the name are expanded, since the replacement runs
    // over the whole text. The rest of the value, with its null and nested array, must come
    // through unchanged.
    const SongLevelFile chart = parsed(R"({"track_1": [{"segment_name": {"a1": ["b1", 2, {"x": null}], "k": true},
        "notes": [[{"notes": [{}]}]]}]})");
    ASSERT_EQ(chart.segments.size(), 1u);
    EXPECT_EQ(chart.segments[0].segment_name, nlohmann::json::parse(R"({"singer": ["start_time", 2, {"x": null}], "k": true})"));
}

TEST(SongLevelFile, AChartNestedTooDeepIsRefusedWithAnError) {
    TestEngine test;
    const int levels = engine::kMaxJsonNesting;  // three more around it: the chart, its track and its segment
    // The brackets alone use up the allowed 256 levels, and the three levels around them push the
    // text over the limit. bpm stands after the deep value, and the chart has a proper tile, so an
    // empty result can only come from the refusal.
    const std::string deep = std::string(R"({"track_1": [{"segment_name": )") + std::string(levels, '[') +
                             std::string(levels, ']') + R"(, "notes": [[{"notes": [{}]}]]}], "bpm": 90})";
    const SongLevelFile chart = parsed(deep);
    EXPECT_TRUE(chart.segments.empty());
    EXPECT_EQ(chart.bpm, 0) << "nothing of a refused chart is kept";
    // The default star scores are in place even in a chart that was refused.
    EXPECT_EQ(chart.scoreStar3, 1000);
    EXPECT_TRUE(test.loggedContaining("Chart of test: JSON nests deeper than 256 levels (at byte"));
}

TEST(SongLevelFile, NotesOfEveryEntryStayTogetherInFileOrder) {
    // h1 stands for note_id and l1 for extra_notes. The middle entry is dropped and its extra note
    // 99 must not slip into the entry after it, whose own extra notes come before its notes in the
    // text.
    const SongLevelFile chart = parsed(R"({"track_1": [
        {"notes": [[{"notes": [{"h1": 1}, {"h1": 2}], "l1": [{"h1": 10, "offset_time": 4}]},
                    {"l1": [{"h1": 99}], "notes": []},
                    {"l1": [{"h1": 11}], "notes": [{"h1": 3}, 5]}]]},
        {"notes": [[{"notes": [{"h1": 4}]}]]}]})");
    ASSERT_EQ(chart.segments.size(), 2u);
    const ChartRow& row = chart.segments[0].notes[0];
    ASSERT_EQ(row.size(), 2u) << "the entry without notes is left out, with its extra notes";
    ASSERT_EQ(row[0].notes.size(), 2u);
    EXPECT_EQ(row[0].notes[1].noteId, 2);
    ASSERT_EQ(row[0].extra_notes.size(), 1u);
    EXPECT_EQ(row[0].extra_notes[0], LevelNote(10, 0, 0, 0, 4, 0));
    ASSERT_EQ(row[1].notes.size(), 2u);
    EXPECT_EQ(row[1].notes[0].noteId, 3);
    EXPECT_EQ(row[1].notes[1], LevelNote()) << "a note that is not an object reads as zeros";
    ASSERT_EQ(row[1].extra_notes.size(), 1u);
    EXPECT_EQ(row[1].extra_notes[0].noteId, 11);
    EXPECT_EQ(chart.segments[1].notes[0][0].notes[0].noteId, 4);
}

TEST(SongLevelFile, AMovedChartKeepsItsRecords) {
    SongLevelFile chart = parsed(kLongChart);
    // Taken before the move and compared afterwards: moving a chart must hand over the storage of
    // its notes, so that pointers to them stay valid. Copying them would give a different address.
    LevelNote* first = &chart.segments[0].notes[0][0].notes[0];
    SongLevelFile moved = std::move(chart);
    EXPECT_EQ(&moved.segments[0].notes[0][0].notes[0], first);
    EXPECT_EQ(moved.segments[1].notes[0][0].notes[1].subSizeY, 4.8f);
}

TEST(SongLevelFile, DataFolderCopyWinsOverThePackagedChart) {
    TestEngine test;
    test.writeAsset("Level/song-x.json", R"({"songName": "packaged", "bpm": 100})");
    const SongLevelFile packaged("song-x", "song-x");
    EXPECT_EQ(packaged.songName, "packaged");
    EXPECT_TRUE(test.logged("Load file name song-x"));
    // Written only after the first load, so the same id and name give the packaged chart once and
    // the data folder copy the next time.
    writeDataFile(test, "song-x.json", R"({"songName": "downloaded", "a1": "b"})");
    const SongLevelFile downloaded("song-x", "song-x");
    EXPECT_EQ(downloaded.id, "song-x");
    EXPECT_EQ(downloaded.songName, "downloaded");
    EXPECT_EQ(downloaded.singer, "b");
    // The two files are not merged: the copy has no bpm, and the packaged 100 is not used in its
    // place.
    EXPECT_EQ(downloaded.bpm, 0);
}

TEST(SongLevelFile, MissingOrBrokenChartLoadsEmptyWithAnError) {
    TestEngine test;
    const SongLevelFile missing("nothing", "nothing");
    EXPECT_TRUE(missing.segments.empty());
    // The text breaks off inside the track, as a partly written file would. Construction still
    // completes, with no segments, the default star scores and a log entry.
    writeDataFile(test, "broken.json", R"({"track_1": [ {"notes": )");
    const SongLevelFile broken("broken", "broken");
    EXPECT_TRUE(broken.segments.empty());
    EXPECT_EQ(broken.scoreStar3, 1000);
    EXPECT_TRUE(test.loggedContaining("Chart of broken: not valid JSON"));
    EXPECT_TRUE(test.loggedContaining("it has no tiles"));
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
            // Counts the entries straight from the JSON, apart from the loader, so that an entry
            // the loader left out shows up as a difference between the two counts.
            const auto document = nlohmann::json::parse(SongLevelFile::ExpandShortKeys(raw->text));
            int entriesInFile = 0;
            for (const auto& segment : document["track_1"]) {
                for (const auto& row : segment["notes"]) entriesInFile += static_cast<int>(row.size());
            }
            const SongLevelFile chart(song.id, name);
            int entries = 0;
            // Carried across rows and segments, so start times may not step back at a segment
            // border either. Starting at -1 lets a first row at time 0 pass.
            float lastStart = -1;
            for (const ChartSegment& segment : chart.segments) {
                for (const ChartRow& row : segment.notes) {
                    entries += static_cast<int>(row.size());
                    // front() needs a row with an entry, which holds because the loader leaves
                    // empty rows out.
                    EXPECT_GE(row.front().start_time, lastStart) << name;
                    lastStart = row.front().start_time;
                }
            }
            EXPECT_EQ(entries, entriesInFile) << name;
            // num_note counts tile entries and not rows, so a chord of two adds 2.
            EXPECT_EQ(chart.numNote, entries) << name;
            EXPECT_GT(chart.bpm, 0) << name;
            EXPECT_EQ(chart.songName, song.songName) << name;
            ++charts;
        }
    }
    EXPECT_EQ(charts, 3 * static_cast<int>(data->listSong.size()));
    EXPECT_FALSE(test.loggedContaining("left out"));
}

TEST(SongLevelFile, AChartNestedFarTooDeepIsRefusedWithoutCrashing) {
    TestEngine test;
    const int levels = 160'000;
    // At this depth, code that recursed once per level could run out of stack, so the limit has to
    // act before the nesting is followed down. The value sits under a key that the chart fields do
    // not include, which shows that the limit covers the whole text.
    const std::string deep = std::string(levels, '[') + std::string(levels, ']');
    const SongLevelFile chart = parsed(R"({"bpm": 120, "unread": )" + deep + R"(, "track_1": [{"notes": [[{"notes": [{}]}]]}]})");
    EXPECT_TRUE(chart.segments.empty());
    EXPECT_TRUE(test.loggedContaining("JSON nests deeper than"));
}

TEST(SongLevelFile, ANestedSegmentNameWithinTheLimitIsKept) {
    // With the chart, its track and its segment around it the name reaches 203 levels, below the
    // limit of 256.
    const int levels = 200;
    const std::string name = std::string(levels, '[') + "\"ten\"" + std::string(levels, ']');
    const SongLevelFile chart = parsed(R"({"track_1": [{"segment_name": )" + name + R"(, "notes": [[{"notes": [{}]}]]}]})");
    ASSERT_EQ(chart.segments.size(), 1u);
    const nlohmann::json* inner = &chart.segments[0].segment_name;
    // Steps down through one array per round, ending at the string in the middle.
    for (int i = 0; i < levels; ++i) inner = &(*inner)[0];
    EXPECT_EQ(*inner, "ten");
}

// One row of the table below. The pointer to member lets a single test body read a different field
// for each row.
struct OutOfRangeChartNumber {
    const char* chart;
    int SongLevelFile::*field;
    int expected;
    // The long key, which is what the warning names even when the chart used the short one, as
    // with e1 and num_note.
    const char* key;
};

class ChartNumbersOutOfRange : public ::testing::TestWithParam<OutOfRangeChartNumber> {};

TEST_P(ChartNumbersOutOfRange, AreClampedToTheirFieldWithAWarningNamingTheKey) {
    TestEngine test;
    const OutOfRangeChartNumber& c = GetParam();
    const SongLevelFile chart = parsed(c.chart);
    EXPECT_EQ(chart.*c.field, c.expected);
    EXPECT_TRUE(test.loggedContaining(std::string("Number out of range, clamped :: Chart test: ") + c.key))
        << c.chart;
}

// Exponents are written "e+": the short-key expansion would turn "1e12" into "1num_note2".
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The values pass the int range at different distances: 2147483648 is one above the largest int,
// 3e9 still fits 64 bits, and -1e+19 and 1e300 do not. The bpm 10000000000.0 checks a number
// written with a fraction.
INSTANTIATE_TEST_SUITE_P(
    Table, ChartNumbersOutOfRange,
    ::testing::Values(OutOfRangeChartNumber{R"({"e1": 3e9})", &SongLevelFile::numNote, kIntMax, "num_note"},
                      OutOfRangeChartNumber{R"({"num_note": -3e9})", &SongLevelFile::numNote, kIntMin, "num_note"},
                      OutOfRangeChartNumber{R"({"bpm": 10000000000.0})", &SongLevelFile::bpm, kIntMax, "bpm"},
                      OutOfRangeChartNumber{R"({"bpm": 2147483648})", &SongLevelFile::bpm, kIntMax, "bpm"},
                      OutOfRangeChartNumber{R"({"c1": 1e300})", &SongLevelFile::minLength, kIntMax, "min_length"},
                      OutOfRangeChartNumber{R"({"score_star_2": -1e+19})", &SongLevelFile::scoreStar2, kIntMin,
                                            "score_star_2"}));

TEST(SongLevelFile, TheLargestNoteCountGivesItsNoteStarsWithoutOverflow) {
    const SongLevelFile chart = parsed(R"({"num_note": 2147483647})");
    EXPECT_EQ(chart.noteStar3, kIntMax);
    // 2147483647 halves to 1073741823. Going through float would first round the count up to
    // 2147483648, which no longer fits an int.
    EXPECT_EQ(chart.noteStar2, kIntMax / 2);
}

TEST(SongLevelFile, TileNumbersOutOfRangeAreClamped) {
    TestEngine test;
    const SongLevelFile chart = parsed(
        R"({"track_1": [{"offset_time": 1e+12, "notes": [[{"num": -1e+12, "length": 1e300, "notes": [{"note_id": 1e+10}]}]]}]})");
    ASSERT_EQ(chart.segments.size(), 1u);
    const ChartTileEntry& tile = chart.segments[0].notes[0][0];
    EXPECT_EQ(chart.segments[0].offset_time, kIntMax);
    EXPECT_EQ(tile.num, kIntMin);
    // A float field is clamped to the largest finite float, so 1e300 does not turn into infinity.
    EXPECT_EQ(tile.length, std::numeric_limits<float>::max());
    EXPECT_EQ(tile.notes[0].noteId, kIntMax);
    for (const char* key : {"offset_time", "num", "length", "note_id"}) {
        EXPECT_TRUE(test.loggedContaining(std::string("Number out of range, clamped :: Chart test: ") + key)) << key;
    }
}
