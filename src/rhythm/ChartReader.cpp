/*
 * Reads a song chart from JSON text in one streaming pass, without building a tree of the whole
 * document. The parser's events go to Handler, whose stack of frames tells which object or array
 * is open: a scalar is assigned by the frame on top, and closing an entry, row or segment commits
 * it. Notes, entries and rows of the whole chart lie in flat arrays with their counts kept aside,
 * and finish() turns the counts into views once the arrays have stopped growing.
 * ChartReader::read() fills a fresh chart and replaces the caller's at the end.
 */
#include "rhythm/ChartReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/GameConstants.h"
#include "engine/math/ClampedNumber.h"
#include "engine/util/JsonNesting.h"
#include "rhythm/ShortKeys.h"
#include "rhythm/SongLevelFile.h"

namespace tunefall {
namespace {

using Json = nlohmann::json;

// The keys of the format, by their long names; what one means depends on
// the object it is in.
enum class Key : std::uint8_t {
    // A key the format does not know: the assign functions ignore its scalar, and enter() has its
    // object or array skipped.
    other,
    minLength,
    maxLength,
    numNote,
    bpm,
    songName,
    singer,
    speedOffset,
    scoreStar1,
    scoreStar2,
    scoreStar3,
    track,
    startTime,
    endTime,
    speed,
    offsetTime,
    segmentName,
    notes,
    num,
    noteId,
    mustHitSection,
    length,
    sizeY,
    extraNotes,
    vol,
    subSizeY,
};

// Searched in both directions, by keyNamed() and nameOf(). A new key needs an enumerator, a row
// here and a larger array size; more rows than the size do not compile.
constexpr std::array<std::pair<std::string_view, Key>, 25> kKeys{{
    {"min_length", Key::minLength},   {"max_length", Key::maxLength},
    {"num_note", Key::numNote},       {"bpm", Key::bpm},
    {"songName", Key::songName},      {"singer", Key::singer},
    {"speed_offset", Key::speedOffset}, {"score_star_1", Key::scoreStar1},
    {"score_star_2", Key::scoreStar2}, {"score_star_3", Key::scoreStar3},
    {"track_1", Key::track},          {"start_time", Key::startTime},
    {"end_time", Key::endTime},       {"speed", Key::speed},
    {"offset_time", Key::offsetTime}, {"segment_name", Key::segmentName},
    {"notes", Key::notes},            {"num", Key::num},
    {"note_id", Key::noteId},         {"mustHitSection", Key::mustHitSection},
    {"length", Key::length},          {"size_y", Key::sizeY},
    {"extra_notes", Key::extraNotes}, {"vol", Key::vol},
    {"sub_size_y", Key::subSizeY},
}};

Key keyNamed(std::string_view name) {
    for (const auto& [longName, key] : kKeys) {
        if (longName == name) return key;
    }
    return Key::other;
}

// Gives an empty name for Key::other. It serves the clamp warnings only.
std::string_view nameOf(Key key) {
    for (const auto& [longName, named] : kKeys) {
        if (named == key) return longName;
    }
    return {};
}

// Tries the whole text as a short key first, then expands short keys inside it, and otherwise
// matches it as it stands. The text may be moved from and rewritten on the way.
Key keyOf(std::string& text) {
    if (std::string_view longKey = longKeyOf(text); !longKey.empty()) return keyNamed(longKey);
    if (containsShortKey(text)) text = expandShortKeys(std::move(text));
    return keyNamed(text);
}

// Set before parsing, so a chart that leaves out a star score keeps its default; a failed read
// falls back to the same values.
void setHeaderDefaults(SongLevelFile& chart) {
    chart.scoreStar1 = GameConstants::DEFAULT_SCORE_STAR_1;
    chart.scoreStar2 = GameConstants::DEFAULT_SCORE_STAR_2;
    chart.scoreStar3 = GameConstants::DEFAULT_SCORE_STAR_3;
}

// One value as the parser hands it over; compound values arrive as none.
struct Scalar {
    // Tells which one of the fields below holds the value; the others stay at zero.
    enum class Kind { none, boolean, integer, unsignedInteger, floating, text } kind = Kind::none;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double floating = 0;
    // Points at the parser's own string, which is ours only during the event.
    std::string* text = nullptr;
};

// Strict: the number 1 or the text "true" reads as false.
bool boolOf(const Scalar& value) { return value.kind == Scalar::Kind::boolean && value.boolean; }

// Moves the text out of the parser's string, so it can be taken once per value. A value that is
// not text gives an empty string.
std::string textOf(const Scalar& value) {
    return value.kind == Scalar::Kind::text ? expandShortKeys(std::move(*value.text)) : std::string();
}

Json jsonOf(const Scalar& value) {
    switch (value.kind) {
        case Scalar::Kind::boolean: return value.boolean;
        case Scalar::Kind::integer: return value.integer;
        case Scalar::Kind::unsignedInteger: return value.unsignedInteger;
        case Scalar::Kind::floating: return value.floating;
        case Scalar::Kind::text: return textOf(value);
        default: return nullptr;
    }
}

// The objects and arrays of the format; name is a segment name being copied.
enum class Frame { chart, track, segment, rows, row, entry, notes, extraNotes, note, extraNote, name };

// One open object or array. In an object, the key stays here from the key event until its value
// arrives.
struct Level {
    Frame frame;
    Key key = Key::other;  // of the value an object is waiting for
};

// How much of each array a part of the chart started at.
struct Mark {
    std::size_t notes = 0, extraNotes = 0, entries = 0, rows = 0, segments = 0;
};

// The SAX handler (nlohmann's interface, checked at compile time).
class Handler {
public:
    // Keeps references only: the chart and its storage have to outlive the handler.
    Handler(SongLevelFile& chart, ChartStorage& storage) : chart_(chart), storage_(storage) {}

    ChartReader::Outcome outcome() const { return outcome_; }
    const std::string& parseError() const { return parseError_; }
    int droppedEntries() const { return dropped_; }

    // A null arrives as kind none, which resets the field: "bpm": null gives 0.
    bool null() { return scalar({}); }
    bool boolean(bool value) { return scalar({.kind = Scalar::Kind::boolean, .boolean = value}); }
    bool number_integer(std::int64_t value) { return scalar({.kind = Scalar::Kind::integer, .integer = value}); }
    bool number_unsigned(std::uint64_t value) {
        return scalar({.kind = Scalar::Kind::unsignedInteger, .unsignedInteger = value});
    }
    bool number_float(double value, const std::string&) {
        return scalar({.kind = Scalar::Kind::floating, .floating = value});
    }
    bool string(std::string& value) { return scalar({.kind = Scalar::Kind::text, .text = &value}); }
    // Required by the parser's interface; JSON text has no binary values.
    bool binary(Json::binary_t&) { return scalar({}); }
    bool start_object(std::size_t) { return open(true); }
    bool start_array(std::size_t) { return open(false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& text);
    // Returning false stops the parse. A stop asked for by one of the other callbacks does not
    // come through here, so the outcome it set is kept.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        outcome_ = ChartReader::Outcome::malformed;
        parseError_ = error.what();
        return false;
    }

    // Points the views into the filled arrays; call once, after a full read.
    void finish();

private:
    bool scalar(const Scalar& value);
    int intOf(const Scalar& value, Key key, int fallback = 0) const;
    float floatOf(const Scalar& value, Key key) const;
    std::string clampKey(Key key) const;
    bool open(bool isObject);
    bool close();
    bool skip();
    // Where a compound value opens in the frame on top; false to skip it.
    bool enter(Level& top, bool isObject);
    void assignHeader(Key key, const Scalar& value);
    void assignSegment(Key key, const Scalar& value);
    void assignEntry(Key key, const Scalar& value);
    void assignNote(Key key, const Scalar& value, bool extra);
    Json& nameSlot();

    Mark mark() const;
    void truncate(const Mark& to);
    void beginSegment();
    void endSegment();
    void beginEntry();
    void endEntry();
    void endRow();

    SongLevelFile& chart_;
    ChartStorage& storage_;
    ChartReader::Outcome outcome_ = ChartReader::Outcome::read;
    std::string parseError_;
    int dropped_ = 0;
    // The open containers, outermost first; empty until the root object opens.
    std::vector<Level> levels_;
    int skipped_ = 0;  // depth inside a value the format does not read
    ChartSegment segment_;
    Mark segmentMark_;
    ChartTileEntry entry_;
    // Array sizes at the start of the current entry or row; the difference at its end tells how
    // much it added.
    std::size_t entryNotes_ = 0, entryExtraNotes_ = 0, rowEntries_ = 0;
    // Each pointer leads into the container before it. They stay valid because a container gains
    // no element while one of its children is open.
    std::vector<Json*> names_;  // the containers of the segment name being copied
    // Runs parallel to names_: the pending key of each container, unused for arrays.
    std::vector<std::string> nameKeys_;
    // The sizes of the views, in the order of their arrays.
    std::vector<std::uint32_t> noteCounts_, extraNoteCounts_, rowSizes_, segmentRows_;
};

bool Handler::key(std::string& text) {
    if (skipped_ > 0) return true;
    // Inside a segment name the keys are data and are kept as text; elsewhere they are looked up
    // in the format.
    if (levels_.back().frame == Frame::name) {
        nameKeys_.back() = expandShortKeys(std::move(text));
    } else {
        levels_.back().key = keyOf(text);
    }
    return true;
}

bool Handler::scalar(const Scalar& value) {
    if (skipped_ > 0) return true;
    // No frame is open, so the whole document is a single scalar.
    if (levels_.empty()) {
        outcome_ = ChartReader::Outcome::notAnObject;
        return false;
    }
    Level& top = levels_.back();
    switch (top.frame) {
        case Frame::chart: assignHeader(top.key, value); break;
        case Frame::segment: assignSegment(top.key, value); break;
        // A scalar in a row stands where an entry belongs and is counted as a dropped one.
        case Frame::row: ++dropped_; break;
        case Frame::entry: assignEntry(top.key, value); break;
        // A scalar in a note list becomes a default note, so "notes": [5] still gives its entry
        // one note.
        case Frame::notes: storage_.notes.emplace_back(); break;
        case Frame::extraNotes: storage_.extraNotes.emplace_back(); break;
        case Frame::note: assignNote(top.key, value, false); break;
        case Frame::extraNote: assignNote(top.key, value, true); break;
        case Frame::name: nameSlot() = jsonOf(value); break;
        case Frame::track:
        case Frame::rows: break;  // a segment or row that is not one holds nothing
    }
    return true;
}

// Numbers beyond the field's range are clamped to it (engine/math/ClampedNumber.h,
// which names the chart and key in its warning); a value that is not a number
// reads as fallback. Numbers in range take no detour through the key's name.
int Handler::intOf(const Scalar& value, Key key, int fallback) const {
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    switch (value.kind) {
        case Scalar::Kind::integer:
            if (value.integer >= kLowest && value.integer <= kHighest) return static_cast<int>(value.integer);
            return engine::clampedInt(double(value.integer), clampKey(key));
        case Scalar::Kind::unsignedInteger:
            // The comparison is made in unsigned 64 bits, so values beyond the signed range are
            // not mistaken for negative ones.
            if (value.unsignedInteger <= std::uint64_t(kHighest)) return static_cast<int>(value.unsignedInteger);
            return engine::clampedInt(double(value.unsignedInteger), clampKey(key));
        case Scalar::Kind::floating:
            // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2. The bounds are one
            // wider than int because 2147483647.5 still truncates into range. NaN fails both
            // comparisons and goes to the clamp, as casting it would be undefined.
            if (value.floating > double(kLowest) - 1 && value.floating < double(kHighest) + 1) {
                return static_cast<int>(value.floating);
            }
            return engine::clampedInt(value.floating, clampKey(key));
        default: return fallback;
    }
}

// A 64-bit integer lies far inside the range of float, so only floating values need the clamp;
// large integers merely lose precision.
float Handler::floatOf(const Scalar& value, Key key) const {
    switch (value.kind) {
        case Scalar::Kind::integer: return static_cast<float>(double(value.integer));
        case Scalar::Kind::unsignedInteger: return static_cast<float>(double(value.unsignedInteger));
        case Scalar::Kind::floating:
            // NaN fails this test as well and is left to clampedFloat().
            if (std::fabs(value.floating) <= double(std::numeric_limits<float>::max())) {
                return static_cast<float>(value.floating);
            }
            return engine::clampedFloat(value.floating, clampKey(key));
        default: return 0.0f;
    }
}

std::string Handler::clampKey(Key key) const { return "Chart " + chart_.id + ": " + std::string(nameOf(key)); }

bool Handler::open(bool isObject) {
    // Read frames and skipped levels count together: 3 open frames and 2 skipped levels make a
    // depth of 5. Counting frames alone would let a value under an unknown key nest without limit.
    if (levels_.size() + std::size_t(skipped_) >= std::size_t(engine::kMaxJsonNesting)) {
        outcome_ = ChartReader::Outcome::tooDeep;
        return false;
    }
    if (skipped_ > 0) return skip();
    if (levels_.empty()) {
        if (!isObject) {
            outcome_ = ChartReader::Outcome::notAnObject;
            return false;
        }
        levels_.push_back({Frame::chart});
        return true;
    }
    // enter() returning false does not stop the parse; it only turns the value into a skipped one.
    return enter(levels_.back(), isObject) || skip();
}

// Each object or array opened inside a skipped value adds one and close() takes one off, so at
// zero the events belong to the top frame again.
bool Handler::skip() {
    ++skipped_;
    return true;
}

bool Handler::close() {
    if (skipped_ > 0) {
        --skipped_;
        return true;
    }
    const Frame closed = levels_.back().frame;
    // The frame is popped before its content is committed. Tracks, row lists and note lists need
    // no commit, since their content already lies in the arrays.
    levels_.pop_back();
    switch (closed) {
        case Frame::segment: endSegment(); break;
        case Frame::row: endRow(); break;
        case Frame::entry: endEntry(); break;
        case Frame::name:
            names_.pop_back();
            nameKeys_.pop_back();
            break;
        default: break;
    }
    return true;
}

// A compound value where a number or text belongs reads as the zero of its
// type; a list given again replaces the first (the last value of a key counts).
bool Handler::enter(Level& top, bool isObject) {
    // Pushing may reallocate levels_, so top must not be used after it; the conditions below
    // therefore test top.key first.
    const auto push = [this](Frame frame) {
        levels_.push_back({frame});
        return true;
    };
    switch (top.frame) {
        case Frame::chart:
            // With an empty value this zeroes a plain field, and for the track it discards the
            // segments read so far.
            assignHeader(top.key, {});
            return top.key == Key::track && !isObject && push(Frame::track);
        case Frame::track:
            if (!isObject) return false;
            beginSegment();
            return push(Frame::segment);
        case Frame::segment:
            if (top.key == Key::segmentName) {
                // The container has to exist before names_ points at it; nameSlot() then fills it
                // value by value.
                segment_.segment_name = isObject ? Json::object() : Json::array();
                names_.push_back(&segment_.segment_name);
                nameKeys_.emplace_back();
                return push(Frame::name);
            }
            assignSegment(top.key, {});
            return top.key == Key::notes && !isObject && push(Frame::rows);
        case Frame::rows:
            if (isObject) return false;
            // Remembered so that endRow() can tell how many entries this row kept.
            rowEntries_ = storage_.entries.size();
            return push(Frame::row);
        case Frame::row:
            if (!isObject) {
                ++dropped_;
                return false;
            }
            beginEntry();
            return push(Frame::entry);
        case Frame::entry:
            // For either note list this first drops the notes an earlier list of the same entry
            // brought in; an object in place of the list is then skipped.
            assignEntry(top.key, {});
            if (isObject) return false;
            if (top.key == Key::notes) return push(Frame::notes);
            return top.key == Key::extraNotes && push(Frame::extraNotes);
        case Frame::notes:
            // The note is appended before its fields arrive, because assignNote() writes to the
            // last one. An array in place of a note still leaves a default note.
            storage_.notes.emplace_back();
            return isObject && push(Frame::note);
        case Frame::extraNotes:
            storage_.extraNotes.emplace_back();
            return isObject && push(Frame::extraNote);
        case Frame::name: {
            Json& child = nameSlot();
            // Overwrites the slot, so a key repeated inside the name keeps its last value.
            child = isObject ? Json::object() : Json::array();
            names_.push_back(&child);
            nameKeys_.emplace_back();
            return push(Frame::name);
        }
        case Frame::note:
        case Frame::extraNote: return false;
    }
    return false;
}

void Handler::assignHeader(Key key, const Scalar& value) {
    switch (key) {
        case Key::minLength: chart_.minLength = intOf(value, key); break;
        case Key::maxLength: chart_.maxLength = intOf(value, key); break;
        case Key::numNote: chart_.numNote = intOf(value, key); break;
        case Key::bpm: chart_.bpm = intOf(value, key); break;
        case Key::songName: chart_.songName = textOf(value); break;
        case Key::singer: chart_.singer = textOf(value); break;
        case Key::speedOffset: chart_.speedOffset = floatOf(value, key); break;
        // A star score that is not a number falls back to its default, where the other numbers
        // fall back to 0.
        case Key::scoreStar1: chart_.scoreStar1 = intOf(value, key, GameConstants::DEFAULT_SCORE_STAR_1); break;
        case Key::scoreStar2: chart_.scoreStar2 = intOf(value, key, GameConstants::DEFAULT_SCORE_STAR_2); break;
        case Key::scoreStar3: chart_.scoreStar3 = intOf(value, key, GameConstants::DEFAULT_SCORE_STAR_3); break;
        // The empty mark is all zeros, so this clears the arrays, the counts and the segments: a
        // second track replaces the first.
        case Key::track: truncate({}); break;
        default: break;
    }
}

void Handler::assignSegment(Key key, const Scalar& value) {
    switch (key) {
        case Key::startTime: segment_.start_time = intOf(value, key); break;
        case Key::endTime: segment_.end_time = intOf(value, key); break;
        case Key::speed: segment_.speed = floatOf(value, key); break;
        case Key::offsetTime: segment_.offset_time = intOf(value, key); break;
        case Key::segmentName: segment_.segment_name = jsonOf(value); break;
        // Cuts back to where this segment began, leaving earlier segments untouched.
        case Key::notes: truncate(segmentMark_); break;
        default: break;
    }
}

void Handler::assignEntry(Key key, const Scalar& value) {
    switch (key) {
        case Key::num: entry_.num = intOf(value, key); break;
        case Key::noteId: entry_.note_id = intOf(value, key); break;
        case Key::mustHitSection: entry_.mustHitSection = boolOf(value); break;
        case Key::length: entry_.length = floatOf(value, key); break;
        case Key::sizeY: entry_.size_y = floatOf(value, key); break;
        case Key::startTime: entry_.start_time = floatOf(value, key); break;
        // Notes of the open entry lie at the end of the shared array, so resizing to its start
        // removes exactly those.
        case Key::notes: storage_.notes.resize(entryNotes_); break;
        case Key::extraNotes: storage_.extraNotes.resize(entryExtraNotes_); break;
        default: break;
    }
}

void Handler::assignNote(Key key, const Scalar& value, bool extra) {
    // There is always a last note here, as enter() appends one before it opens the frame.
    LevelNote& note = extra ? storage_.extraNotes.back() : storage_.notes.back();
    switch (key) {
        case Key::noteId: note.noteId = intOf(value, key); break;
        case Key::vol: note.vol = floatOf(value, key); break;
        case Key::startTime: note.startTime = floatOf(value, key); break;
        case Key::length: note.length = floatOf(value, key); break;
        case Key::subSizeY: note.subSizeY = floatOf(value, key); break;
        case Key::offsetTime:
            // Only extra notes take an offset time; in a plain note the key is ignored.
            if (extra) note.offsetTime = intOf(value, key);
            break;
        default: break;
    }
}

// Gives the place for the next value of the segment name: in an object the slot of the pending
// key, in an array a new element at the end.
Json& Handler::nameSlot() {
    Json& container = *names_.back();
    if (container.is_object()) return container[nameKeys_.back()];
    container.push_back(nullptr);
    return container.back();
}

Mark Handler::mark() const {
    return {storage_.notes.size(), storage_.extraNotes.size(), storage_.entries.size(), storage_.rows.size(),
            chart_.segments.size()};
}

// The counts are cut together with the arrays they describe. finish() pairs them by index, so a
// count left behind would shift the views after it.
void Handler::truncate(const Mark& to) {
    storage_.notes.resize(to.notes);
    storage_.extraNotes.resize(to.extraNotes);
    storage_.entries.resize(to.entries);
    noteCounts_.resize(to.entries);
    extraNoteCounts_.resize(to.entries);
    storage_.rows.resize(to.rows);
    rowSizes_.resize(to.rows);
    chart_.segments.resize(to.segments);
    segmentRows_.resize(to.segments);
}

void Handler::beginSegment() {
    segment_ = ChartSegment{};
    // Taken before any row is read, so endSegment() can tell its own rows and entries from earlier
    // ones.
    segmentMark_ = mark();
}

void Handler::endSegment() {
    const std::size_t rows = storage_.rows.size() - segmentMark_.rows;
    // Nothing has to be undone for a segment without rows: endEntry() and endRow() have kept
    // nothing of it.
    if (rows == 0) return;
    // The speed is handed down only now, because its key may come after the notes in the file.
    for (std::size_t i = segmentMark_.entries; i < storage_.entries.size(); ++i) storage_.entries[i].speed = segment_.speed;
    chart_.segments.push_back(std::move(segment_));
    segmentRows_.push_back(std::uint32_t(rows));
}

void Handler::beginEntry() {
    entry_ = ChartTileEntry{};
    entryNotes_ = storage_.notes.size();
    entryExtraNotes_ = storage_.extraNotes.size();
}

// Play reads the first note of every entry and the first entry of every row:
// an entry without notes, and then a row without entries, are left out.
void Handler::endEntry() {
    const std::size_t notes = storage_.notes.size() - entryNotes_;
    if (notes == 0) {
        // These extra notes would belong to no entry, and finish() walks the array without gaps,
        // so leaving them would give them to a later entry.
        storage_.extraNotes.resize(entryExtraNotes_);
        ++dropped_;
        return;
    }
    storage_.entries.push_back(entry_);
    noteCounts_.push_back(std::uint32_t(notes));
    extraNoteCounts_.push_back(std::uint32_t(storage_.extraNotes.size() - entryExtraNotes_));
}

void Handler::endRow() {
    const std::size_t entries = storage_.entries.size() - rowEntries_;
    if (entries == 0) return;
    // An empty placeholder; finish() points it at its entries.
    storage_.rows.emplace_back();
    rowSizes_.push_back(std::uint32_t(entries));
}

// Walks each array once and hands out consecutive slices: note counts of 2 and 3 give the first
// entry notes 0 and 1, the second notes 2 to 4. Earlier views would dangle, since a growing vector
// moves its elements.
void Handler::finish() {
    LevelNote* note = storage_.notes.data();
    LevelNote* extraNote = storage_.extraNotes.data();
    for (std::size_t i = 0; i < storage_.entries.size(); ++i) {
        storage_.entries[i].notes = {note, noteCounts_[i]};
        storage_.entries[i].extra_notes = {extraNote, extraNoteCounts_[i]};
        note += noteCounts_[i];
        extraNote += extraNoteCounts_[i];
    }
    ChartTileEntry* entry = storage_.entries.data();
    for (std::size_t i = 0; i < storage_.rows.size(); ++i) {
        storage_.rows[i] = {entry, rowSizes_[i]};
        entry += rowSizes_[i];
    }
    ChartRow* row = storage_.rows.data();
    for (std::size_t i = 0; i < chart_.segments.size(); ++i) {
        chart_.segments[i].notes = {row, segmentRows_[i]};
        row += segmentRows_[i];
    }
}


}  // namespace

// Of the caller's chart only the id is kept. On failure the chart holds that id and the default
// star scores, and the result tells why.
ChartReader::Result ChartReader::read(std::string_view text, SongLevelFile& chart) {
    SongLevelFile parsed;
    parsed.id = chart.id;
    setHeaderDefaults(parsed);
    Handler handler(parsed, parsed.storage_);
    // False after a syntax error and also when a callback asked to stop.
    const bool complete = Json::sax_parse(text.begin(), text.end(), &handler);
    Result result{handler.outcome(), handler.droppedEntries(), handler.parseError()};
    if (complete && result.outcome == Outcome::read) {
        handler.finish();
    } else {
        // A stop for which the handler recorded no reason is reported as malformed.
        if (result.outcome == Outcome::read) result.outcome = Outcome::malformed;
        // Drops whatever was read before the failure, including arrays whose views were never set.
        parsed = SongLevelFile();
        parsed.id = chart.id;
        setHeaderDefaults(parsed);
        result.droppedEntries = 0;
    }
    // The views point into the arrays of parsed, so they rely on the move handing over the
    // vectors' buffers; a copy would leave them pointing at the old ones.
    chart = std::move(parsed);
    return result;
}

}  // namespace tunefall
