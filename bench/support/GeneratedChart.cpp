/*
 * Builds a chart's JSON text by plain string concatenation. The rows of tile entries are written
 * first, because the header carries their total count, and then the header is wrapped around them.
 * One of two key tables supplies most of the names, so the same shape gives the same chart under
 * either spelling.
 */
#include "support/GeneratedChart.h"

#include <cstdio>

namespace tunefall::bench {
namespace {

struct Keys {
    const char* singer;
    const char* startTime;
    const char* minLength;
    const char* maxLength;
    const char* numNote;
    const char* mustHit;
    const char* track;
    const char* noteId;
    const char* subSizeY;
    const char* sizeY;
    const char* extraNotes;
    const char* length;
    const char* notes;
    const char* num;
};

// Both tables fill Keys by position: a field added or moved there must be added or moved in each
// of them.
constexpr Keys kLong{"singer", "start_time", "min_length", "max_length", "num_note", "mustHitSection", "track_1",
                     "note_id", "sub_size_y", "size_y", "extra_notes", "length", "notes", "num"};
constexpr Keys kShort{"a1", "b1", "c1", "d1", "e1", "f1", "g1", "h1", "i1", "k1", "l1", "n1", "o1", "p1"};

// Four decimals, so a row at 0.5 + 1/30 s is written as 0.5333.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

}  // namespace

std::string generatedChart(const ChartShape& shape) {
    const Keys& k = shape.shortKeys ? kShort : kLong;
    const auto key = [](const char* name) { return std::string("\"") + name + "\":"; };
    std::string rows;
    int entry = 0;
    // rowSeconds must be above zero, or t never passes the last row and the loop does not end.
    for (double t = shape.firstRowSeconds; t <= shape.lastRowSeconds; t += shape.rowSeconds) {
        if (!rows.empty()) rows += ",";
        rows += "[";
        // entry runs on across rows, so lanes and turns do too: with three entries a row, the
        // first row takes lanes 0, 1, 2 and the second 3, 0, 1.
        for (int i = 0; i < shape.entriesPerRow; ++i, ++entry) {
            // With longEvery at 8, entries 7, 15 and 23 are long; each falls in lane 3 with
            // mustHit false, as 8 is a multiple of both cycles.
            const bool isLong = shape.longEvery > 0 && entry % shape.longEvery == shape.longEvery - 1;
            const double length = isLong ? shape.longSeconds : 0;
            const int lane = entry % 4;
            if (i > 0) rows += ",";
            rows += "{" + key(k.num) + std::to_string(entry + 1) + "," + key(k.noteId) + std::to_string(lane) + "," +
                    key(k.mustHit) + (entry % 2 == 0 ? "true" : "false") + "," + key(k.length) + number(length) +
                    "," + key(k.sizeY) + "1.6," + key(k.startTime) + number(t) + ",\"speed\":1.0," + key(k.notes) +
                    "[{" + key(k.noteId) + std::to_string(lane) + "," + key(k.startTime) + number(t) +
                    ",\"vol\":1.0," + key(k.length) + number(length) + "," + key(k.subSizeY) + "0.0}]," +
                    key(k.extraNotes) + "[]}";
        }
        rows += "]";
    }
    // The track's end_time is in milliseconds, one second past the last row: 60 s gives 61000. The
    // rows' own start times are in seconds.
    return "{\"songName\":\"Bench\"," + key(k.singer) + "\"Bench\",\"bpm\":" + std::to_string(shape.bpm) + "," +
           key(k.minLength) + "0," + key(k.maxLength) + "2," + key(k.numNote) + std::to_string(entry) +
           ",\"speed_offset\":0," + key(k.track) + "[{" + key(k.startTime) + "0,\"end_time\":" +
           std::to_string(int(shape.lastRowSeconds * 1000) + 1000) +
           ",\"speed\":1.0,\"offset_time\":0,\"segment_name\":\"bench\"," + key(k.notes) + "[" + rows + "]}]}";
}

}  // namespace tunefall::bench
