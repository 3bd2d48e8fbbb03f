// The chart reader on any text, as a download could deliver it: short keys
// expanded as they are met, nesting limited, numbers clamped. Whatever the text,
// the chart keeps the shape play relies on (no empty segment, row or entry),
// and the sequencer hands every row out exactly once.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/object/SceneObject.h"
#include "rhythm/MusicController.h"
#include "rhythm/SongLevelFile.h"
#include "support/FuzzEngine.h"

using namespace tunefall;

namespace {

std::size_t rowsOf(const SongLevelFile& chart) {
    std::size_t rows = 0;
    for (const ChartSegment& segment : chart.segments) {
        if (segment.notes.empty()) __builtin_trap();
        for (const ChartRow& row : segment.notes) {
            if (row.empty()) __builtin_trap();
            for (const ChartTileEntry& entry : row) {
                if (entry.notes.empty()) __builtin_trap();
            }
            ++rows;
        }
    }
    return rows;
}

MusicController& sequencer() {
    static MusicController* made = [] {
        fuzz::fuzzEngine();
        engine::SceneObject* object = engine::SceneObject::create("Sequencer");
        object->dontDestroyOnLoad();
        return object->addComponent<MusicController>();
    }();
    return *made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MusicController& music = sequencer();
    music.levelData = SongLevelFile();
    music.levelData.id = "fuzz";
    music.levelData.Parse(fuzz::asText(data, size));
    const std::size_t rows = rowsOf(music.levelData);
    music.resetData();
    std::size_t handedOut = 0;
    while (music.getNextNotes(false, std::numeric_limits<float>::max())) ++handedOut;
    if (handedOut != rows) __builtin_trap();
    return 0;
}
