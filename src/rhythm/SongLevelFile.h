#pragma once
// A song's chart for one difficulty, read into memory once before play: the
// header and the body (segments of rows of tile entries). Play only reads
// these records and the notes' flags, so no frame ever parses text.
//
// The chart owns every note, tile entry and row in a few arrays of its own,
// filled in one pass over the text (ChartReader.h); segments, rows and
// entries are views into them, so a chart of any size costs a handful of
// allocations, and tiles share the chart's note records. The chart can be
// moved (the arrays move with it) but not copied.
//
// Every segment kept holds at least one row, every row at least one entry and
// every entry at least one note, because play reads the first of each; parts
// that break this are left out (logged). A chart that cannot be found or
// parsed loads without segments: the sequencer then hands out nothing.
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rhythm/LevelNote.h"

namespace tunefall {

// One tile: the tile spawner turns each entry of a row into a tile.
struct ChartTileEntry {
    int num = 0;
    int note_id = 0;              // lane and animation index
    bool mustHitSection = false;  // true: the player's tile; false: the opponent's
    float length = 0;             // 0: the chart's minLength
    float size_y = 0;
    float start_time = 0;  // music time at which the tile is due
    float speed = 0;       // the enclosing segment's speed
    std::span<LevelNote> notes;
    std::span<LevelNote> extra_notes;
};

// The unit the sequencer hands out: all its entries become tiles in one frame.
using ChartRow = std::span<ChartTileEntry>;

struct ChartSegment {
    int start_time = 0;
    int end_time = 0;
    float speed = 0;
    int offset_time = 0;
    nlohmann::json segment_name;
    std::span<ChartRow> notes;
};

// What a chart's views point into, in file order.
struct ChartStorage {
    std::vector<LevelNote> notes;
    std::vector<LevelNote> extraNotes;
    std::vector<ChartTileEntry> entries;
    std::vector<ChartRow> rows;
};

class SongLevelFile {
public:
    std::string id;
    std::string songName;
    std::string singer;
    int minLength = 0;
    int maxLength = 0;
    int numNote = 0;
    int bpm = 0;
    float speedOffset = 0;
    int scoreStar1 = 0;
    int scoreStar2 = 0;
    int scoreStar3 = 0;
    int noteStar1 = 0;
    int noteStar2 = 0;
    int noteStar3 = 0;
    std::vector<ChartSegment> segments;

    // Reads the chart fileName: the copy "<data folder>/<fileName>.json" when
    // it exists, else the packaged text "Level/<fileName>".
    SongLevelFile(std::string id, std::string_view fileName);
    SongLevelFile() = default;
    SongLevelFile(SongLevelFile&&) = default;
    SongLevelFile& operator=(SongLevelFile&&) = default;
    SongLevelFile(const SongLevelFile&) = delete;
    SongLevelFile& operator=(const SongLevelFile&) = delete;

    // Every short key of the packaged format replaced by its long key, as
    // plain text replacement in a fixed order. Reading a chart applies this
    // to every key and text of the chart (values are changed too).
    static std::string ExpandShortKeys(std::string text);

    // The start time of the chart's last tile; 0 without tiles.
    float lastTileTime() const;

    // Fills this chart from a chart text, in short keys, long keys or a mix.
    // The text may come from a download: it is refused when it nests deeper
    // than the engine's JSON limit, never copied whole, and numbers beyond
    // their field's range are clamped (logged).
    void Parse(std::string_view text);

private:
    friend class ChartReader;
    int noteStarOf(double fraction) const;
    ChartStorage storage_;
};

}  // namespace tunefall
