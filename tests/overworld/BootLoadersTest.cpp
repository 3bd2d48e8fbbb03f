// The role-playing boot on small made-up templates: the managers a scene
// finds missing are made once, and the loading scene takes a save up.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "overworld/walker/PlayerController.h"
#include "rpg/GameManager.h"
#include "support/RolePlayingManagers.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

// Has to match the position written into the Player template below. A new player found here was
// not moved by any start.
constexpr Vec3 kTemplatePlace{-2, -3, 0};

struct BootLoadersTest : ::testing::Test {
    TestEngine test;

    BootLoadersTest() {
        // One name serves as the template's file name, the root object's name and the component
        // type, so a name in this list has to be a registered component type, and writeScene has
        // to refer to the same path.
        for (const char* type : {"ScreenFade", "GameManager", "AudioManager", "ControlManager", "DirectionalLight"}) {
            test.writeAsset(std::string("boot/") + type + ".template.json",
                            std::string(R"({"root": {"name": ")") + type + R"(", "components": [{"type": ")" + type +
                                R"("}]}})");
        }
        test.writeAsset("boot/Player.template.json",
                        R"({"root": {"name": "Player", "position": [-2, -3, 0],
                            "components": [{"type": "PlayerController"}]}})");
        writeScene("WithStart", R"(, {"name": "Player Start", "position": [3, 4, 0]})");
        writeScene("WithoutStart", "");
    }

    // The extra objects are pasted into the JSON array right after "Boot", so the text must be
    // empty or begin with a comma.
    void writeScene(const std::string& name, const std::string& moreObjects) {
        test.writeAsset("scenes/" + name + ".scene.json", R"({"objects": [{"name": "Boot", "components": [{
            "type": "MainObjectsLoader", "UIScreen": "boot/ScreenFade", "player": "boot/Player",
            "gameMan": "boot/GameManager", "audioMan": "boot/AudioManager",
            "controllMan": "boot/ControlManager", "directionalLight": "boot/DirectionalLight"}]})" +
                                                            moreObjects + "]}");
    }

    // Runs two frames after asking for the scene, so that its loader has done its work before the
    // caller looks at the managers.
    void load(const std::string& scene) {
        test.engine().scenes().loadScene(scene);
        test.step(2);
    }

    // Needs a living player: the instance is dereferenced without a check, so a scene with the
    // loader must have been loaded before.
    static Vec3 walkerPlace() { return PlayerController::instance->get()->transform().position(); }
};

TEST_F(BootLoadersTest, MissingManagersAreMadeOnceAndTheNewPlayerStandsOnPlayerStart) {
    load("WithStart");
    expectEachManagerOnce();
    EXPECT_EQ(walkerPlace(), (Vec3{3, 4, 0}));

    // Moved away from the start at (3, 4, 0), so that being placed there a second time would show.
    // The player also has to survive the change of scene to keep this position.
    PlayerController::instance->get()->transform().setPosition({7, 7, 0});
    load("WithStart");
    expectEachManagerOnce();  // a scene whose managers all exist makes nothing
    EXPECT_EQ(walkerPlace(), (Vec3{7, 7, 0})) << "an existing walker is not put back on the start";
}

TEST_F(BootLoadersTest, ANewPlayerWithoutAPlayerStartStaysWhereItsTemplatePutsIt) {
    // No "Player Start" object exists in this scene, so nothing overrides the template's position.
    load("WithoutStart");
    EXPECT_EQ(walkerPlace(), kTemplatePlace);
}

TEST_F(BootLoadersTest, AManagerWhoseObjectWasDestroyedIsMadeAgain) {
    load("WithStart");
    // Destroys the whole object at once, not just the component, so the next loader has to see the
    // instance as gone and not merely as once set.
    Object::destroyImmediate(&GameManager::instance->get()->sceneObject());
    load("WithoutStart");
    EXPECT_EQ(howMany<GameManager>(), 1u);
    EXPECT_NE(GameManager::instance->get(), nullptr);
}

TEST_F(BootLoadersTest, TheLoadingSceneLoadsTheSavedSceneAfterItsWaitAndTakesTheSaveUp) {
    test.writeAsset("scenes/Loading.scene.json",
                    R"({"objects": [{"name": "Loader", "components": [{"type": "LoadingScene", "waitToLoad": 0.5}]}]})");
    // The loading scene has no MainObjectsLoader of its own, so this first load provides the
    // managers and the player that the save is applied to.
    load("WithoutStart");
    Prefs::setString("Current_Scene", "WithStart");
    // The saved place (10, 11) differs from the start at (3, 4) and from the template's (-2, -3),
    // so finding the player there proves that the save was used.
    Prefs::setFloat("Player_Position_x", 10);
    Prefs::setFloat("Player_Position_y", 11);
    Prefs::setInt("Gold", 42);
    load("Loading");
    // Together with the two frames spent in load(), 0.4 s still falls short of the 0.5 s wait; the
    // next 0.2 s goes past it.
    test.stepSeconds(0.4);
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "Loading");
    test.stepSeconds(0.2);
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "WithStart");
    EXPECT_EQ(GameManager::instance->get()->currentGold, 42);
    EXPECT_EQ(walkerPlace(), (Vec3{10, 11, 0}));
}

// Nothing writes "Current_Scene" here. The 0.5 s run is well past the 0.1 s wait, so a count of
// one also shows that the message is not repeated in later frames.
TEST_F(BootLoadersTest, WithoutASavedSceneTheLoadingSceneSaysSoAndStays) {
    test.writeAsset("scenes/Loading.scene.json",
                    R"({"objects": [{"name": "Loader", "components": [{"type": "LoadingScene", "waitToLoad": 0.1}]}]})");
    load("Loading");
    test.stepSeconds(0.5);
    EXPECT_EQ(test.engine().scenes().activeSceneName(), "Loading");
    EXPECT_EQ(test.countLogged("LoadingScene :: no saved scene to load"), 1u);
}

}  // namespace
