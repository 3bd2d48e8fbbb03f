// The overworld as a player meets it, on the packaged maps: arriving in the
// village at a song's end, walking between the maps, the stage door into a
// song and back, a restart, and the field's character with its action list.
#include <gtest/gtest.h>

#include <memory>

#include "core/AlphaLoading.h"
#include "core/AudioManager.h"
#include "core/AudioManager2.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/characters/NPCAutoMoveController.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/DirectionalLight.h"
#include "rhythm/Dialog.h"
#include "rhythm/LevelController.h"
#include "rpg/GameManager.h"
#include "services/UserLocalData.h"
#include "support/AutoPlayer.h"
#include "support/RolePlayingManagers.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

// Village places: below the stage door's zone, where its return point is,
// and below the way north to the town.
constexpr Vec3 kBelowTheStageDoor{4.5f, 16, 0};
// Has to lie outside the door's zone, or the player brought back from the song would be taken into
// it again.
constexpr Vec3 kStageReturn{4.5f, 16.5f, 0};
constexpr Vec3 kBelowTheWayNorth{11, 26.5f, 0};
// The town's entrance from the village.
constexpr Vec3 kTownEntrance{12, 3, 0};

// Goes through the object trees itself and so finds objects that are switched off, as one of
// Bridge and RiverCrossing is in each case. Gives null when no object has the name.
SceneObject* inScene(const char* name) {
    SceneObject* found = nullptr;
    Engine::require().scenes().forEachRoot([&](SceneObject& root) {
        root.forEachInSubtree([&](SceneObject& object) {
            // The walk goes on after a hit, so the check on found keeps the first match.
            if (!found && object.name() == name) found = &object;
        });
    });
    return found;
}

// The parameter is the stored value of flag_tutorial.
class ColdBootIntoTheVillage : public ::testing::TestWithParam<int> {};

TEST_P(ColdBootIntoTheVillage, MakesEachManagerOnceEndsTheOverlayAndShowsTheBridgeByTheFlag) {
    WorldFixture world;
    // Stored before the map is entered, because the entry decides by it which of the two river
    // objects is shown.
    Prefs::setInt("flag_tutorial", GetParam());
    ASSERT_TRUE(world.enter("HomePlayer"));
    world.test().stepSeconds(1.5);
    EXPECT_FALSE(AlphaLoading::instance->get()) << "the map entry ends the loading overlay";
    expectEachManagerOnce();
    EXPECT_FLOAT_EQ(world.fadeAlpha(), 0);
    // Just the value 1 counts as cleared. The case 2 shows that a merely non-zero flag still
    // leaves the bridge hidden and the crossing in place.
    const bool cleared = GetParam() == 1;
    EXPECT_EQ(inScene("Bridge")->activeSelf(), cleared);
    EXPECT_EQ(inScene("RiverCrossing")->activeSelf(), !cleared);
    EXPECT_EQ(UserLocalData::Instance()->CurrentPlayerScene(), "HomePlayer");
    // Coming back makes nothing twice.
    ASSERT_TRUE(world.enter("HomePlayer"));
    // The managers outlive the map, so entering it a second time must not add another set.
    expectEachManagerOnce();
}

INSTANTIATE_TEST_SUITE_P(FlagTutorial, ColdBootIntoTheVillage, ::testing::Values(0, 1, 2));

TEST(WorldJourney, TheWayNorthLeadsToTheTownsEntranceAndBack) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    world.walker().PlaceAt(kBelowTheWayNorth);
    world.holdStick({0, 1});
    ASSERT_TRUE(world.waitForScene("Town"));
    // The stick is let go as soon as the new scene is there. Held any longer, it would carry the
    // walker away from the entrance before its position is read.
    world.holdStick({0, 0});
    world.test().step();
    const Vec3 arrived = world.walker().transform().position();
    EXPECT_NEAR(arrived.x, kTownEntrance.x, 0.05);
    EXPECT_NEAR(arrived.y, kTownEntrance.y, 0.05);
    // Gives the fade time to lift; only then do alpha, flag and canMove show their final state.
    world.test().stepSeconds(0.6);
    EXPECT_FLOAT_EQ(world.fadeAlpha(), 0);
    EXPECT_FALSE(GameManager::instance->get()->fadingBetweenAreas);
    EXPECT_TRUE(world.walker().canMove);
    // And back down: the village's entrance of the same passage receives the walker.
    world.holdStick({0, -1});
    ASSERT_TRUE(world.waitForScene("HomePlayer"));
    world.holdStick({0, 0});
    world.test().step();
    // The passage's village entrance is at y 27, half a unit above the 26.5 where the walk north
    // began.
    EXPECT_NEAR(world.walker().transform().position().y, 27, 0.05);
}

TEST(WorldJourney, AnExitIntoAMapWithoutAMatchingEntranceStillOpensIt) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    world.walker().PlaceAt({2.5f, 2.5f, 0});  // clear of the field's zones too
    // These three lines imitate an exit that has been taken: a name on the walker, the flag set
    // and the screen fading. No entrance in the field bears this name, so opening the map cannot
    // depend on a match.
    world.walker().areaTransitionName = "a passage no map has";
    GameManager::instance->get()->fadingBetweenAreas = true;
    ScreenFade::instance->get()->FadeToBlack();
    ASSERT_TRUE(world.enter("Field", false));
    world.test().stepSeconds(0.6);
    EXPECT_FALSE(GameManager::instance->get()->fadingBetweenAreas);
    EXPECT_FALSE(ScreenFade::instance->get()->fading);
    EXPECT_FLOAT_EQ(world.fadeAlpha(), 0);
    EXPECT_TRUE(world.walker().canMove);
}

TEST(WorldJourney, TheStageDoorPlaysTheTutorialAndBringsThePlayerBackToItsReturnPointWithTheBridgeBuilt) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    // With no flag stored the bridge starts hidden, so finding it shown after the song proves a
    // change.
    ASSERT_FALSE(inScene("Bridge")->activeSelf());
    world.walker().PlaceAt(kBelowTheStageDoor);
    world.holdStick({0, 1});
    ASSERT_TRUE(world.waitForScene("Game"));
    world.holdStick({0, 0});
    EXPECT_EQ(LevelController::Instance()->playlist, std::vector<std::string>{"tutorial"});
    // The role-playing layer stays out of the song.
    EXPECT_FALSE(world.walker().sceneObject().activeSelf());
    // Asked through the hierarchy, which also counts the fade as off when just one of its parents
    // is switched off.
    EXPECT_FALSE(ScreenFade::instance->get()->sceneObject().activeInHierarchy());
    EXPECT_FALSE(DirectionalLight::instance->get()->sceneObject().activeSelf());
    AudioManager2* sound = AudioManager2::Instance();
    // A missing source counts as silence too.
    EXPECT_FALSE(sound->bgmSource && sound->bgmSource->isPlaying()) << "the map music stopped";

    ASSERT_TRUE(world.play().waitUntilPlaying());
    AutoPlayer player(world.play());
    // The auto player acts before each frame, so the song is really played through to its end and
    // not skipped. The limit of 150 makes a song that never ends fail the test.
    ASSERT_TRUE(world.play().playUntilEnd([&] { player.beforeFrame(); }, 150));
    ASSERT_TRUE(world.waitForScene("HomePlayer", 60));
    EXPECT_EQ(Prefs::getInt("flag_tutorial"), 1);
    EXPECT_TRUE(world.walker().sceneObject().activeSelf());
    const Vec3 back = world.walker().transform().position();
    EXPECT_NEAR(back.x, kStageReturn.x, 1e-3);
    EXPECT_NEAR(back.y, kStageReturn.y, 1e-3);
    EXPECT_TRUE(inScene("Bridge")->activeSelf());
    EXPECT_FALSE(inScene("RiverCrossing")->activeSelf());
    // Standing still for three seconds gives the door time to take the player again, should the
    // return point touch its zone.
    world.test().stepSeconds(3);
    EXPECT_EQ(world.activeScene(), "HomePlayer") << "the return point is outside the door";
    EXPECT_FLOAT_EQ(world.fadeAlpha(), 0);
    EXPECT_TRUE(world.walker().canMove);
}

TEST(WorldJourney, ARestartWithThePlayerStoredInsideTheStageDoorDoesNotGoBackIntoTheSong) {
    // Declared outside both worlds, so the folder with the stored data outlasts the first and can
    // be read by the second.
    ScratchFolder data("world-restart");
    TestEngineOptions options = withGameAssets();
    options.dataDir = data.path();
    {
        // The inner block ends this world before the next is built. What the second one knows of
        // the first comes from the data folder alone.
        WorldFixture world(options);
        ASSERT_TRUE(world.enter("HomePlayer"));
        // An old save: the player stood on the door when the game was closed.
        world.walker().transform().setPosition({4.5f, 18.4f, 0});
        // No frame runs between placing and saving, so the door gets no chance to take the player
        // first.
        world.walker().SavePosition();
    }
    WorldFixture world(options);
    ASSERT_TRUE(world.enter("HomePlayer"));
    EXPECT_NEAR(world.walker().transform().position().y, 18.4f, 1e-3);
    // The player now stands inside the zone for three seconds. Being there from the start must not
    // count as entering.
    world.test().stepSeconds(3);
    EXPECT_EQ(world.activeScene(), "HomePlayer");
    // Out of the zone and in again: now the door takes the player.
    world.walk({0, -1}, 0.5);
    // Half a second down at speed 4 is 2 units, from 18.4 to about 16.4, which is below the return
    // point at 16.5 and so out of the zone. Going up again is a true entry.
    world.holdStick({0, 1});
    EXPECT_TRUE(world.waitForScene("Game"));
}

TEST(WorldJourney, AColdStartWithARolePlayingSaveTakesItUpAndKeepsTheMapsPlace) {
    WorldFixture world;
    // The role-playing save names another scene and place than the map entered below. Its gold has
    // to be taken over, its scene and place ignored. All of it is stored first, because the cold
    // start reads it.
    Prefs::setString("Current_Scene", "Town");
    Prefs::setFloat("Player_Position_x", 2);
    Prefs::setFloat("Player_Position_y", 2);
    Prefs::setInt("Gold", 321);
    ASSERT_TRUE(world.enter("HomePlayer"));
    EXPECT_EQ(GameManager::instance->get()->currentGold, 321);
    const Vec3 at = world.walker().transform().position();
    EXPECT_NEAR(at.x, 11, 0.1) << "the village's player start, not the save's place";
    EXPECT_NEAR(at.y, 7, 0.1);
}

TEST(WorldJourney, TheFieldsWandererWalksTalksAndChallengesThePlayerToASong) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("Field"));
    NPCAutoMoveController* wanderer = findFirstActive<NPCAutoMoveController>();
    ASSERT_NE(wanderer, nullptr);
    // Taken before the walker comes near, as the measure of whether the wanderer has moved.
    const Vec3 start = wanderer->transform().position();
    world.walker().PlaceAt({12.5f, 2.5f, 0});
    // Walking up brings the player to the wanderer's zone, which starts the action list and takes
    // control away.
    world.walk({0, 1}, 0.5);
    EXPECT_FALSE(world.walker().canMove) << "held while the first action, the walk, runs";
    world.test().stepSeconds(0.5);
    EXPECT_NE(wanderer->transform().position(), start);
    // The talk is due only once the walk has finished, so this waits for the end of the walk, up
    // to a limit of 20.
    ASSERT_TRUE(world.test().stepUntil([&] { return wanderer->isFinish; }, 20));
    world.test().step(2);
    Dialog* talk = nullptr;
    // There can be several dialogs, most of them possibly switched off; the one wanted is active
    // along with all its parents.
    for (Dialog* dialog : findAll<Dialog>()) {
        if (dialog->sceneObject().activeInHierarchy()) talk = dialog;
    }
    ASSERT_NE(talk, nullptr) << "the dialog follows the walk";
    EXPECT_EQ(talk->dialogTextId, "tutorial1Dialog");
    // The confirm key goes through the lines, as taps on the box do.
    for (int press = 0; press < 40 && world.activeScene() == "Field" && talk->sceneObject().activeInHierarchy();
         ++press) {
        // Each press is released again, since a key held down would not count as a new press. The
        // loop asks for the scene before it reads talk, so the pointer is not followed once
        // another scene is active. The limit of 40 lets a dialog that never closes fail below
        // instead of hanging.
        world.test().engine().input().pressKey(KeyCode::Return);
        world.test().step();
        world.test().engine().input().releaseKey(KeyCode::Return);
        world.test().step(3);
    }
    ASSERT_TRUE(world.waitForScene("Game"));
    EXPECT_EQ(LevelController::Instance()->playlist, std::vector<std::string>{"linh-lan_mua-thu-ha-noi"});
    // The song is reached through a teleport, whose id is stored along with the playlist.
    EXPECT_EQ(UserLocalData::Instance()->currentTeleportId, "field_challenge");
}

}  // namespace
