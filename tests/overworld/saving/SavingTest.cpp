/*
 * Covers what happens around a save: the indicator, the moment the data reaches the disk, the
 * crystal's menu and the gate that saves on passing. The fixture supplies a world and a party, and
 * the crystal tests place the walker, step a few frames and then tap confirm. The checks read the
 * Save object, the walker's canMove flag and the stored preferences, so they see both the screen
 * and the data behind it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/RolePlayingSounds.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/saving/Save.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "support/RolePlayingSounds.h"
#include "support/StoryFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

struct Saving : test::StoryFixture {
    Save& save() { return *Save::instance->get(); }
    bool shows(const Ref<SceneObject>& object) { return object.get() && object->activeInHierarchy(); }
    Vec3 crystal() { return SceneObject::find("Save Crystal")->transform().position(); }
};

TEST_F(Saving, TheIndicatorCountsItsDotsEveryHalfSecondAndIsGoneAtTwo) {
    save().SaveGame();
    EXPECT_TRUE(test::effectPlaying(rpg_sound::kSave)) << "the save chime";
    // Each text is held for one kDotInterval, so four texts at half a second fill the two seconds
    // after which the indicator must be gone.
    const char* expected[] = {"Saving", "Saving .", "Saving ..", "Saving ..."};
    for (const char* text : expected) {
        EXPECT_TRUE(shows(save().saving)) << text;
        EXPECT_EQ(save().savingText->text(), text);
        world.test().stepSeconds(Save::kDotInterval);
    }
    EXPECT_FALSE(shows(save().saving));
}

TEST_F(Saving, TheSaveIsWholeAndCommittedBeforeTheIndicatorEnds) {
    party().currentGold = 777;
    ChestManager::instance->get()->MarkChestOpened("villageChestGold");
    save().SaveGame();
    ASSERT_TRUE(shows(save().saving));
    // A second Preferences object opened on the same file sees only what has been written there,
    // not values still held in the game's memory. It is opened while the indicator still shows, so
    // the write cannot be waiting for the animation to finish.
    Preferences onDisk(world.test().dataDir() / "preferences.sqlite");
    EXPECT_EQ(onDisk.getInt("Gold"), 777);
    EXPECT_EQ(onDisk.getInt("ChestMarker_villageChestGold"), 1);
    EXPECT_EQ(onDisk.getString("Current_Scene"), "HomePlayer");
}

TEST_F(Saving, ConfirmAtTheCrystalOpensTheMenuAndStopsTheWalkerUntilItCloses) {
    world.walker().PlaceAt(crystal() + Vec3{0, -0.6f, 0});
    world.test().step(3);
    world.tap(KeyCode::Return);
    ASSERT_TRUE(save().MenuShowing());
    EXPECT_TRUE(party().gameMenuOpen);
    EXPECT_TRUE(party().saveMenuActive);
    EXPECT_FALSE(world.walker().canMove);
    save().CloseSaveMenu();
    world.test().step();
    EXPECT_FALSE(save().MenuShowing());
    EXPECT_TRUE(world.walker().canMove);
    // The walker has not moved since the first confirm, so the crystal must accept another one
    // without being left and entered again.
    world.tap(KeyCode::Return);
    EXPECT_TRUE(save().MenuShowing()) << "armed again while the player is still inside";
}

TEST_F(Saving, ConfirmAtTheCrystalWhileTheWalkerIsHeldOpensNothing) {
    world.walker().PlaceAt(crystal() + Vec3{0, -0.6f, 0});
    world.test().step(3);
    party().dialogActive = true;
    // The frame between the flag and the key lets the hold take effect before confirm arrives.
    world.test().step();
    world.tap(KeyCode::Return);
    EXPECT_FALSE(save().MenuShowing());
}

TEST_F(Saving, ConfirmFarFromTheCrystalOpensNothing) {
    world.walker().PlaceAt(crystal() + Vec3{5, 0, 0});
    world.test().step(3);
    world.tap(KeyCode::Return);
    EXPECT_FALSE(save().MenuShowing());
}

TEST_F(Saving, WalkingThroughTheTownGateSavesThere) {
    ASSERT_TRUE(world.enter("Town"));
    EXPECT_FALSE(GameManager::HasSave());
    SceneObject* gate = SceneObject::find("Auto Save");
    ASSERT_TRUE(gate);
    // The walker starts 1.5 below the gate and walks up through it. The check above has already
    // shown that entering the town does not save by itself.
    world.walker().PlaceAt(gate->transform().position() + Vec3{0, -1.5f, 0});
    world.test().step(2);
    world.walk({0, 1}, 0.8);
    EXPECT_TRUE(GameManager::HasSave());
    EXPECT_EQ(Prefs::getString("Current_Scene"), "Town");
    EXPECT_TRUE(SceneObject::find("Auto Save")) << "the gate saves on every entry";
}

}  // namespace
