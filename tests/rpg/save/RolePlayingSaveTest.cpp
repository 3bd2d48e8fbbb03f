/*
 * Runs the role-playing save through the real game world: starting without a save, saving,
 * restarting on the same data, loading and erasing. Each test enters the HomePlayer map first,
 * because the managers are reached through static instances that the world brings up. State then
 * moves from the live managers into Prefs by SaveData and back either by a load call or by
 * entering the map in a new world. The tests compare the live objects with what was saved, and
 * also edit single keys in between to see how a load treats gaps.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "rpg/GameManager.h"
#include "rpg/save/RolePlayingSave.h"
#include "support/RestartOptions.h"
#include "support/ScratchFolder.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::ScratchFolder;
using tunefall::test::WorldFixture;

namespace {

// Looks the manager up anew on every call, so it follows the current world; a reference kept from
// an earlier world must not be used after that world ends.
GameManager& party() { return *GameManager::instance->get(); }

}  // namespace

TEST(RolePlayingSave, ANewGameStartsFromTheTemplatePartyWithEmptyBags) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    GameManager& manager = party();
    // PartySize counts the template's members whether or not they have joined; IsInParty tells who
    // has, here only the first.
    ASSERT_EQ(manager.PartySize(), 3);
    EXPECT_EQ(manager.Member(0)->characterName, "Zuvo");
    EXPECT_TRUE(manager.IsInParty(0));
    EXPECT_FALSE(manager.IsInParty(1));
    EXPECT_FALSE(manager.IsInParty(2));
    // A fresh bag is a full set of empty names, 12 for items and 8 for equipment, not an empty
    // list.
    EXPECT_EQ(manager.itemsHeld, std::vector<std::string>(12));
    EXPECT_EQ(manager.equipItemsHeld, std::vector<std::string>(8));
    EXPECT_TRUE(manager.GetItemDetails("Thuốc Hồi Máu"));
    // Item names are matched with their case, so the same words in lower case find nothing.
    EXPECT_FALSE(manager.GetItemDetails("thuốc hồi máu"));
    // Entering the map does not by itself create a save.
    EXPECT_FALSE(GameManager::HasSave());
}

TEST(RolePlayingSave, ANewEngineOnTheSameDataTakesUpTheWholeSave) {
    // Declared outside the inner block so that the folder outlives both worlds.
    ScratchFolder folder("role-playing-save");
    {
        // This world is destroyed at the end of the block, before the second one opens the same
        // folder, so nothing can be carried over in memory.
        WorldFixture world(test::withGameAssetsOn(folder.path()));
        ASSERT_TRUE(world.enter("HomePlayer"));
        GameManager& manager = party();
        manager.Member(0)->level = 3;
        manager.Member(0)->currentHP = 41;
        manager.Member(0)->equippedDefenseItem = "Áo Vải";
        // Joining the party is the member's object being active, and this flag has to survive the
        // restart along with the numbers.
        manager.Member(1)->sceneObject().setActive(true);
        manager.Member(1)->currentEXP = 33;
        manager.itemsHeld[0] = "Thuốc Hồi Máu";
        manager.itemsHeld[1] = "Lông Phượng";
        manager.equipItemsHeld[0] = "Kiếm Đồng";
        manager.currentGold = 321;
        manager.SetDifficulty(2);
        EventManager::instance->get()->MarkEventComplete("metElder");
        QuestManager::instance->get()->MarkQuestComplete("elderBlessing");
        ChestManager::instance->get()->MarkChestOpened("villageChestGold");
        manager.SaveData();
    }
    WorldFixture world(test::withGameAssetsOn(folder.path()));
    // No load is called here: entering the map is enough to take up the save.
    ASSERT_TRUE(world.enter("HomePlayer"));
    GameManager& manager = party();
    EXPECT_EQ(manager.Member(0)->level, 3);
    EXPECT_EQ(manager.Member(0)->currentHP, 41);
    EXPECT_EQ(manager.Member(0)->equippedDefenseItem, "Áo Vải");
    EXPECT_TRUE(manager.IsInParty(1));
    EXPECT_EQ(manager.Member(1)->currentEXP, 33);
    EXPECT_FALSE(manager.IsInParty(2));
    EXPECT_EQ(manager.itemsHeld[0], "Thuốc Hồi Máu");
    EXPECT_EQ(manager.itemsHeld[1], "Lông Phượng");
    EXPECT_EQ(manager.itemsHeld[2], "");
    EXPECT_EQ(manager.equipItemsHeld[0], "Kiếm Đồng");
    EXPECT_EQ(manager.currentGold, 321);
    EXPECT_EQ(manager.Difficulty(), 2);
    EXPECT_TRUE(EventManager::instance->get()->CheckIfComplete("metElder"));
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("elderBlessing"));
    EXPECT_TRUE(ChestManager::instance->get()->CheckIfOpened("villageChestGold"));
    // A chest that was never opened must not come back as opened, which a load that set every
    // marker would get wrong.
    EXPECT_FALSE(ChestManager::instance->get()->CheckIfOpened("villageChestPotion"));
}

TEST(RolePlayingSave, AKeyMissingFromTheSaveKeepsTheCurrentValueAndAnUnknownItemComesBackFree) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    GameManager& manager = party();
    manager.currentGold = 70;
    manager.itemsHeld[0] = "Thuốc Hồi Máu";
    manager.SaveData();
    // Deleting the key after the save separates three outcomes: 70 would be the saved gold, 0 a
    // reset, and 12 the current value that has to stay.
    Prefs::deleteKey("Gold");
    // A name the catalogue doesn't know frees its slot and is logged, so the potion held before
    // the load is gone as well.
    Prefs::setString("ItemInInventory_0", "Vanished Relic");
    manager.currentGold = 12;
    manager.LoadDataKeepingPosition();
    EXPECT_EQ(manager.currentGold, 12);
    EXPECT_EQ(manager.itemsHeld[0], "");
    EXPECT_TRUE(world.test().loggedContaining("Vanished Relic"));
}

TEST(RolePlayingSave, LoadingPutsTheWalkerAtTheSavedPositionAndMakesItTheMapEntrysPlace) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    world.walker().PlaceAt({5, 6, 0});
    party().SaveData();
    // Moves the walker away from the saved spot, since otherwise the check would pass even if
    // loading did nothing.
    world.walker().PlaceAt({1, 1, 0});
    party().LoadData();
    EXPECT_EQ(world.walker().transform().position(), (Vec3{5, 6, 0}));
}

TEST(RolePlayingSave, ErasingTakesTheRolePlayingSaveAndItsMarkersOnly) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    // A key that doesn't belong to the role-playing save, which erasing has to leave in place.
    Prefs::setInt("tutorial", 1);
    EventManager::instance->get()->MarkEventComplete("metElder");
    party().SaveData();
    // Makes sure there is a marker to erase, so the check for its absence below proves something.
    ASSERT_TRUE(Prefs::hasKey("EventMarker_metElder"));
    role_playing_save::erase(party());
    // One or more keys from each group of the save: scene, position, members, both bags, gold, the
    // three marker kinds and difficulty. The list includes a member who never joined and the last
    // equipment slot, index 7.
    for (const char* key : {"Current_Scene", "Player_Position_x", "Player_Zuvo_Level", "Player_Linh_active",
                            "ItemInInventory_0", "EquipItemInInventory_7", "Gold", "EventMarker_metElder",
                            "QuestMarker_elderBlessing", "ChestMarker_townChestSword", "Player_Difficulty"}) {
        EXPECT_FALSE(Prefs::hasKey(key)) << key;
    }
    EXPECT_EQ(Prefs::getInt("tutorial"), 1);
    EXPECT_FALSE(GameManager::HasSave());
}
