// One journey through the story, headless, start to continue: the title
// without a save, a new game, the elder, three chests, the block puzzle, the
// companion, equipment over a worn piece with a full bag, a member at the
// maximum level, a save at the crystal, a new engine on the same data, and
// Continue back to the crystal with everything as it was saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/saving/Save.h"
#include "overworld/title/TitleScreen.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "rpg/items/Item.h"
#include "rpg/items/ItemBag.h"
#include "rpg/menu/GameMenu.h"
#include "support/RestartOptions.h"
#include "support/ScratchFolder.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::ScratchFolder;
using tunefall::test::WorldFixture;

namespace {

const std::string kPotion = "Thuốc Hồi Máu";
const std::string kSword = "Kiếm Đồng";
const std::string kStaff = "Gậy Tre";

struct Journey : ::testing::Test {
    // The folder belongs to the test and not to either world, so it outlives the first engine and
    // the second one opens the same data.
    ScratchFolder folder{"journey"};

    test::TestEngineOptions onTheData() const { return test::withGameAssetsOn(folder.path()); }
    // These accessors look the object up on every call. The test runs two engines one after the
    // other, and a reference kept from the first would not be valid in the second.
    static GameManager& party() { return *GameManager::instance->get(); }
    static DialogManager& box() { return *DialogManager::instance->get(); }
    static TitleScreen& title() { return *SceneObject::find("Title Canvas")->getComponent<TitleScreen>(); }
    static std::string foundText() { return GameMenu::instance->get()->gotItemMessageText->text(); }

    static void openTitleMenu(WorldFixture& world) {
        ASSERT_TRUE(world.enter("Title", false));
        world.tap(KeyCode::Return);
        world.test().stepSeconds(0.3);
    }
    // Waits until the walker may move, so that callers can place it and send keys at once. An
    // ASSERT that fails in a void helper leaves only the helper, and the test itself goes on.
    static void enterMap(WorldFixture& world, const std::string& map) {
        ASSERT_TRUE(world.enter(map));
        ASSERT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; }));
        ControlManager::instance->get()->mobile = false;
    }
    static void standAt(WorldFixture& world, const std::string& object, Vec3 offset) {
        world.walker().PlaceAt(SceneObject::find(object)->transform().position() + offset);
        // The frames after the placement let the object's zone notice the walker before the caller
        // taps confirm.
        world.test().step(3);
    }
};

// One row of the chest walk. The gold is the party's total after the chest, not the chest's own
// gift, and the lists are compared from slot 0 for as many entries as they hold, so later slots go
// unchecked.
struct ChestStep {
    const char* map;
    const char* chest;
    std::string message;
    int gold;
    std::vector<std::string> items, equipment;  // the first slots of each bag afterwards
};

TEST_F(Journey, FromANewGameThroughTheStoryToASaveThatANewEngineContinues) {
    // Declared outside the block because it has to survive the first world, whose walker is gone
    // by the time the place is compared.
    Vec3 savedAt;
    {
        // The block ends the first engine before the second is built on the same folder, so
        // whatever the second one knows must have come from the stored data.
        WorldFixture world(onTheData());
        openTitleMenu(world);
        ASSERT_TRUE(title().mainMenu->activeInHierarchy());
        EXPECT_FALSE(title().continueBtn->interactable());
        title().OpenDifficultySettings();
        // Difficulty 1 is the normal one, and the flag is checked again after the restart at the
        // end.
        title().NewGame(1);
        ASSERT_TRUE(world.waitForScene("HomePlayer"));
        enterMap(world, "HomePlayer");

        // The elder.
        standAt(world, "Elder Talk", {0, 0, 0});
        world.tap(KeyCode::Return);
        ASSERT_TRUE(box().IsShowing());
        EXPECT_EQ(box().nameText->text(), "Già Làng");
        const std::vector<std::string> elder = {
            "Chào cháu, Zuvo! Cả làng đang chờ một giọng ca mới đấy.",
            "Vào nhà hát phía tây mà hát bài hướng dẫn thật hay, dân làng sẽ dựng lại cây cầu bên sông.",
            "Ông tặng cháu bình thuốc này và ít tiền lộ phí. Lên thị trấn phía bắc mà tìm bạn đồng hành nhé!"};
        // Each line is compared before the confirm that leaves it, so the third confirm is the one
        // that closes the box. The gold message, the potion and the quest mark are looked at only
        // after that.
        for (const std::string& line : elder) {
            EXPECT_EQ(box().dialogText->text(), line);
            world.tap(KeyCode::Return);
        }
        EXPECT_FALSE(box().IsShowing());
        EXPECT_EQ(foundText(), "You found 30 Gold!");
        EXPECT_EQ(party().itemsHeld[0], kPotion);
        EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("elderBlessing"));

        // Three chests, and the bags after each.
        const ChestStep chests[] = {
            {"HomePlayer", "Chest villageChestGold", "You found 100 Gold!", 180, {kPotion, ""}, {""}},
            {"HomePlayer", "Chest villageChestPotion", "You found a " + kPotion + "!", 180, {kPotion, kPotion}, {""}},
            {"Town", "Chest townChestSword", "You found a " + kSword + "!", 180, {kPotion, kPotion}, {kSword, ""}},
        };
        // The gold can be traced backwards: 180 after the first chest, less its 100 and the
        // elder's 30, leaves the 50 of a new game. The other two chests hold items, so the total
        // stays at 180. The potion chest fills slot 1 because the elder's potion already lies in
        // slot 0, while the sword goes to the separate equipment bag.
        for (const ChestStep& step : chests) {
            // The map is entered again only when it changes, which in this table happens once,
            // before the sword chest in the town.
            if (world.activeScene() != step.map) enterMap(world, step.map);
            world.test().stepSeconds(3);
            standAt(world, step.chest, {0, -0.7f, 0});
            world.tap(KeyCode::Return);
            EXPECT_EQ(foundText(), step.message) << step.chest;
            EXPECT_EQ(party().currentGold, step.gold) << step.chest;
            for (std::size_t i = 0; i < step.items.size(); ++i) EXPECT_EQ(party().itemsHeld[i], step.items[i]) << step.chest;
            for (std::size_t i = 0; i < step.equipment.size(); ++i) {
                EXPECT_EQ(party().equipItemsHeld[i], step.equipment[i]) << step.chest;
            }
        }

        // The companion in the town.
        standAt(world, "Challenger Talk", {0, -1.2f, 0});
        for (int line = 0; line < 3; ++line) world.tap(KeyCode::Return);
        EXPECT_TRUE(party().IsInParty(1));

        // The block puzzle in the field.
        enterMap(world, "Field");
        SceneObject* block = SceneObject::find("Block up");
        // Taken before the push, so that the check below measures the distance moved, 0.1, and not
        // a fixed place on the map.
        const float blockY = block->transform().position().y;
        world.walker().PlaceAt(block->transform().position() + Vec3{0, -1.2f, 0});
        world.test().step(2);
        world.walk({0, 1}, 1.2);
        world.test().stepSeconds(0.5);
        EXPECT_NEAR(block->transform().position().y - blockY, 0.1f, 1e-4);

        // Equipment over the worn staff with a full bag, through the menu's
        // keys: nothing is lost.
        party().equipItemsHeld.assign(party().equipItemsHeld.size(), "Áo Vải");
        // Every slot is filled first and one is then overwritten, so the bag holds the sword and
        // still has no free slot. Equipping the sword empties slot 3, and the staff it replaces
        // needs that very slot. The held count must therefore still equal the bag's size
        // afterwards.
        party().equipItemsHeld[3] = kSword;
        GameMenu& menu = *GameMenu::instance->get();
        world.tap(KeyCode::M);
        ASSERT_TRUE(menu.IsOpen());
        for (const KeyCode key : {KeyCode::RightArrow, KeyCode::Return}) world.tap(key);
        ASSERT_TRUE(menu.equipWindow->activeSelf());
        // Down and then Right bring the highlight to index 3, where the sword was put. Moving the
        // sword to another slot means changing these keys as well.
        for (const KeyCode key : {KeyCode::DownArrow, KeyCode::RightArrow}) world.tap(key);
        EXPECT_EQ(menu.equipItemName->text(), kSword) << "the highlighted slot's details";
        for (int press = 0; press < 3; ++press) world.tap(KeyCode::Return);  // slot, equip, Zuvo
        EXPECT_EQ(party().Member(0)->equippedOffenseItem, kSword);
        EXPECT_EQ(bag::countHeld(party().equipItemsHeld), static_cast<int>(party().equipItemsHeld.size()));
        EXPECT_TRUE(party().HasItem(kStaff));
        EXPECT_EQ(menu.equipMenuCharacterSlots[0].equipWpnEqpd->text(), kSword);
        // The first Escape closes only the equipment window. The menu behind it stays open and
        // takes another Escape further down.
        world.tap(KeyCode::Escape);
        EXPECT_FALSE(menu.equipWindow->activeSelf());

        // A member at the maximum level gains nothing, and the menu shows a
        // full bar and "MAX".
        CharacterStatus& linh = *party().Member(1);
        // The level is set directly and the experience cleared, so the 500 points are offered to a
        // member who has no next level. The level must hold and nextLevelEXP must be 0.
        linh.level = linh.maxLevel;
        linh.currentEXP = 0;
        linh.AddExp(500);
        EXPECT_EQ(linh.level, linh.maxLevel);
        EXPECT_EQ(linh.nextLevelEXP(), 0);
        // The member was changed while the menu was open, so the menu is closed and opened again
        // before its slots are read.
        world.tap(KeyCode::Escape);
        world.tap(KeyCode::M);
        ASSERT_TRUE(menu.IsOpen());
        EXPECT_EQ(menu.menuCharacterSlots[1].expText->text(), "MAX");
        EXPECT_EQ(menu.menuCharacterSlots[1].lvlText->text(), std::to_string(linh.maxLevel));
        world.tap(KeyCode::Escape);
        EXPECT_FALSE(menu.IsOpen());
        world.test().step();

        // The save at the crystal, with its indicator.
        enterMap(world, "HomePlayer");
        standAt(world, "Save Crystal", {-0.9f, -0.3f, 0});
        world.tap(KeyCode::Return);
        Save& save = *Save::instance->get();
        ASSERT_TRUE(save.MenuShowing());
        save.OpenSavePromt();
        // Read right before the save, so it is the place that gets stored, even if the walker has
        // shifted a little since it was put beside the crystal.
        savedAt = world.walker().transform().position();
        save.SaveGame();
        for (const char* text : {"Saving", "Saving .", "Saving ..", "Saving ..."}) {
            EXPECT_TRUE(save.saving->activeInHierarchy()) << text;
            EXPECT_EQ(save.savingText->text(), text);
            world.test().stepSeconds(Save::kDotInterval);
        }
        EXPECT_FALSE(save.saving->activeInHierarchy());
    }

    // The second engine. No map is entered by hand from here on: Continue alone has to find the
    // scene, the place and the party.
    WorldFixture world(onTheData());
    openTitleMenu(world);
    ASSERT_TRUE(title().continueBtn->interactable());
    title().Continue();
    ASSERT_TRUE(world.waitForScene("HomePlayer"));
    world.test().step(3);
    EXPECT_NEAR(world.walker().transform().position().x, savedAt.x, 1e-3);
    EXPECT_NEAR(world.walker().transform().position().y, savedAt.y, 1e-3);
    EXPECT_TRUE(party().IsInParty(1));
    // Member 2 never joined, so this tells a restored party apart from one in which everybody is
    // present.
    EXPECT_FALSE(party().IsInParty(2));
    EXPECT_EQ(party().Member(1)->level, party().Member(1)->maxLevel);
    EXPECT_EQ(party().Member(0)->equippedOffenseItem, kSword);
    EXPECT_EQ(party().currentGold, 180);
    EXPECT_EQ(party().itemsHeld[0], kPotion);
    EXPECT_EQ(party().itemsHeld[1], kPotion);
    EXPECT_TRUE(party().HasItem(kStaff));
    EXPECT_TRUE(party().normal);
    // The list includes the town's chest although the village is loaded, because the marks are
    // kept by ChestManager and not by the chests of the current map.
    for (const char* chest : {"villageChestGold", "villageChestPotion", "townChestSword"}) {
        EXPECT_TRUE(ChestManager::instance->get()->CheckIfOpened(chest)) << chest;
    }
    // Checks the chest object itself: the restored mark must also have switched on its opened look
    // in the newly loaded map.
    EXPECT_TRUE(SceneObject::find("Chest villageChestGold/Open")->activeInHierarchy());
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("elderBlessing"));
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("findCompanion"));
}

}  // namespace
