/*
 * Sends a walker between scenes through hand-made exits, doors and entrances on a bare engine. An
 * exit is taken by walking into its trigger, a door by a call, and both ask for a new scene once
 * their transition time is over. An exit leaves its name on the walker, and an entrance of that
 * name draws the walker to its own place. The party manager's flag and the fade are shared by both
 * ends: the leaving side sets them, the arriving side clears them. Most effects show only after
 * the engine has stepped, so the tests step first and then read.
 */
#include <gtest/gtest.h>

#include "core/sceneflow/ScreenFade.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "overworld/teleports/TeleportFrom.h"
#include "overworld/teleports/TeleportTo.h"
#include "overworld/teleports/TeleportToScene.h"
#include "overworld/walker/PlayerController.h"
#include "rhythm/LevelController.h"
#include "rpg/GameManager.h"
#include "services/UserLocalData.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// A walker, the party manager and a fade that survive loads, and an empty
// map scene "Target" to go to.
struct TeleportTest : ::testing::Test {
    TestEngine test;
    PlayerController* walker = nullptr;
    GameManager* manager = nullptr;
    ScreenFade* fade = nullptr;

    TeleportTest() {
        // The target has no objects, hence no entrance that could clear the flag or lift the fade.
        // What an exit has set can therefore still be read after the load.
        test.writeAsset("scenes/Target.scene.json", R"({"objects": []})");
        SceneObject* player = SceneObject::create("Player");
        player->setTag("Player");
        // (20, 20) is clear of every exit the tests build, so the player enters one only when a
        // test moves it there.
        player->transform().setPosition({20, 20, 0});
        player->addComponent<Rigidbody2D>()->setFixedRotation(true);
        player->addComponent<CircleCollider2D>()->setRadius(0.3f);
        walker = player->addComponent<PlayerController>();
        // Tests read the walker after the load, so its object must not go with the old scene.
        player->dontDestroyOnLoad();
        SceneObject* hub = SceneObject::create("Hub");
        manager = hub->addComponent<GameManager>();
        fade = hub->addComponent<ScreenFade>();
        // Set by hand before the first step, so code that looks the fade up through the static
        // instance finds this one.
        ScreenFade::instance = fade;
        test.step();
    }

    // The exit belongs to the active scene and goes when a load replaces that scene. Each exit
    // carries the name "passage", which the entrance tests match or miss on purpose.
    TeleportTo* exitAt(Vec3 at, const std::string& scene, float transitionTime) {
        SceneObject* exit = SceneObject::create("Exit");
        exit->transform().setPosition(at);
        exit->addComponent<BoxCollider2D>()->setTrigger(true);
        auto* teleport = exit->addComponent<TeleportTo>();
        teleport->scene = scene;
        teleport->teleportName = "passage";
        teleport->transitionTime = transitionTime;
        return teleport;
    }

    // The door gets no collider: a test starts it by calling StartTeleport, so the walker's place
    // plays no part.
    TeleportToScene* door(const std::string& scene, float timeTransition) {
        auto* teleport = SceneObject::create("Door")->addComponent<TeleportToScene>();
        teleport->teleportID = "door";
        teleport->teleportSceneName = scene;
        teleport->listSongsID = {"tutorial"};
        teleport->timeTransition = timeTransition;
        return teleport;
    }

    const std::string& scene() { return test.engine().scenes().activeSceneName(); }
};

TEST_F(TeleportTest, AnExitWithoutTransitionTimeLoadsInTheFrameTheWalkerEnters) {
    // The load destroys the exit while the loop still asks about it. The Ref then turns empty,
    // where a plain pointer would dangle.
    const Ref<TeleportTo> exit = exitAt({0, 0, 0}, "Target", 0);
    walker->transform().setPosition({0, 0, 0});
    // Ends as soon as the exit is gone, or after ten frames if no load comes. The inner check is
    // needed because the step just made may have destroyed the exit.
    for (int frame = 0; frame < 10 && exit; ++frame) {
        test.step();
        if (exit) EXPECT_FALSE(exit->loading) << "the load is asked for in the same frame as the enter";
    }
    EXPECT_EQ(scene(), "Target");
    EXPECT_EQ(walker->areaTransitionName, "passage");
    // Flag and fade are still set on arrival, because lifting them is the work of an entrance and
    // the target has none.
    EXPECT_TRUE(manager->fadingBetweenAreas);
    EXPECT_TRUE(fade->fading);
}

TEST_F(TeleportTest, OnlyThePlayerTakesAnExit) {
    TeleportTo* exit = exitAt({5, 5, 0}, "Target", 0);
    SceneObject* other = SceneObject::create("Villager");
    // The villager has a body and a circle right on the exit, as the player would. What sets it
    // apart is the tag and the missing PlayerController. With a transition time of 0 a wrongly
    // accepted visitor would change the scene within the five steps.
    other->setTag("NPC");
    other->transform().setPosition({5, 5, 0});
    other->addComponent<Rigidbody2D>();
    other->addComponent<CircleCollider2D>();
    test.step(5);
    EXPECT_FALSE(exit->loading);
    EXPECT_EQ(scene(), "Untitled");
}

TEST_F(TeleportTest, AnExitToNoSceneSaysSoAndOpensTheWayAgain) {
    // The transition of 0.1 seconds is long over after the 0.5 stepped, so the checks see the
    // state after the failed load.
    exitAt({0, 0, 0}, "Nowhere", 0.1f);
    walker->transform().setPosition({0, 0, 0});
    test.stepSeconds(0.5);
    EXPECT_EQ(scene(), "Untitled");
    EXPECT_TRUE(test.loggedContaining("TeleportTo :: no scene 'Nowhere'"));
    // Everything the exit set has to be taken back, or the player would stay held behind a black
    // screen in a scene that never changes.
    EXPECT_FALSE(manager->fadingBetweenAreas);
    EXPECT_FALSE(fade->fading);
    EXPECT_TRUE(walker->canMove);
}

TEST_F(TeleportTest, AnExitNamesItsEntranceAndWithoutOneDoesNothingElse) {
    // Both exits are far from the walker, so the entrance gets its name from the exit being
    // stepped and not from anyone passing through.
    TeleportTo* lone = exitAt({9, 9, 0}, "Target", 1);
    TeleportTo* paired = exitAt({-9, -9, 0}, "Target", 1);
    auto* entrance = SceneObject::create("Entrance")->addComponent<TeleportFrom>();
    paired->entry = entrance;
    test.step();
    EXPECT_EQ(entrance->teleportName, "passage");
    EXPECT_FALSE(lone->loading);
}

TEST_F(TeleportTest, AnEntranceReceivesThePlayerOfItsNameAndLiftsTheFadeInEveryCase) {
    // These three lines build by hand the state an exit leaves behind: its name on the walker, the
    // flag set and the screen fading.
    walker->areaTransitionName = "passage";
    manager->fadingBetweenAreas = true;
    fade->FadeToBlack();
    SceneObject* other = SceneObject::create("Other");
    other->transform().setPosition({1, 1, 0});
    other->addComponent<TeleportFrom>()->teleportName = "elsewhere";
    test.step();
    // The name does not match, so the walker stays put, yet flag and fade are cleared. Otherwise a
    // map lacking the right entrance would stay black.
    EXPECT_EQ(walker->transform().position(), (Vec3{20, 20, 0}));
    EXPECT_FALSE(manager->fadingBetweenAreas);
    EXPECT_FALSE(fade->fading);
    // By now the flag is already cleared, so this placement shows that the name still kept on the
    // walker is enough.
    SceneObject* matching = SceneObject::create("Matching");
    matching->transform().setPosition({3, 4, 0});
    matching->addComponent<TeleportFrom>()->teleportName = "passage";
    test.step();
    EXPECT_EQ(walker->transform().position(), (Vec3{3, 4, 0}));
}

TEST_F(TeleportTest, ASceneDoorWithoutTimeLoadsAtOnceAfterStartingTheFade) {
    door("Target", 0)->StartTeleport();
    // Read before any step: the fade, the door's id and the playlist have to be set inside the
    // call itself. Only the scene change waits for the next step.
    EXPECT_TRUE(fade->fading);
    EXPECT_EQ(UserLocalData::Instance()->currentTeleportId, "door");
    EXPECT_EQ(LevelController::Instance()->playlist, std::vector<std::string>{"tutorial"});
    test.step();
    EXPECT_EQ(scene(), "Target");
}

TEST_F(TeleportTest, ASceneDoorHoldsTheWalkerThroughItsFadeAndIgnoresASecondStart) {
    TeleportToScene* teleport = door("Target", 1);
    teleport->StartTeleport();
    test.stepSeconds(0.5);
    EXPECT_FALSE(walker->canMove) << "the per-frame gate must not free the walker during the fade";
    teleport->StartTeleport();
    // 0.5 + 0.45 = 0.95 seconds is just short of the transition of 1, and the next 0.1 goes past
    // it. Had the second start begun the wait anew at 0.5, the load would come at 1.5 and the last
    // check would fail.
    test.stepSeconds(0.45);
    EXPECT_EQ(scene(), "Untitled");
    test.stepSeconds(0.1);
    EXPECT_EQ(scene(), "Target");
}

TEST_F(TeleportTest, ASceneDoorWithoutASceneNameTouchesNothing) {
    // Known values are put in first, so that a door which wrote anything would show up as a
    // difference.
    LevelController::Instance()->StartGame(std::vector<std::string>{"bao-khang_pho-dem"});
    UserLocalData::Instance()->currentTeleportId = "before";
    door("", 0)->StartTeleport();
    test.step();
    EXPECT_EQ(LevelController::Instance()->playlist, std::vector<std::string>{"bao-khang_pho-dem"});
    EXPECT_EQ(UserLocalData::Instance()->currentTeleportId, "before");
    EXPECT_TRUE(walker->canMove);
    EXPECT_FALSE(fade->fading);
}

TEST_F(TeleportTest, ASceneDoorsReturnPointIsStoredAsThePlayersPosition) {
    TeleportToScene* teleport = door("Target", 1);
    SceneObject* back = SceneObject::create("Back");
    back->transform().setPosition({6, -2, 0});
    teleport->playerPosWhenBack = &back->transform();
    teleport->StartTeleport();
    // The return point is stored during the call, before the fade has run and while its object
    // still exists.
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_x"), 6);
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_y"), -2);
    test.stepSeconds(1.1);
    ASSERT_EQ(scene(), "Target");
    // Pausing makes the walker store a position again. It still stands at x 20 and the return
    // object went with its scene, so a stored 6 shows that the point's coordinates were kept.
    test.engine().setApplicationPaused(true);
    EXPECT_FLOAT_EQ(Prefs::getFloat("current_player_pos_x"), 6) << "the return point is kept after its scene went";
}

}  // namespace
