#include "rhythm/SongLevelFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/GameConstants.h"
#include "core/ImageDownloader.h"
#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/resources/TextAsset.h"

namespace tunefall {
namespace {

using Json = nlohmann::json;
using engine::Result;

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kShortKeys{{
    {"a1", "singer"},
    {"b1", "start_time"},
    {"c1", "min_length"},
    {"d1", "max_length"},
    {"e1", "num_note"},
    {"f1", "mustHitSection"},
    {"g1", "track_1"},
    {"h1", "note_id"},
    {"i1", "sub_size_y"},
    {"k1", "size_y"},
    {"l1", "extra_notes"},
    {"n1", "length"},
    {"o1", "notes"},
    {"p1", "num"},
}};

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

// A key that is absent, or holds a value of another kind, reads as the zero
// of its type: a damaged chart still loads what it can. Numbers beyond their
// field's range are clamped to it, with a warning naming the chart and key.
class ChartReader {
public:
    explicit ChartReader(const std::string& chartId) : chartId_(chartId) {}

    static const Json* member(const Json& object, std::string_view key) {
        if (!object.is_object()) return nullptr;
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    int intOf(const Json& object, std::string_view key, int fallback = 0) const {
        const Json* value = member(object, key);
        if (!value || !value->is_number()) return fallback;
        if (value->is_number_integer() && !value->is_number_unsigned()) {
            const auto number = value->get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                return static_cast<int>(number);
            }
        }
        return engine::clampedInt(value->get<double>(), keyName(key));
    }

    float floatOf(const Json& object, std::string_view key) const {
        const Json* value = member(object, key);
        if (!value || !value->is_number()) return 0.0f;
        return engine::clampedFloat(value->get<double>(), keyName(key));
    }

    static bool boolOf(const Json& object, std::string_view key) {
        const Json* value = member(object, key);
        return value && value->is_boolean() && value->get<bool>();
    }

    static std::string textOf(const Json& object, std::string_view key) {
        const Json* value = member(object, key);
        return value && value->is_string() ? value->get<std::string>() : std::string();
    }

    static const Json& arrayOf(const Json& object, std::string_view key) {
        static const Json kEmpty = Json::array();
        const Json* value = member(object, key);
        return value && value->is_array() ? *value : kEmpty;
    }

    std::shared_ptr<LevelNote> readNote(const Json& note, bool withOffset) const {
        return std::make_shared<LevelNote>(intOf(note, "note_id"), floatOf(note, "vol"), floatOf(note, "start_time"),
                                           floatOf(note, "length"), withOffset ? intOf(note, "offset_time") : 0,
                                           floatOf(note, "sub_size_y"));
    }

    ChartTileEntry readTileEntry(const Json& entry, float segmentSpeed) const {
        ChartTileEntry tile;
        for (const Json& note : arrayOf(entry, "notes")) tile.notes.push_back(readNote(note, false));
        for (const Json& note : arrayOf(entry, "extra_notes")) tile.extra_notes.push_back(readNote(note, true));
        tile.num = intOf(entry, "num");
        tile.note_id = intOf(entry, "note_id");
        tile.mustHitSection = boolOf(entry, "mustHitSection");
        tile.length = floatOf(entry, "length");
        tile.size_y = floatOf(entry, "size_y");
        tile.start_time = floatOf(entry, "start_time");
        tile.speed = segmentSpeed;
        return tile;
    }

    // Play reads the first note of every entry and the first entry of every
    // row: an entry without notes, and then a row without entries, are left
    // out. The segment's name is moved out of the document, never copied.
    ChartSegment readSegment(Json& element, int& dropped) const {
        ChartSegment segment;
        segment.start_time = intOf(element, "start_time");
        segment.end_time = intOf(element, "end_time");
        segment.speed = floatOf(element, "speed");
        segment.offset_time = intOf(element, "offset_time");
        if (element.is_object()) {
            if (auto name = element.find("segment_name"); name != element.end()) segment.segment_name = std::move(*name);
        }
        for (const Json& row : arrayOf(element, "notes")) {
            if (!row.is_array()) continue;
            ChartRow entries;
            for (const Json& entry : row) {
                ChartTileEntry tile = readTileEntry(entry, segment.speed);
                if (tile.notes.empty()) {
                    ++dropped;
                    continue;
                }
                entries.push_back(std::move(tile));
            }
            if (!entries.empty()) segment.notes.push_back(std::move(entries));
        }
        return segment;
    }

private:
    std::string keyName(std::string_view key) const { return "Chart " + chartId_ + ": " + std::string(key); }

    const std::string& chartId_;
};

std::string chartText(std::string_view fileName) {
    const std::string stored = std::string(fileName) + ".json";
    if (ImageDownloader::isFileExist(stored)) return ImageDownloader::loadText(stored);
    auto packaged = engine::Resources::load<engine::TextAsset>("Level/" + std::string(fileName));
    return packaged ? packaged->text : std::string();
}

}  // namespace

SongLevelFile::SongLevelFile(std::string id, std::string_view fileName) : id(std::move(id)) {
    engine::Log::info("Load file name " + std::string(fileName));
    Parse(ExpandShortKeys(chartText(fileName)));
}

std::string SongLevelFile::ExpandShortKeys(std::string text) {
    for (const auto& [shortKey, longKey] : kShortKeys) replaceAll(text, shortKey, longKey);
    return text;
}

void SongLevelFile::Parse(std::string_view text) {
    segments.clear();
    Result<Json> parsed = engine::parseJson(text, "Chart of " + id);
    if (!parsed) {
        engine::Log::error(parsed.error() + "; it has no tiles");
        parsed = Json::object();
    }
    Json& chart = parsed.value();
    if (!chart.is_object()) engine::Log::error("Chart of " + id + " is not a JSON object; it has no tiles");
    const ChartReader read(id);
    minLength = read.intOf(chart, "min_length");
    maxLength = read.intOf(chart, "max_length");
    numNote = read.intOf(chart, "num_note");
    bpm = read.intOf(chart, "bpm");
    songName = read.textOf(chart, "songName");
    singer = read.textOf(chart, "singer");
    speedOffset = read.floatOf(chart, "speed_offset");
    scoreStar1 = read.intOf(chart, "score_star_1", GameConstants::DEFAULT_SCORE_STAR_1);
    scoreStar2 = read.intOf(chart, "score_star_2", GameConstants::DEFAULT_SCORE_STAR_2);
    scoreStar3 = read.intOf(chart, "score_star_3", GameConstants::DEFAULT_SCORE_STAR_3);
    noteStar1 = noteStarOf(GameConstants::NOTE_FRACTION_1);
    noteStar2 = noteStarOf(GameConstants::NOTE_FRACTION_2);
    noteStar3 = noteStarOf(GameConstants::NOTE_FRACTION_3);
    int dropped = 0;
    if (Json* track = chart.is_object() && chart.contains("track_1") ? &chart["track_1"] : nullptr;
        track && track->is_array()) {
        for (Json& element : *track) {
            ChartSegment segment = read.readSegment(element, dropped);
            if (!segment.notes.empty()) segments.push_back(std::move(segment));
        }
    }
    if (dropped > 0) {
        engine::Log::warning("Chart of " + id + ": " + std::to_string(dropped) + " tile entries without notes left out");
    }
}

float SongLevelFile::lastTileTime() const {
    float last = 0;
    for (const ChartSegment& segment : segments) {
        for (const ChartRow& row : segment.notes) {
            for (const ChartTileEntry& entry : row) last = std::max(last, entry.start_time);
        }
    }
    return last;
}

int SongLevelFile::noteStarOf(double fraction) const {
    return engine::clampedInt(std::floor(fraction * numNote), "Chart " + id + ": note star");
}

}  // namespace tunefall
