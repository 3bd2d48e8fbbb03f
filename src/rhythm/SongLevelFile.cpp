#include "rhythm/SongLevelFile.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/GameConstants.h"
#include "core/ImageDownloader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace tunefall {
namespace {

using Json = nlohmann::json;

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
// of its type: a damaged chart still loads what it can.
const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

int intOf(const Json& object, std::string_view key, int fallback = 0) {
    const Json* value = member(object, key);
    if (!value || !value->is_number()) return fallback;
    if (value->is_number_integer()) return value->get<int>();
    const double number = value->get<double>();
    return std::isfinite(number) ? static_cast<int>(number) : fallback;
}

float floatOf(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value && value->is_number() ? value->get<float>() : 0.0f;
}

bool boolOf(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value && value->is_boolean() && value->get<bool>();
}

std::string textOf(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

const Json& arrayOf(const Json& object, std::string_view key) {
    static const Json kEmpty = Json::array();
    const Json* value = member(object, key);
    return value && value->is_array() ? *value : kEmpty;
}

std::shared_ptr<LevelNote> readNote(const Json& note, bool withOffset) {
    return std::make_shared<LevelNote>(intOf(note, "note_id"), floatOf(note, "vol"), floatOf(note, "start_time"),
                                       floatOf(note, "length"), withOffset ? intOf(note, "offset_time") : 0,
                                       floatOf(note, "sub_size_y"));
}

ChartTileEntry readTileEntry(const Json& entry, float segmentSpeed) {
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

// Play reads the first note of every entry and the first entry of every row:
// an entry without notes, and then a row without entries, are left out.
ChartSegment readSegment(const Json& element, int& dropped) {
    ChartSegment segment;
    segment.start_time = intOf(element, "start_time");
    segment.end_time = intOf(element, "end_time");
    segment.speed = floatOf(element, "speed");
    segment.offset_time = intOf(element, "offset_time");
    if (const Json* name = member(element, "segment_name")) segment.segment_name = *name;
    for (const Json& row : arrayOf(element, "notes")) {
        ChartRow entries;
        for (const Json& entry : row.is_array() ? row : Json::array()) {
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
    const Json chart = Json::parse(text, nullptr, false);
    if (chart.is_discarded() || !chart.is_object()) {
        engine::Log::error("Chart of " + id + " is not a JSON object; it has no tiles");
    }
    const Json& header = chart.is_object() ? chart : Json::object();
    minLength = intOf(header, "min_length");
    maxLength = intOf(header, "max_length");
    numNote = intOf(header, "num_note");
    bpm = intOf(header, "bpm");
    songName = textOf(header, "songName");
    singer = textOf(header, "singer");
    speedOffset = floatOf(header, "speed_offset");
    scoreStar1 = intOf(header, "score_star_1", GameConstants::DEFAULT_SCORE_STAR_1);
    scoreStar2 = intOf(header, "score_star_2", GameConstants::DEFAULT_SCORE_STAR_2);
    scoreStar3 = intOf(header, "score_star_3", GameConstants::DEFAULT_SCORE_STAR_3);
    noteStar1 = static_cast<int>(std::floor(GameConstants::NOTE_FRACTION_1 * static_cast<float>(numNote)));
    noteStar2 = static_cast<int>(std::floor(GameConstants::NOTE_FRACTION_2 * static_cast<float>(numNote)));
    noteStar3 = static_cast<int>(std::floor(GameConstants::NOTE_FRACTION_3 * static_cast<float>(numNote)));
    int dropped = 0;
    for (const Json& element : arrayOf(header, "track_1")) {
        ChartSegment segment = readSegment(element, dropped);
        if (!segment.notes.empty()) segments.push_back(std::move(segment));
    }
    if (dropped > 0) {
        engine::Log::warning("Chart of " + id + ": " + std::to_string(dropped) + " tile entries without notes left out");
    }
}

}  // namespace tunefall
