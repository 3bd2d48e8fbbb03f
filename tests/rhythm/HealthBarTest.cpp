/*
 * Checks how the health bar counts, when it raises its death event and which face each side shows.
 * The fixture builds a MapData with two characters, each with a normal and a losing icon, and
 * attaches them to the bar through Reset. Tests then either go through Decrease and Increase,
 * which keep health in range, or set a value directly to look at the faces. The limits come from
 * the shared GameConstants, so a test that alters them has to put them back.
 */
#include <gtest/gtest.h>

#include "core/GameConstants.h"
#include "rhythm/Character.h"
#include "rhythm/HealthBar.h"
#include "rhythm/MapData.h"
#include "engine/graphics/Texture2D.h"
#include "support/TestEngine.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

class HealthBarTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the engine already exists when the first
    // object is created. Each icon gets its own sprite, which lets the tests tell the four
    // pictures apart, and Reset comes last because it takes the finished map.
    HealthBarTest() {
        SceneObject* stage = SceneObject::create("Stage");
        map = stage->addComponent<MapData>();
        map->myPlayer = SceneObject::create("Player", stage)->addComponent<Character>();
        map->opPlayer = SceneObject::create("Opponent", stage)->addComponent<Character>();
        map->myPlayer->icon = picture(2, 1);
        map->myPlayer->iconDie = picture(2, 1);
        map->opPlayer->icon = picture(2, 1);
        map->opPlayer->iconDie = picture(2, 1);
        SceneObject* object = SceneObject::createUI("HealthBar");
        bar = object->addComponent<HealthBar>();
        bar->myIcon = SceneObject::createUI("MyFace", object)->addComponent<Image>();
        bar->opIcon = SceneObject::createUI("OpFace", object)->addComponent<Image>();
        bar->Reset(map);
    }

    static std::shared_ptr<const Sprite> picture(int width, int height) {
        auto texture = std::make_shared<Texture2D>(width, height);
        return Sprite::create(texture, Rect{0, 0, float(width), float(height)});
    }

    // Writes the field directly, bypassing Decrease and Increase, so the faces have to be
    // refreshed by hand through UpdateBar.
    void setHealth(int value) {
        bar->health = value;
        bar->UpdateBar();
    }

    TestEngine test;
    MapData* map = nullptr;
    HealthBar* bar = nullptr;
};

// One missed tile takes 2 points: seven of them bring 15 down to 1, and the eighth would give -1
// but stops at 0 and raises onDie.
TEST_F(HealthBarTest, StartsAtHalfAndEightMissedTilesEmptyIt) {
    EXPECT_EQ(bar->health, 15);
    int deaths = 0;
    bar->onDie.add([&] { ++deaths; });
    for (int i = 0; i < 7; ++i) bar->Decrease(1);
    EXPECT_EQ(bar->health, 1);
    EXPECT_EQ(deaths, 0);
    bar->Decrease(1);
    EXPECT_EQ(bar->health, 0);
    EXPECT_EQ(deaths, 1);
    bar->Decrease(1);
    EXPECT_EQ(bar->health, 0) << "never below zero";
    EXPECT_EQ(deaths, 2) << "every decrease that ends at zero raises the event";
    bar->RefillFull();
    bar->Increase(5);
    EXPECT_EQ(bar->health, GameConstants::MAX_HEALTH) << "never above the maximum";
}

TEST_F(HealthBarTest, FacesShowWhoIsLosingClearly) {
    struct Case {
        int health;
        bool playerLosing;
        bool opponentLosing;
    };
    // The cases sit on both sides of each limit: the player's face changes between 7 and 8, the
    // opponent's between 21 and 22. From 8 to 21 both keep their normal icon.
    for (const Case& c : {Case{7, true, false}, Case{8, false, false}, Case{21, false, false}, Case{22, false, true}}) {
        setHealth(c.health);
        EXPECT_EQ(bar->myIcon->sprite(), c.playerLosing ? map->myPlayer->iconDie : map->myPlayer->icon) << c.health;
        EXPECT_EQ(bar->opIcon->sprite(), c.opponentLosing ? map->opPlayer->iconDie : map->opPlayer->icon) << c.health;
    }
}

// With a maximum of 3 the integer half is 1. Health 0 then marks the player as losing, 1 neither
// side and 2 the opponent, so the limits scale instead of staying at 7 and 22. Reset has to follow
// the new maximum so that health starts from it.
TEST_F(HealthBarTest, ThresholdsFollowARemoteMaximum) {
    GameConstants::MAX_HEALTH = 3;
    bar->Reset(map);
    EXPECT_EQ(bar->health, 1);
    setHealth(0);
    EXPECT_EQ(bar->myIcon->sprite(), map->myPlayer->iconDie);
    setHealth(1);
    EXPECT_EQ(bar->myIcon->sprite(), map->myPlayer->icon);
    EXPECT_EQ(bar->opIcon->sprite(), map->opPlayer->icon);
    setHealth(2);
    EXPECT_EQ(bar->opIcon->sprite(), map->opPlayer->iconDie);
    // The constants are shared by all tests in the process. The checks above are EXPECT, which
    // carry on after a failure, so this line is still reached.
    GameConstants::restoreDefaults();
}

}  // namespace
