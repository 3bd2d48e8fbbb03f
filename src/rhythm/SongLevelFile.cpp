#include "rhythm/SongLevelFile.h"

#include <utility>

#include "core/ImageDownloader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "rhythm/ChartReader.h"
#include "rhythm/ShortKeys.h"

namespace tunefall {
namespace {

std::string chartText(std::string_view fileName) {
    const std::string stored = std::string(fileName) + ".json";
    if (ImageDownloader::isFileExist(stored)) return ImageDownloader::loadText(stored);
    auto packaged = engine::Resources::load<engine::TextAsset>("Level/" + std::string(fileName));
    return packaged ? packaged->text : std::string();
}

}  // namespace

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
            engine::Log::error("Chart of " + id + " is nested deeper than " + std::to_string(kMaxChartDepth) +
                               " levels; it has no tiles");
            break;
        case ChartReader::Outcome::notAnObject:
        case ChartReader::Outcome::malformed:
            engine::Log::error("Chart of " + id + " is not a JSON object; it has no tiles");
            break;
    }
    if (result.droppedEntries > 0) {
        engine::Log::warning("Chart of " + id + ": " + std::to_string(result.droppedEntries) +
                             " tile entries without notes left out");
    }
}

}  // namespace tunefall
