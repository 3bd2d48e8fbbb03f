/*
 * Plays the tutorial song frame by frame and compares the running game with values worked out from
 * its chart. The PlaySong fixture loads the song and waits until play has begun; a test then
 * either lets AutoPlayer act before frames, sends touches itself or does nothing. The callback
 * given to playUntilEnd samples health or tile positions while the song runs, because the state
 * left at the end would not show what happened on the way. The countdown test builds its own
 * PlayFixture, since the shared fixture is already past that point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/GameConstants.h"
#include "rhythm/BoxBase.h"
#include "rhythm/LevelController.h"
#include "rhythm/SongLevelFile.h"
#include "support/AutoPlayer.h"
#include "support/PlayFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// The score a flawless player makes on a chart, worked out from the chart
// alone: every player tile is PERFECT, so the combo at a tile's close is the
// number of player tiles touched by then; a short tile closes at its touch, a
// long one when its end reaches the line, held over its whole height.
int flawlessScore(const SongLevelFile& chart, float boxSpeed, int difficulty) {
    // Times are in chart seconds. For a short tile touchedAt and closedAt are equal; for a long
    // one they differ by the entry's length, so tiles touched during the hold raise the combo it
    // closes with.
    struct Tile {
        float touchedAt;
        float closedAt;
        int lengthUnits;
    };
    std::vector<Tile> tiles;
    for (const ChartSegment& segment : chart.segments) {
        for (const ChartRow& row : segment.notes) {
            for (const ChartTileEntry& entry : row) {
                if (!entry.mustHitSection) continue;
                // The chart gives a duration, which times boxSpeed becomes a height. The floor
                // keeps very short or zero-length entries at one default box.
                const float size = std::max(entry.length * boxSpeed, GameConstants::DEFAULT_BOX_SIZE);
                const bool isLong = size >= GameController::DEFAULT_BOX_SIZE_OF_NOTE_SINGLE;
                // The small subtraction absorbs float error before rounding up: a height of 3.0004
                // boxes counts as 3 units, while 2.5 boxes still counts as 3. Without it a tile of
                // exactly three boxes could score as four.
                const int units = isLong ? static_cast<int>(std::ceil(size / GameConstants::DEFAULT_BOX_SIZE - 1e-3f)) : 1;
                tiles.push_back({entry.start_time, isLong ? entry.start_time + entry.length : entry.start_time, units});
            }
        }
    }
    int score = 0;
    for (const Tile& tile : tiles) {
        // The count includes the tile itself and tiles touched at the same moment, whatever their
        // order in the vector. With difficulty 1, short tiles at 1, 2 and 3 s score 5, 6 and 7,
        // together 18. A three-unit tile held from 1 to 3 s over a short one at 2 s closes with
        // combo 2 and scores 3 + 2 + 2 + 1 = 8.
        const int combo = static_cast<int>(std::count_if(tiles.begin(), tiles.end(),
                                                         [&](const Tile& other) { return other.touchedAt <= tile.closedAt; }));
        score += tile.lengthUnits + combo + 2 + difficulty;
    }
    return score;
}

// Counts the entries flawlessScore scores, those with mustHitSection set. Opponent tiles are left
// out, so the result serves as the expected combo of a perfect run and the expected misses of an
// idle one.
int playerTileCount(const SongLevelFile& chart) {
    int count = 0;
    for (const ChartSegment& segment : chart.segments) {
        for (const ChartRow& row : segment.notes) {
            count += static_cast<int>(std::count_if(row.begin(), row.end(), [](const ChartTileEntry& e) { return e.mustHitSection; }));
        }
    }
    return count;
}

// Walks the short and long pools and skips empty references and inactive objects. The component is
// dereferenced unchecked, so pooled objects must carry a BoxBase. The walk is directly over
// usedObjects, so a visitor must not take tiles from the pools or return them.
template <class Visit>
void forEachLiveTile(GameController& game, Visit&& visit) {
    for (SceneObjectPool* pool : {&game.boxSquarePool, &game.boxSquareLongPool}) {
        for (const Ref<SceneObject>& object : pool->usedObjects) {
            if (object && object->activeInHierarchy()) visit(*object->getComponent<BoxBase>());
        }
    }
}

class PlaySong : public ::testing::Test {
protected:
    // The assertions are fatal, so a failed load ends the test here and its body never reads a
    // controller that was not set up.
    void SetUp() override {
        ASSERT_TRUE(play.load("tutorial", DifficultMode::normal));
        ASSERT_TRUE(play.waitUntilPlaying()) << "the song's audio never loaded";
    }

    PlayFixture play;
};

// Expected score and combo come from the chart, not from the game's own counters, so an error in
// the game's scoring cannot cancel itself out.
TEST_F(PlaySong, FlawlessPlayerRatesEveryTilePerfectAndScoresByTheFormula) {
    GameController& game = play.controller();
    const SongLevelFile& chart = game.musicController->levelData;
    AutoPlayer player(play);
    int lowestHealth = game.healthBar->health;
    int previousHealth = game.healthBar->health;
    bool healthFell = false;
    const bool ended = play.playUntilEnd([&] {
        player.beforeFrame();
        const int health = game.healthBar->health;
        // A drop is looked for between samples because the minimum alone can hide one: health
        // going from 50 to 60 and back to 55 keeps a minimum of 50, yet it fell.
        healthFell = healthFell || health < previousHealth;
        lowestHealth = std::min(lowestHealth, health);
        previousHealth = health;
    });
    ASSERT_TRUE(ended) << "the song never ended";
    player.beforeFrame();

    EXPECT_EQ(static_cast<int>(player.ratings().size()), playerTileCount(chart));
    for (const auto& [tile, rating] : player.ratings()) EXPECT_EQ(rating, BonusState::PERFECT) << "tile " << tile;
    EXPECT_EQ(game.combo, playerTileCount(chart));
    // The last argument is the difficulty term of the formula, 1 for the normal mode the fixture
    // loads.
    EXPECT_EQ(game.score, flawlessScore(chart, game.boxSpeed, 1));
    EXPECT_EQ(game.missCount, 0);
    EXPECT_FLOAT_EQ(game.GetAccuracy(), 100);
    EXPECT_FALSE(healthFell);
    EXPECT_EQ(lowestHealth, GameConstants::MAX_HEALTH / 2);
    EXPECT_TRUE(play.test().logged("Song end. Start bonus time"));
    EXPECT_EQ(LevelController::Instance()->currentScore, game.score);
}

// The minimum and the final value are both checked: health has to reach zero during play and still
// be there at the end. The score stays at zero, so opponent tiles earn the player nothing.
TEST_F(PlaySong, WithoutInputEveryPlayerTileIsMissedAndHealthDrainsToZero) {
    GameController& game = play.controller();
    const SongLevelFile& chart = game.musicController->levelData;
    int lowestHealth = game.healthBar->health;
    const bool ended = play.playUntilEnd([&] { lowestHealth = std::min(lowestHealth, game.healthBar->health); });
    ASSERT_TRUE(ended);
    EXPECT_EQ(lowestHealth, 0);
    EXPECT_EQ(game.healthBar->health, 0);
    EXPECT_EQ(game.missCount, playerTileCount(chart));
    EXPECT_EQ(game.score, 0);
    // The tutorial cannot be lost: play went on to the end at zero health.
    EXPECT_FALSE(play.test().logged("PreGameOver"));
}

TEST_F(PlaySong, EveryTileReachesTheTapLineOnItsMusicTimePlusTheFixedDelays) {
    GameController& game = play.controller();
    const float delays = GameConstants::DELAY_TIME_PLAY_MUSIC + GameConstants::DELAY_TIME_DEFAULT;
    std::map<int, float> lateBy;  // tile number -> music time at the line minus the due time
    const bool ended = play.playUntilEnd([&] {
        const float musicTime = game.musicController->GetCurrentTimePlay();
        forEachLiveTile(game, [&](BoxBase& tile) {
            // Tiles move downwards, so one still above the line is not due yet. The map keeps the
            // first sighting at or below the line; later frames would only add to the lateness.
            if (lateBy.contains(tile.boxID) || tile.transform().position().y > game.tapLineWorldY()) return;
            lateBy[tile.boxID] = musicTime - (tile.listNotes.front().startTime + delays);
        });
    });
    ASSERT_TRUE(ended);
    // Lateness is checked just for tiles found in the map, so this count comes first: a tile that
    // never reached the line would otherwise go unnoticed.
    EXPECT_EQ(static_cast<int>(lateBy.size()), game.musicController->levelData.numNote);
    for (const auto& [tile, late] : lateBy) {
        // Seen at the first frame at or past the line: up to one frame late.
        EXPECT_GE(late, -0.002f) << "tile " << tile;
        EXPECT_LE(late, TestEngine::kFrame + 0.002f) << "tile " << tile;
    }
}

// A hitch: one frame long enough for an opponent tile just above the tap
// line to pass both the tap line and the bottom line.
TEST_F(PlaySong, AnOpponentTileCrossingBothLinesInOneLongFrameIsSungNotMissed) {
    GameController& game = play.controller();
    BoxBase* opponent = nullptr;
    ASSERT_TRUE(play.test().stepUntil([&] {
        forEachLiveTile(game, [&](BoxBase& tile) {
            const float above = tile.transform().position().y - game.tapLineWorldY();
            // Short, untouched opponent tiles less than half a world unit above the line qualify.
            // If several do in one frame, the last one visited is used.
            if (tile.isOpponent && !tile.isTouched && !tile.isLongNote() && above > 0 && above < 0.5f) opponent = &tile;
        });
        return opponent != nullptr;
    }, 60)) << "no opponent tile came near the tap line";

    // Untouched player tiles that the same frame takes past the bottom line
    // are the player's misses; nothing else may count as one.
    const float bottom = game.bottom1Transform->position().y;
    // boxSpeed is in the container's local units; its world scale turns it into the world units
    // that the tile positions are measured in.
    const float unitsPerSecond = game.boxSpeed * game.boxsContainer->transform().lossyScale().y;
    // The extra 0.05 units carry the tile just past the bottom line. For a tile 2 units above it
    // moving at 10 units per second the frame lasts 2.05 / 10 = 0.205 s.
    const float hitch = (opponent->transform().position().y - bottom + 0.05f) / unitsPerSecond;
    ASSERT_GT(hitch, 0.2f);
    int playerMisses = 0;
    forEachLiveTile(game, [&](BoxBase& tile) {
        const float y = tile.transform().position().y;
        // Predicts the frame from positions before the step, so it has to run first. With a travel
        // of 2.05 units, a tile 2.0 above the bottom line counts and one 2.1 above does not.
        if (!tile.isOpponent && !tile.isTouched && y > bottom && y - unitsPerSecond * hitch <= bottom) ++playerMisses;
    });
    const int missesBefore = game.missCount;
    play.test().step(1, hitch);
    EXPECT_TRUE(opponent->isTouched) << "the opponent sang its tile at the tap line";
    EXPECT_TRUE(opponent->enteredBottom);
    EXPECT_EQ(game.missCount, missesBefore + playerMisses) << "the opponent's tile was charged to the player";
}

// The combo is set by hand so that its loss can be seen without playing tiles first. A wrong press
// takes health and combo but is not a miss, so missCount and accuracy stay as they were.
TEST_F(PlaySong, WrongPressOnTheTapLineCostsOneUnitAndBreaksTheCombo) {
    GameController& game = play.controller();
    engine::InputSystem& input = play.test().engine().input();
    game.combo = 5;
    const int before = game.healthBar->health;
    // Down and up are both queued before the step, so even a tap that begins and ends between two
    // frames has to register.
    input.fingerDown(1, play.laneScreenPoint(2));
    input.fingerUp(1, play.laneScreenPoint(2));
    play.test().step(2);
    EXPECT_EQ(game.healthBar->health, before - GameConstants::HEALTH_DECREASE);
    EXPECT_EQ(game.combo, 0);
    EXPECT_EQ(game.missCount, 0);
    EXPECT_FLOAT_EQ(game.GetAccuracy(), 100);

    const engine::Vec2 farAbove = play.screenPoint(game.defaulBoxPos[1]->position().x, game.tapLineWorldY() + 3);
    input.fingerDown(2, farAbove);
    input.fingerUp(2, farAbove);
    play.test().step(2);
    // The expected health is the one left by the first press, so the second tap must cost nothing.
    EXPECT_EQ(game.healthBar->health, before - GameConstants::HEALTH_DECREASE) << "a tap away from the line is no press";
}

}  // namespace

namespace {

// Waits for isStarted instead of waitUntilPlaying, which would return only after the countdown.
// The four seconds spent paused outlast the three-second countdown, so one that kept running would
// show as a change of state.
TEST(PlayStates, PauseDuringTheCountdownHoldsPlayUntilResumed) {
    PlayFixture play;
    ASSERT_TRUE(play.load("tutorial", DifficultMode::normal));
    GameController& game = play.controller();
    ASSERT_TRUE(play.test().stepUntil([&] { return game.isStarted; }, 60)) << "the song's audio never loaded";
    EXPECT_TRUE(game.isPreparing());
    game.PauseGame();
    play.test().stepSeconds(4);
    EXPECT_EQ(game.gameState, GameState::PAUSE) << "the countdown's end leaves a pause alone";
    EXPECT_EQ(game.musicController->GetCurrentTimePlay(), 0);
    game.ResumeGame();
    EXPECT_TRUE(game.isPreparing());
    // 1.9 s ends about 0.09 s after play resumes, which is too soon for the music; it begins only
    // once timeMoving has passed as well.
    play.test().stepSeconds(1.9);  // |3 - timeMoving| = 1.8125 s with the default layout
    EXPECT_TRUE(game.isPlaying());
    EXPECT_EQ(game.musicController->GetCurrentTimePlay(), 0) << "the tiles lead the music by timeMoving";
    play.test().stepSeconds(game.timeMoving + 0.1);
    EXPECT_GT(game.musicController->GetCurrentTimePlay(), 0);
}

}  // namespace
