/*
 * Checks how a touch is matched to a tile, rated and turned into score, combo and health, and what
 * misses cost. Each test spawns tiles through BareController and places them at an exact distance
 * from the tap line, so no song or frame timing is involved. The controller finds the tiles under
 * a finger, the distance gives the rating, and the rating feeds the points and the combo text.
 * Wrong presses and missed notes take the other path, which lowers health.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "rhythm/BoxBase.h"
#include "rhythm/HealthBar.h"
#include "rhythm/TextScoreBonusEffect.h"
#include "rhythm/MapData.h"
#include "support/BareController.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

TEST(Judgement, RatesByDistanceFromTheTapLineWithBoundsIncluded) {
    BareController bare;
    struct Case {
        float distance;
        BonusState rating;
    };
    BoxBase& tile = bare.spawn(BareController::entry(1, 0, true));
    // Sign does not matter, and the limits belong to the better rating: 1 is still PERFECT and 4
    // still COOL, while 4.05 falls to BAD.
    for (const Case& c : {Case{0, BonusState::PERFECT}, Case{1, BonusState::PERFECT}, Case{-1, BonusState::PERFECT},
                          Case{1.5f, BonusState::GOOD}, Case{-2, BonusState::GOOD}, Case{4, BonusState::COOL},
                          Case{-3, BonusState::COOL}, Case{4.05f, BonusState::BAD}}) {
        bare.placeAboveLine(tile, c.distance);
        EXPECT_EQ(bare.controller().GetTouchRating(tile), c.rating) << "distance " << c.distance;
    }
}

TEST(Judgement, ShortTileScoresOnePlusRatingBonusPlusDifficulty) {
    BareController bare;
    GameController& game = bare.controller();
    struct Case {
        float distance;
        int points;  // combo 0 before the touch; normal difficulty adds 1
    };
    // The totals are 5, 4, 3 and 2 points for perfect, good, cool and bad. Even the bad touch at
    // distance 6 scores and refills health.
    for (const Case& c : {Case{0.5f, 1 + (1 + 2) + 1}, Case{1.8f, 1 + 2 + 1}, Case{3.5f, 1 + 1 + 1}, Case{6, 1 + 0 + 1}}) {
        // Combo feeds into the perfect bonus, so it is cleared for each case; the score is cleared
        // so that the points can be compared directly.
        game.combo = 0;
        game.score = 0;
        // A fresh tile is needed each time because a touched one refuses further touches.
        BoxBase& tile = bare.spawn(BareController::entry(1, 2, true));
        bare.placeAboveLine(tile, c.distance);
        const int healthBefore = game.healthBar->health;
        ASSERT_TRUE(tile.touchedBox(-c.distance, 0));
        EXPECT_EQ(game.score, c.points) << "distance " << c.distance;
        EXPECT_EQ(game.healthBar->health, healthBefore + GameConstants::HEALTH_INCREASE) << "every hit refills";
        EXPECT_FALSE(tile.touchedBox(0, 0)) << "a tile is touched once";
        EXPECT_EQ(game.score, c.points) << "and scored once";
    }
}

TEST(Judgement, ComboSuffixShowsFromTheSecondPerfectInARow) {
    BareController bare;
    GameController& game = bare.controller();
    SceneObject* stage = SceneObject::create("Stage");
    MapData* map = stage->addComponent<MapData>();
    TextScoreBonusEffect* effect = stage->addComponent<TextScoreBonusEffect>();
    effect->mainText = SceneObject::createUI("Combo", stage)->addComponent<Text>();
    map->textScoreBonusEffect = effect;
    game.mapData = map;
    BoxBase& first = bare.spawn(BareController::entry(1, 0, true));
    bare.placeAboveLine(first, 0);
    game.PlayBoxTouchedEffectText(first);
    EXPECT_EQ(effect->mainText->text(), "");
    // The same tile can be rated again because this method does not depend on the tile being
    // untouched. The second perfect raises the combo to 2, the first value that is shown.
    game.PlayBoxTouchedEffectText(first);
    EXPECT_EQ(effect->mainText->text(), " x2");
    bare.placeAboveLine(first, 1.5f);
    EXPECT_EQ(game.PlayBoxTouchedEffectText(first), BonusState::GOOD);
    EXPECT_EQ(game.combo, 0);
    EXPECT_EQ(effect->mainText->text(), "");
}

TEST(Judgement, AccuracyIsAPercentageWithTwoDecimals) {
    BareController bare;
    GameController& game = bare.controller();
    // With no tiles passed there is nothing to divide by, and the result is defined as 100. Below,
    // 6 of 7 tiles gives 85.714..., cut to 85.71.
    EXPECT_FLOAT_EQ(game.GetAccuracy(), 100) << "nothing passed yet";
    game.passedBoxCount = 7;
    game.missCount = 1;
    EXPECT_FLOAT_EQ(game.GetAccuracy(), 85.71f);
}

// Both tiles are returned, with the lower one in front although it was spawned second, so the
// order comes from height and not from spawning. In entry, the second argument is the lane and the
// third marks a player tile.
TEST(Judgement, NewTouchTakesTheLowerOfTwoTilesOfOneLane) {
    BareController bare;
    GameController& game = bare.controller();
    BoxBase& upper = bare.spawn(BareController::entry(1, 1, true));
    BoxBase& lower = bare.spawn(BareController::entry(2, 1, true));
    bare.placeAboveLine(upper, 0.6f);
    bare.placeAboveLine(lower, -0.5f);
    const Vec3 atLane{game.defaulBoxPos[1]->position().x, 0, 0};
    std::vector<BoxBase*> hit = game.getBoxTouched(atLane, false, false);
    ASSERT_EQ(hit.size(), 2u);
    EXPECT_EQ(hit.front(), &lower);
    const Vec3 otherLane{game.defaulBoxPos[3]->position().x, 0, 0};
    EXPECT_TRUE(game.getBoxTouched(otherLane, false, false).empty()) << "touches hit by lane";
}

// Each tile is alone in its lane, 0 and 2, so each empty result has a single cause: the tile
// belongs to the opponent, or it was touched before.
TEST(Judgement, OpponentTilesAndTouchedShortTilesAreNeverHitByAFinger) {
    BareController bare;
    GameController& game = bare.controller();
    BoxBase& opponent = bare.spawn(BareController::entry(1, 0, false));
    BoxBase& touched = bare.spawn(BareController::entry(1, 2, true));
    bare.placeAboveLine(opponent, 0);
    bare.placeAboveLine(touched, 0);
    touched.touchedBox(0, 0);
    EXPECT_TRUE(game.getBoxTouched({game.defaulBoxPos[0]->position().x, 0, 0}, false, false).empty());
    EXPECT_TRUE(game.getBoxTouched({game.defaulBoxPos[2]->position().x, 0, 0}, false, false).empty());
}

TEST(Judgement, WrongPressIsForTheNearestLaneWithinOneUnitOfTheLine) {
    BareController bare;
    GameController& game = bare.controller();
    const float line = game.tapLineWorldY();
    EXPECT_TRUE(game.IsPressLine(line + 1));
    EXPECT_TRUE(game.IsPressLine(line - 1));
    EXPECT_FALSE(game.IsPressLine(line + 1.01f));
    // The border between lanes 1 and 2 lies between -0.1 and 0.1, and a press far outside, such as
    // 9, still counts for the outermost lane.
    EXPECT_EQ(game.GetLanePress(-2.0f), 0);
    EXPECT_EQ(game.GetLanePress(0.1f), 2);
    EXPECT_EQ(game.GetLanePress(-0.1f), 1);
    EXPECT_EQ(game.GetLanePress(9), 3);
    const int before = game.healthBar->health;
    game.CheckMissPress(0.9f, line, {});
    EXPECT_EQ(game.healthBar->health, before - GameConstants::HEALTH_DECREASE);
    // The earlier hit lies in lane 0 while the press at 0.9 is right of the middle, so a hit in
    // another lane is enough to spare the player. Health therefore stays at the value after the
    // first wrong press.
    std::vector<Ref<SceneObject>> alreadyHit{&bare.spawn(BareController::entry(1, 0, true)).sceneObject()};
    game.CheckMissPress(0.9f, line, alreadyHit);
    EXPECT_EQ(game.healthBar->health, before - GameConstants::HEALTH_DECREASE) << "spared after an earlier hit";
}

TEST(Judgement, MissedTilesCostTheirLengthAndCountAsMisses) {
    BareController bare;
    GameController& game = bare.controller();
    game.combo = 4;
    // A length of 9.6 counts as 3 units, so this one note costs three decreases but adds a single
    // miss, and it breaks the combo of 4.
    game.MissNote(BoxBase::calculateLength(9.6f));
    EXPECT_EQ(game.healthBar->health, GameConstants::MAX_HEALTH / 2 - 3 * GameConstants::HEALTH_DECREASE);
    EXPECT_EQ(game.missCount, 1);
    EXPECT_EQ(game.combo, 0);
    // The flag is static and would carry over into later tests, so it is cleared right after the
    // call. While it is set, a miss leaves health alone but is still counted.
    GameController::notDie = true;
    game.MissNote(1);
    GameController::notDie = false;
    EXPECT_EQ(game.healthBar->health, GameConstants::MAX_HEALTH / 2 - 3 * GameConstants::HEALTH_DECREASE);
    EXPECT_EQ(game.missCount, 2);
}

}  // namespace
