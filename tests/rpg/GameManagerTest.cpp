#include <gtest/gtest.h>

#include <functional>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct GameManagerTest : ::testing::Test {
    TestEngine test;
    PlayerController* walker = SceneObject::create("Player")->addComponent<PlayerController>();
    GameManager* manager = SceneObject::create("Game Manager")->addComponent<GameManager>();
};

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
    manager->currentGold = 0;
    walker->transform().setPosition({9, 9, 0});
    manager->LoadDataKeepingPosition();
    EXPECT_EQ(manager->currentGold, 250);
    EXPECT_EQ(walker->transform().position(), (Vec3{9, 9, 0}));
    manager->LoadData();
    EXPECT_EQ(walker->transform().position(), (Vec3{3, 4, 0}));
}

}  // namespace

namespace {

TEST_F(GameManagerTest, AHoldKeepsTheWalkerStillUntilEveryHoldIsGivenBack) {
    manager->HoldWalker();
    manager->HoldWalker();
    test.step(3);
    EXPECT_FALSE(walker->canMove);
    manager->ReleaseWalker();
    test.step();
    EXPECT_FALSE(walker->canMove);
    manager->ReleaseWalker();
    manager->ReleaseWalker();  // one too many changes nothing
    test.step();
    EXPECT_TRUE(walker->canMove);
}

}  // namespace
