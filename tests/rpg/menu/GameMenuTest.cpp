/*
 * Opens and closes the game menu by key and by method call, and checks what its member rows, gold
 * line and load button show, what keeps it shut and what quitting leaves behind. The flags on the
 * party are the shared state: the menu sets gameMenuOpen there, while the tests raise the other
 * flags by hand to stand for a dialog, a battle or a shop. State that the rows must show is set
 * before the menu opens.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "overworld/markers/EventManager.h"
#include "rpg/menu/GameMenu.h"
#include "support/StoryFixture.h"

using namespace engine;
using namespace tunefall;

namespace {

struct GameMenuTest : test::StoryFixture {
    GameMenu& menu() { return *GameMenu::instance->get(); }
    void pressMenuKey() { world.tap(KeyCode::M); }
};

TEST_F(GameMenuTest, TheMenuKeyShowsTheJoinedPartyAndTheGoldAndCancelClosesIt) {
    pressMenuKey();
    ASSERT_TRUE(menu().IsOpen());
    EXPECT_TRUE(party().gameMenuOpen);
    EXPECT_FALSE(world.walker().canMove);
    const MemberRow& zuvo = menu().menuCharacterSlots[0];
    EXPECT_EQ(zuvo.nameText->text(), "Zuvo");
    EXPECT_EQ(zuvo.lvlText->text(), "1");
    EXPECT_EQ(zuvo.hpText->text(), "100 / 100");
    EXPECT_EQ(zuvo.expText->text(), "0 / 100");
    EXPECT_FALSE(menu().menuCharacterSlots[1].slot->activeSelf()) << "Linh has not joined";
    EXPECT_EQ(menu().goldText->text(), "50 G");
    EXPECT_FALSE(menu().load->interactable()) << "nothing to load before a save";
    world.tap(KeyCode::Escape);
    EXPECT_FALSE(menu().IsOpen());
    // The walker's canMove is read one step after the menu has closed, not in the same moment.
    world.test().step();
    EXPECT_TRUE(world.walker().canMove);
}

TEST_F(GameMenuTest, AMemberAtTheMaximumLevelShowsMax) {
    party().Member(1)->sceneObject().setActive(true);
    party().Member(1)->level = party().Member(1)->maxLevel;
    // The save comes before the key press, so the load button finds it when the menu opens.
    party().SaveData();
    pressMenuKey();
    EXPECT_EQ(menu().menuCharacterSlots[1].expText->text(), "MAX");
    EXPECT_TRUE(menu().load->interactable());
}

TEST_F(GameMenuTest, TheKeyAndTheOnScreenButtonAreBlockedAlike) {
    // Pointers to members let one loop raise each flag by itself. Each is lowered again before the
    // next round, and the final opening shows that the flags caused the refusals.
    bool GameManager::*const blockers[] = {&GameManager::dialogActive, &GameManager::battleActive,
                                           &GameManager::shopActive, &GameManager::innActive,
                                           &GameManager::saveMenuActive, &GameManager::cutSceneActive};
    for (bool GameManager::*blocker : blockers) {
        party().*blocker = true;
        pressMenuKey();
        EXPECT_FALSE(menu().IsOpen());
        menu().OpenGameMenu();
        EXPECT_FALSE(menu().IsOpen());
        party().*blocker = false;
    }
    menu().OpenGameMenu();
    EXPECT_TRUE(menu().IsOpen());
}

TEST_F(GameMenuTest, AMapEntryEndsAScriptedSceneSoTheKeyWorksThere) {
    party().cutSceneActive = true;
    ASSERT_TRUE(world.enter("Town"));
    ASSERT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; }));
    pressMenuKey();
    EXPECT_TRUE(menu().IsOpen());
}

TEST_F(GameMenuTest, QuittingForgetsTheStoryInMemoryAndGoesToTheTitle) {
    EventManager::instance->get()->MarkEventComplete("metElder");
    pressMenuKey();
    menu().QuitGame();
    EXPECT_FALSE(menu().IsOpen());
    EXPECT_FALSE(EventManager::instance->get()->CheckIfComplete("metElder"));
    EXPECT_TRUE(world.waitForScene("Title"));
}

}  // namespace
