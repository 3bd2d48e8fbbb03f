#pragma once
// Reads a chart text into a SongLevelFile in one pass: nlohmann's SAX
// interface hands over each key and value as it is scanned, and the reader
// writes it straight into the chart's records, expanding short keys as it
// meets them. No document tree is built and no note costs an allocation of
// its own: notes, entries and rows are appended to the chart's arrays and
// the views into them are set once the text has been read.
//
// The records come out as if the whole text had had its short keys expanded
// and had then been parsed as a document: a key given twice counts by its
// last value, a value of another kind reads as the zero of its type, and
// nothing of a text that fails to parse is kept. Short keys are expanded in
// keys and text values, not in numbers or escape sequences, so a number
// written with an exponent ("1e1") reads as that number. A text nesting
// deeper than the engine's JSON limit (engine/util/JsonNesting.h) is refused,
// and numbers beyond their field's range are clamped (logged).
#include <string>
#include <string_view>

namespace tunefall {

class SongLevelFile;

class ChartReader {
public:
    enum class Outcome { read, notAnObject, malformed, tooDeep };

    struct Result {
        Outcome outcome = Outcome::read;
        int droppedEntries = 0;  // tile entries without notes, left out
        std::string parseError;  // the parser's words, when malformed
    };

    // Replaces the header and body of chart (its id and note stars stay). On
    // any outcome but read, the chart holds an empty header (star defaults)
    // and no body.
    static Result read(std::string_view text, SongLevelFile& chart);
};

}  // namespace tunefall
