#pragma once
// A song's chart for one difficulty, read into memory once before play: the
// header and the body (segments of rows of tile entries). Play only reads
// these records and the notes' flags, so no frame ever parses text.
//
// Every segment kept holds at least one row, every row at least one entry and
// every entry at least one note, because play reads the first of each; parts
// that break this are left out (logged). A chart that cannot be found or
// parsed loads without segments: the sequencer then hands out nothing.
#include <memory>
#include <nlohmann/json.hpp>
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
    std::vector<std::shared_ptr<LevelNote>> notes;
    std::vector<std::shared_ptr<LevelNote>> extra_notes;
};

// The unit the sequencer hands out: all its entries become tiles in one frame.
using ChartRow = std::vector<ChartTileEntry>;

struct ChartSegment {
    int start_time = 0;
    int end_time = 0;
    float speed = 0;
    int offset_time = 0;
    nlohmann::json segment_name;
    std::vector<ChartRow> notes;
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

    // Every short key of the packaged format replaced by its long key, as
    // plain text replacement in a fixed order (values are changed too).
    static std::string ExpandShortKeys(std::string text);

    // The start time of the chart's last tile; 0 without tiles.
    float lastTileTime() const;

    // Fills this chart from a chart text (long keys). The text may come from a
    // download: it is parsed with a nesting limit, never copied whole, and
    // numbers beyond their field's range are clamped (logged).
    void Parse(std::string_view text);

private:
    int noteStarOf(double fraction) const;
};

}  // namespace tunefall
