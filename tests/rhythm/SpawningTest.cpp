/*
 * Spawns single tiles on a bare controller and checks their height, lane, kind and links, and that
 * a finished tile is used again. Heights follow from the controller's clock values and the note
 * delay setting at the moment of the spawn, so tests set these before calling spawn.
 */
#include <gtest/gtest.h>

#include "catalogue/home/SettingController.h"
#include "core/GameConstants.h"
#include "rhythm/BoxBase.h"
#include "support/BareController.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

float localY(const BoxBase& tile) { return tile.transform().localPosition().y; }

TEST(Spawning, TileIsPlacedToReachTheLineOnItsTimePlusTheFixedDelays) {
    BareController bare;
    GameController& game = bare.controller();
    game.movingElapsed = 2;
    game.generateUntilTime = 3;
    BoxBase& tile = bare.spawn(BareController::entry(2.5f, 1, true));
    const float delays = GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT;
    // The time part is 2.5 + 2 - 3 = 1.5 seconds plus the delays; multiplied by the speed it gives
    // the distance above 6.6.
    EXPECT_NEAR(localY(tile), 6.6f + game.boxSpeed * (2.5f + 2 - 3 + delays), 1e-4f);
    EXPECT_FLOAT_EQ(tile.transform().localPosition().x, game.defaulBoxPos[1]->localPosition().x);
    EXPECT_EQ(tile.boxID, 1);

    SettingController::setTimeNoteDelay(100);
    BoxBase& later = bare.spawn(BareController::entry(2.5f, 1, true));
    // The setting is not tied to this controller, so it is put back to 0 for later tests.
    SettingController::setTimeNoteDelay(0);
    EXPECT_NEAR(localY(later) - localY(tile), game.boxSpeed * 0.1f, 1e-4f) << "a note delay of +100 ms is 0.1 s later";
}

TEST(Spawning, EntriesOfOneRowShareTheFirstOnesHeight) {
    BareController bare;
    bare.spawn(BareController::entry(0, 0, true));  // the song's first tile takes its own height
    BoxBase& first = bare.spawn(BareController::entry(1, 0, true), 0);
    // Its own time of 1.75 would place it 0.75 s of travel higher; index 1 in the row makes it
    // take the first tile's height.
    BoxBase& second = bare.spawn(BareController::entry(1.75f, 3, true), 1);
    EXPECT_FLOAT_EQ(localY(second), localY(first));
    EXPECT_EQ(second.previousBox.get(), &first);
    EXPECT_EQ(first.nextBox.get(), &second);
}

TEST(Spawning, LanesRepeatEveryFourNoteIdsAndSizeDecidesTheTileKind) {
    BareController bare;
    GameController& game = bare.controller();
    struct Case {
        int noteId;
        float length;
        int lane;
        bool isLong;
    };
    // The lane is the note id modulo 4, so 5 gives 1 and 7 gives 3, while animIndex keeps the full
    // id. Only length 0.35 makes a long tile, hence one used object in the long pool.
    for (const Case& c : {Case{0, 0, 0, false}, Case{3, 0.1f, 3, false}, Case{5, 0.35f, 1, true}, Case{7, 0.2f, 3, false}}) {
        ChartTileEntry entry = BareController::entry(1, c.noteId, false, c.length);
        BoxBase& tile = bare.spawn(entry);
        EXPECT_EQ(tile.lane, c.lane) << "note " << c.noteId;
        EXPECT_EQ(tile.animIndex, c.noteId);
        EXPECT_EQ(tile.isLongNote(), c.isLong) << "length " << c.length;
        EXPECT_GE(tile.sizeY, GameConstants::DEFAULT_BOX_SIZE);
        EXPECT_EQ(tile.sceneObject().parent(), game.boxsContainer.get());
    }
    EXPECT_EQ(game.boxSquareLongPool.usedObjects.size(), 1u);
}

TEST(Spawning, RecycledTileIsReusedFromItsPool) {
    BareController bare;
    GameController& game = bare.controller();
    BoxBase& tile = bare.spawn(BareController::entry(1, 0, true));
    // Puts the tile back in its pool and counts it as passed; the next spawn takes the same object
    // under a new id.
    tile.endMoving();
    BoxBase& again = bare.spawn(BareController::entry(2, 1, true));
    EXPECT_EQ(&again, &tile);
    EXPECT_TRUE(again.sceneObject().activeSelf());
    EXPECT_EQ(again.boxID, 2);
    EXPECT_EQ(game.passedBoxCount, 1);
}

}  // namespace
