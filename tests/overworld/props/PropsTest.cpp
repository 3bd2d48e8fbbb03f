/*
 * Tries the things a player can use on the maps: chests, the lever and the pushable blocks. The
 * walker is put beside an object and taps or pushes, and the test reads the message, the bags, the
 * markers and which child objects are showing. Entering another map and coming back checks that
 * the result is kept by the markers and not just by the objects on the current map.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/props/Block.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "rpg/menu/GameMenu.h"
#include "support/StoryFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

const std::string kPotion = "Thuốc Hồi Máu";
const std::string kSword = "Kiếm Đồng";

// Adds nothing to the story fixture; it gives these tests a suite name of their own.
struct Props : test::StoryFixture {};

struct ChestCase {
    const char* scene;
    const char* chest;
    std::vector<std::string> itemsBefore, equipmentBefore;  // empty: the bags as they are
    std::string message;
    int goldAfter;
    // What slot 0 of each bag holds afterwards; an empty string means that the slot is free.
    std::string firstItem, firstEquipment;
    bool opened;
};

TEST_F(Props, ChestsGiveAllOrNothingAndStayOpen) {
    // As long as the bags set up below, 12 item slots and 8 equipment slots, so no slot is left
    // free.
    const std::vector<std::string> fullItems(12, kPotion), fullEquipment(8, kSword);
    const ChestCase cases[] = {
        {"HomePlayer", "Chest villageChestGold", {}, {}, "You found 100 Gold!", 150, "", "", true},
        {"HomePlayer", "Chest villageChestPotion", {}, {}, "You found a " + kPotion + "!", 50, kPotion, "", true},
        {"Town", "Chest townChestSword", {}, {}, "You found a " + kSword + "!", 50, "", kSword, true},
        {"HomePlayer", "Chest villageChestPotion", fullItems, {},
         "You found a " + kPotion + ".\nBut your item bag is full!", 50, kPotion, "", false},
        {"Town", "Chest townChestSword", {}, fullEquipment,
         "You found a " + kSword + ".\nBut your equipment bag is full!", 50, "", kSword, false},
    };
    for (const ChestCase& c : cases) {
        ASSERT_TRUE(world.enter(c.scene)) << c.chest;
        party().currentGold = 50;
        // An empty list in the case stands for a bag of 12 free slots, not for a bag without
        // slots. The equipment bag is treated the same way with 8.
        party().itemsHeld = c.itemsBefore.empty() ? std::vector<std::string>(12) : c.itemsBefore;
        party().equipItemsHeld = c.equipmentBefore.empty() ? std::vector<std::string>(8) : c.equipmentBefore;
        ChestManager::instance->get()->markers().clear();
        // The map is entered again after the markers are cleared, so its chests start out closed.
        // This matters for villageChestPotion, which the second case opens and the fourth uses
        // again with a full bag.
        ASSERT_TRUE(world.enter(c.scene)) << c.chest;
        standAt(c.chest);
        tap();
        EXPECT_EQ(foundText(), c.message) << c.chest;
        EXPECT_EQ(party().currentGold, c.goldAfter) << c.chest;
        EXPECT_EQ(party().itemsHeld[0], c.firstItem) << c.chest;
        EXPECT_EQ(party().equipItemsHeld[0], c.firstEquipment) << c.chest;
        // Drops the six characters of "Chest ", so "Chest townChestSword" gives the marker name
        // "townChestSword".
        const std::string id = std::string(c.chest).substr(6);
        EXPECT_EQ(ChestManager::instance->get()->CheckIfOpened(id), c.opened) << c.chest;
        EXPECT_EQ(shows(std::string(c.chest) + "/Open"), c.opened) << c.chest;
        // For the gold chest a repeated gift would show here as 250 instead of 150.
        tap();
        EXPECT_EQ(party().currentGold, c.goldAfter) << c.chest << ": a second press gives nothing";
    }
}

// The new map builds the chest afresh, so its open look and its refusal to pay again must both
// come from the marker. Gold stays at 50 + 100 = 150.
TEST_F(Props, AnOpenedChestShowsItsOpenLookWhenTheMapLoadsAgain) {
    standAt("Chest villageChestGold");
    tap();
    ASSERT_TRUE(world.enter("Town"));
    ASSERT_TRUE(world.enter("HomePlayer"));
    EXPECT_TRUE(shows("Chest villageChestGold/Open"));
    EXPECT_FALSE(shows("Chest villageChestGold/Closed"));
    standAt("Chest villageChestGold");
    tap();
    EXPECT_EQ(party().currentGold, 150);
}

TEST_F(Props, TheLeverLaysTheBridgeForGood) {
    // Checked before the lever is used, so the swap of bridge and barrier seen afterwards is the
    // lever's doing.
    EXPECT_FALSE(shows("Map/SwitchBridge"));
    EXPECT_TRUE(shows("Switch Barrier"));
    standAt("Lever");
    tap();
    EXPECT_TRUE(shows("Map/SwitchBridge"));
    EXPECT_FALSE(shows("Switch Barrier"));
    EXPECT_TRUE(EventManager::instance->get()->CheckIfComplete("bridgeSwitch"));
    ASSERT_TRUE(world.enter("Town"));
    ASSERT_TRUE(world.enter("HomePlayer"));
    // The reloaded map has to arrive at the same swap from the bridgeSwitch event alone, with no
    // second pull.
    EXPECT_TRUE(shows("Map/SwitchBridge"));
    EXPECT_FALSE(shows("Switch Barrier"));
}

struct PushCase {
    const char* block;
    Vec2 walk;          // the stick, held against the block from the side it starts on
    Vec3 startOffset;   // where the walker starts, from the block
    Vec2 moved;         // how far the block has moved after the push
};

TEST_F(Props, BlocksMoveOnlyTheWaysTheyAllow) {
    // Each block is tried once in a direction it allows and once in one it refuses. The walker
    // starts 1.2 units away on the side opposite to the push: to push up with (0, 1) it starts
    // below the block, at y - 1.2. An allowed push moves the block by Block::kStep on that axis
    // and leaves the other alone; a refused one moves neither.
    const PushCase cases[] = {
        {"Block up", {0, 1}, {0, -1.2f, 0}, {0, Block::kStep}},
        {"Block up", {1, 0}, {-1.2f, 0, 0}, {0, 0}},
        {"Block left_right", {-1, 0}, {1.2f, 0, 0}, {-Block::kStep, 0}},
        {"Block left_right", {0, -1}, {0, 1.2f, 0}, {0, 0}},
    };
    for (const PushCase& c : cases) {
        // Entering the field for every case brings the blocks back from where the case before left
        // them.
        ASSERT_TRUE(world.enter("Field")) << c.block;
        ASSERT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; })) << "the fade ends";
        SceneObject* block = SceneObject::find(c.block);
        ASSERT_TRUE(block) << c.block;
        const Vec3 before = block->transform().position();
        world.walker().PlaceAt(before + c.startOffset);
        world.test().step(2);
        world.walk(c.walk, 1.2);
        // Gives a step that has begun time to finish, so the block is measured at rest.
        world.test().stepSeconds(0.5);
        const Vec3 after = block->transform().position();
        EXPECT_NEAR(after.x - before.x, c.moved.x, 1e-4) << c.block << " pushed " << c.walk.x << "," << c.walk.y;
        EXPECT_NEAR(after.y - before.y, c.moved.y, 1e-4) << c.block << " pushed " << c.walk.x << "," << c.walk.y;
        // Checked after refused pushes as well, so a slower pace while pushing must not outlast
        // the push in either case.
        EXPECT_FLOAT_EQ(world.walker().moveSpeed, 4) << c.block << ": the walker has its speed back";
    }
}

}  // namespace
