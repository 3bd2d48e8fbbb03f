#pragma once
// A play controller built by hand in an otherwise empty scene: lane anchors,
// the tap line at its authored height, top and bottom lines and a health bar,
// with the packaged tile templates. Nothing is stepped unless a test steps.
#include <string>

#include "rhythm/BoxBase.h"
#include "rhythm/GameController.h"
#include "rhythm/SongLevelFile.h"
#include "support/TestEngine.h"

namespace tunefall::test {

class BareController {
public:
    BareController();

    GameController& controller() { return *controller_; }
    TestEngine& test() { return test_; }

    // A tile entry of the chart, as the sequencer hands it out.
    static ChartTileEntry entry(float startTime, int noteId, bool mustHitSection, float length = 0);
    // Spawns `entry` as the only one of its row.
    BoxBase& spawn(const ChartTileEntry& entry, int indexInBatch = 0);
    // Moves a tile so that its world y is `distance` above the tap line.
    void placeAboveLine(BoxBase& tile, float distance);

private:
    TestEngine test_;
    GameController* controller_ = nullptr;
};

}  // namespace tunefall::test
