/*
 * Checks what the game manager does to the walker and the party: the movement gate, endless gold,
 * saving and loading, counted holds and the two item bags. The gate and the gold are worked out
 * anew on each frame, so those tests change a field, step once and look at the outcome. The bag
 * calls take effect at once and are checked without a step. The second fixture adds three known
 * items and two bags of three slots to the first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "rpg/items/Item.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct GameManagerTest : ::testing::Test {
    // Members are initialised in the order they are declared, so the engine exists before the two
    // objects are created in it.
    TestEngine test;
    PlayerController* walker = SceneObject::create("Player")->addComponent<PlayerController>();
    GameManager* manager = SceneObject::create("Game Manager")->addComponent<GameManager>();
};

// The pointer to member lets one loop raise any of the flags; the text serves only to label a
// failure.
struct GateCase {
    const char* flag;
    bool GameManager::*member;
    bool stopsTheWalker;
};

TEST_F(GameManagerTest, EveryFrameTheTwelveFlagsDecideWhetherTheWalkerMayMove) {
    const GateCase cases[] = {
        {"gameMenuOpen", &GameManager::gameMenuOpen, true},
        {"dialogActive", &GameManager::dialogActive, true},
        {"fadingBetweenAreas", &GameManager::fadingBetweenAreas, true},
        {"shopActive", &GameManager::shopActive, true},
        {"battleActive", &GameManager::battleActive, true},
        {"innActive", &GameManager::innActive, true},
        {"itemCharChoiceMenu", &GameManager::itemCharChoiceMenu, true},
        {"loadPromt", &GameManager::loadPromt, true},
        {"quitPromt", &GameManager::quitPromt, true},
        {"itemMenu", &GameManager::itemMenu, true},
        {"equipMenu", &GameManager::equipMenu, true},
        {"statsMenu", &GameManager::statsMenu, true},
        {"cutSceneActive", &GameManager::cutSceneActive, false},
        {"saveMenuActive", &GameManager::saveMenuActive, false},
        {"skillsMenu", &GameManager::skillsMenu, false},
    };
    test.step();
    for (const GateCase& c : cases) {
        manager->*c.member = true;
        walker->canMove = !c.stopsTheWalker;  // a write in between lasts until the next frame
        test.step();
        EXPECT_EQ(walker->canMove, !c.stopsTheWalker) << c.flag;
        EXPECT_EQ(manager->confirmCanMove, walker->canMove) << c.flag;
        // Lowered again before the next case, so that flags are tested one at a time. The walker
        // must then be free without anyone writing canMove.
        manager->*c.member = false;
        test.step();
        EXPECT_TRUE(walker->canMove) << c.flag;
    }
}

TEST_F(GameManagerTest, InfiniteGoldIsBackAtTheTopEveryFrame) {
    manager->infiniteGold = true;
    manager->currentGold = 10;
    test.step();
    EXPECT_EQ(manager->currentGold, GameManager::kInfiniteGold);
}

TEST_F(GameManagerTest, TheSaveKeepsSceneGoldAndPositionAndLoadingPutsTheWalkerBack) {
    EXPECT_FALSE(GameManager::HasSave());
    walker->transform().setPosition({3, 4, 0});
    manager->currentGold = 250;
    manager->SaveData();
    EXPECT_TRUE(GameManager::HasSave());
    EXPECT_EQ(Prefs::getString("Current_Scene"), "Untitled");
    EXPECT_FLOAT_EQ(Prefs::getFloat("Player_Position_y"), 4);
    // Both saved values are overwritten, so that loading has something to undo. The first load
    // brings back the 250 gold and leaves the walker at (9, 9); the full load also moves him to
    // (3, 4).
    manager->currentGold = 0;
    walker->transform().setPosition({9, 9, 0});
    manager->LoadDataKeepingPosition();
    EXPECT_EQ(manager->currentGold, 250);
    EXPECT_EQ(walker->transform().position(), (Vec3{9, 9, 0}));
    manager->LoadData();
    EXPECT_EQ(walker->transform().position(), (Vec3{3, 4, 0}));
}

TEST_F(GameManagerTest, AHoldKeepsTheWalkerStillUntilEveryHoldIsGivenBack) {
    // Holds are counted, not switched: two are taken, so one release leaves one in force and the
    // walker still stands.
    manager->HoldWalker();
    manager->HoldWalker();
    test.step(3);
    EXPECT_FALSE(walker->canMove);
    manager->ReleaseWalker();
    test.step();
    EXPECT_FALSE(walker->canMove);
    manager->ReleaseWalker();
    // If the count could drop to -1, the next hold would only bring it back to 0 and fail to stop
    // the walker.
    manager->ReleaseWalker();  // one too many changes nothing
    test.step();
    EXPECT_TRUE(walker->canMove);
}

}  // namespace

namespace {

struct GameManagerBags : GameManagerTest {
    GameManagerBags() {
        // Bags store names, and details are looked up by name in this list, so an item has to be
        // in it before it can be added to a bag.
        manager->existingItems = {define("Potion", &Item::item), define("Sword", &Item::offense),
                                  define("Shield", &Item::defense)};
        manager->itemsHeld.assign(3, "");
        manager->equipItemsHeld.assign(3, "");
    }
    // `kind` selects which of the item's flags is raised, and with it the bag the item goes to.
    Item* define(const std::string& name, bool Item::*kind) {
        auto* item = SceneObject::create(name)->addComponent<Item>();
        item->itemName = name;
        item->*kind = true;
        return item;
    }
};

TEST_F(GameManagerBags, AddingFollowsTheItemsKindAndAFullBagTakesNothing) {
    manager->itemsHeld = {"Potion", "Potion", "Potion"};
    manager->AddItem("Potion");
    // The full item bag turns the potion away but does not affect the sword, which goes into the
    // other bag.
    manager->AddItem("Sword");
    EXPECT_EQ(manager->itemsHeld, (std::vector<std::string>{"Potion", "Potion", "Potion"}));
    EXPECT_EQ(manager->equipItemsHeld, (std::vector<std::string>{"Sword", "", ""}));
    manager->AddItem("Elixir");
    EXPECT_TRUE(test.logged("Elixir Does Not Exist!!"));
    EXPECT_EQ(manager->equipItemsHeld, (std::vector<std::string>{"Sword", "", ""}));
}

TEST_F(GameManagerBags, RemovingTakesTheFirstCopyAndCompactsTheBag) {
    manager->itemsHeld = {"", "Potion", "Potion"};
    manager->RemoveItem("Potion");
    // The copy in slot 1 is removed, then the one in slot 2 moves up to slot 0, closing the gap
    // that was there from the start as well.
    EXPECT_EQ(manager->itemsHeld, (std::vector<std::string>{"Potion", "", ""}));
    manager->equipItemsHeld = {"", "", "Shield"};
    EXPECT_TRUE(manager->HasItem("Shield"));
    manager->RemoveItem("Shield");
    EXPECT_FALSE(manager->HasItem("Shield"));
    // Removing something the bag does not hold is logged and otherwise harmless.
    manager->RemoveItem("Shield");
    EXPECT_TRUE(test.logged("Couldn't find Shield"));
}

TEST_F(GameManagerBags, RoomIsCheckedInEveryBagTheKindBelongsTo) {
    Item* both = define("Spiked Tonic", &Item::item);
    both->offense = true;
    manager->existingItems.push_back(both);
    manager->equipItemsHeld = {"Sword", "Sword", "Sword"};
    EXPECT_TRUE(manager->HasRoomFor(*manager->GetItemDetails("Potion")));
    // The item counts as both kinds. Three free slots in the item bag do not help while the
    // equipment bag is full.
    EXPECT_FALSE(manager->HasRoomFor(*both));
    manager->equipItemsHeld[1] = "";
    manager->AddItem("Spiked Tonic");
    EXPECT_EQ(manager->itemsHeld[0], "Spiked Tonic");
    // One copy goes into each bag, at the first free slot: 0 in the item bag, and 1 here, the slot
    // just emptied.
    EXPECT_EQ(manager->equipItemsHeld, (std::vector<std::string>{"Sword", "Spiked Tonic", "Sword"}));
}

}  // namespace
