/*
 * Loads a chart's text, has ChartReader fill the chart from it and derives the note star
 * thresholds. A refused chart is logged and otherwise handled like an empty one, so loading never
 * stops the caller.
 */
#include "rhythm/SongLevelFile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameConstants.h"
#include "core/ImageDownloader.h"
#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/util/JsonNesting.h"
#include "rhythm/ChartReader.h"
#include "rhythm/ShortKeys.h"

namespace tunefall {
namespace {

std::string chartText(std::string_view fileName) {
    const std::string stored = std::string(fileName) + ".json";
    // A stored copy is final: if it turns out to be unreadable, the packaged text is not tried
    // instead.
    if (ImageDownloader::isFileExist(stored)) return ImageDownloader::loadText(stored);
    auto packaged = engine::Resources::load<engine::TextAsset>("Level/" + std::string(fileName));
    return packaged ? packaged->text : std::string();
}

// The reader stops at the first bracket beyond the limit; the scan names it
// in the words every JSON reader of the game uses.
std::string nestingError(std::string_view text) {
    // The reader reports only that the limit was passed, so the text is scanned again for the
    // message. The fixed wording serves when this scan finds nothing wrong.
    const engine::Status nesting = engine::checkJsonNesting(text);
    return nesting ? "JSON nests deeper than " + std::to_string(engine::kMaxJsonNesting) + " levels" : nesting.error();
}

}  // namespace

// In the body, id means the moved-from parameter; Parse sees the member, which is set by then and
// names the chart in the log.
SongLevelFile::SongLevelFile(std::string id, std::string_view fileName) : id(std::move(id)) {
    engine::Log::info("Load file name " + std::string(fileName));
    Parse(chartText(fileName));
}

std::string SongLevelFile::ExpandShortKeys(std::string text) { return expandShortKeys(std::move(text)); }

void SongLevelFile::Parse(std::string_view text) {
    const ChartReader::Result result = ChartReader::read(text, *this);
    switch (result.outcome) {
        case ChartReader::Outcome::read: break;
        case ChartReader::Outcome::tooDeep:
            engine::Log::error("Chart of " + id + ": " + nestingError(text) + "; it has no tiles");
            break;
        case ChartReader::Outcome::malformed:
            engine::Log::error("Chart of " + id + ": not valid JSON: " + result.parseError + "; it has no tiles");
            break;
        case ChartReader::Outcome::notAnObject:
            engine::Log::error("Chart of " + id + " is not a JSON object; it has no tiles");
            break;
    }
    if (result.droppedEntries > 0) {
        engine::Log::warning("Chart of " + id + ": " + std::to_string(result.droppedEntries) +
                             " tile entries without notes left out");
    }
    // These come after the read because they are fractions of numNote, and they are computed even
    // when the chart was refused.
    noteStar1 = noteStarOf(GameConstants::NOTE_FRACTION_1);
    noteStar2 = noteStarOf(GameConstants::NOTE_FRACTION_2);
    noteStar3 = noteStarOf(GameConstants::NOTE_FRACTION_3);
}

// Looks at every entry instead of the last one, so the result does not depend on the chart being
// sorted by time. Negative times count as 0.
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
    // Rounds down: a fraction of 0.5 with 101 notes gives 50.5 and so 50.
    return engine::clampedInt(std::floor(fraction * numNote), "Chart " + id + ": note star");
}

}  // namespace tunefall
