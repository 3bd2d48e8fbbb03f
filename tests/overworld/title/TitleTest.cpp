/*
 * Walks the title screen through its whole life: opening the menu, starting, continuing and
 * deleting a game, going back to the hub, and arriving from the credits. Tests that need a save
 * first enter a map, change the party or its markers and call SaveData, then open the menu and act
 * on it. Two of them restart the engine or pass through the credits, so that what is continued
 * must come from storage. Keys, button presses and direct calls are all used, since each reaches
 * the screen by a different route.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/markers/ChestManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/title/Credits.h"
#include "overworld/title/TitleScreen.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/DirectionalLight.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/items/ItemBag.h"
#include "core/RolePlayingSounds.h"
#include "support/RestartOptions.h"
#include "support/RolePlayingSounds.h"
#include "support/ScratchFolder.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::ScratchFolder;
using tunefall::test::WorldFixture;

namespace {

// Looked up anew on each call, because the tests leave the title and come back to it, and the
// credits take the GameManager down. Both accessors dereference at once, so they may be used only
// while their scene or manager exists.
TitleScreen& title() { return *SceneObject::find("Title Canvas")->getComponent<TitleScreen>(); }
GameManager& party() { return *GameManager::instance->get(); }

// The title's main menu, opened from the press-start line.
void openTheMenu(WorldFixture& world) {
    ASSERT_TRUE(world.enter("Title", false));
    world.tap(KeyCode::Return);
    world.test().stepSeconds(0.3);
    ASSERT_TRUE(title().mainMenu->activeInHierarchy());
}

}  // namespace

TEST(Title, WithoutASaveContinueIsDisabledAndNewGameHasTheFocus) {
    WorldFixture world;
    openTheMenu(world);
    EXPECT_FALSE(title().continueBtn->interactable());
    EXPECT_TRUE(title().newGameBtn->interactable());
    EXPECT_FALSE(title().pressStart->activeInHierarchy());
    // Calls Continue directly, past the disabled button, so the method itself has to stay put when
    // there is no save.
    title().Continue();
    world.test().step(3);
    EXPECT_EQ(world.activeScene(), "Title");
}

TEST(Title, TheDifficultyChoiceStaysOnConfirmAndTheNewGameStartsFromTheTemplate) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    // Gold, a potion and an opened chest are saved first, so that each has a value the new game
    // must not show. A leftover 999, a filled slot 0 or a chest still marked as opened would mean
    // that the old save had leaked into the new game.
    party().currentGold = 999;
    party().itemsHeld[0] = "Thuốc Hồi Máu";
    ChestManager::instance->get()->MarkChestOpened("villageChestGold");
    party().SaveData();
    openTheMenu(world);
    title().OpenDifficultySettings();
    world.tap(KeyCode::Return);
    EXPECT_TRUE(title().difficultySettings->activeInHierarchy());
    EXPECT_FALSE(title().mainMenu->activeInHierarchy()) << "confirm on the difficulty choice reopens nothing";
    // The argument picks the difficulty: 0 is checked as easy and 2 as hard in these tests. The
    // old flag must go out as the new one comes on, which is why normal is checked too.
    title().NewGame(2);
    ASSERT_TRUE(world.waitForScene("HomePlayer"));
    world.test().step(2);
    EXPECT_EQ(party().currentGold, 50);
    EXPECT_EQ(party().itemsHeld[0], "");
    EXPECT_FALSE(party().IsInParty(1));
    EXPECT_TRUE(party().hard);
    EXPECT_FALSE(party().normal);
    EXPECT_FALSE(ChestManager::instance->get()->CheckIfOpened("villageChestGold"));
    // The expected place is read from the map's own marker, so moving the start in the scene does
    // not break the test.
    const Vec3 start = SceneObject::find("Player Start")->transform().position();
    EXPECT_NEAR(world.walker().transform().position().x, start.x, 1e-3);
    EXPECT_NEAR(world.walker().transform().position().y, start.y, 1e-3);
}

TEST(Title, ContinueAfterARestartTakesUpTheSavedSceneAndPlaceAtTheSavedDifficulty) {
    ScratchFolder folder("title-continue");
    {
        // The first world lives only in this block. It must be gone before the second one opens
        // the same folder, or the test would not show a restart.
        WorldFixture world(test::withGameAssetsOn(folder.path()));
        ASSERT_TRUE(world.enter("Town"));
        ASSERT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; }));
        world.walker().PlaceAt({7.5f, 6.5f, 0});
        party().currentGold = 321;
        // Easy is chosen so that the flag checked after the restart was set on purpose before the
        // save.
        party().SetDifficulty(0);
        party().SaveData();
    }
    WorldFixture world(test::withGameAssetsOn(folder.path()));
    openTheMenu(world);
    EXPECT_TRUE(title().continueBtn->interactable());
    title().Continue();
    ASSERT_TRUE(world.waitForScene("Town"));
    world.test().step(2);
    EXPECT_EQ(party().currentGold, 321);
    EXPECT_TRUE(party().easy);
    EXPECT_NEAR(world.walker().transform().position().x, 7.5f, 1e-3);
    EXPECT_NEAR(world.walker().transform().position().y, 6.5f, 1e-3);
}

TEST(Title, DeletingTheSaveKeepsTheRhythmGamesProgress) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    EventManager::instance->get()->MarkEventComplete("metElder");
    party().SaveData();
    // A key of the rhythm game in the same store as the role-playing data. DeletePrefs therefore
    // cannot simply empty the store: the event marker and the member's level have to go while this
    // value stays 1.
    Prefs::setInt("tutorial", 1);
    openTheMenu(world);
    title().DeletePrefs();
    EXPECT_FALSE(GameManager::HasSave());
    EXPECT_FALSE(Prefs::hasKey("EventMarker_metElder"));
    EXPECT_FALSE(Prefs::hasKey("Player_Zuvo_Level"));
    EXPECT_EQ(Prefs::getInt("tutorial"), 1);
    EXPECT_FALSE(title().continueBtn->interactable());
}

TEST(Title, DeletingAsksFirstAndKeepingLeavesTheSave) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    party().SaveData();
    openTheMenu(world);
    title().OpenDeletePrompt();
    EXPECT_TRUE(title().deletePrompt->activeInHierarchy());
    EXPECT_FALSE(title().mainMenu->activeInHierarchy());
    // Return also opens the menu from the press-start line, so the screen must ignore it while the
    // question is up.
    world.tap(KeyCode::Return);
    EXPECT_TRUE(title().deletePrompt->activeInHierarchy()) << "a confirm over the question opens no menu";
    title().CloseDeletePrompt();
    EXPECT_TRUE(GameManager::HasSave());
    EXPECT_TRUE(title().mainMenu->activeInHierarchy());
    // The second round presses the real button, found by its path, so the wiring from the button
    // to the deletion is covered as well as the result.
    title().OpenDeletePrompt();
    SceneObject::find("Title Canvas/SafeArea/DeletePrompt/ConfirmDelete")->getComponent<Button>()->press();
    EXPECT_FALSE(GameManager::HasSave());
    EXPECT_FALSE(title().deletePrompt->activeInHierarchy());
    EXPECT_TRUE(title().mainMenu->activeInHierarchy());
    EXPECT_FALSE(title().continueBtn->interactable());
}

TEST(Title, ATapOnThePressStartLineOpensTheMenu) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("Title", false));
    // Pressing the line itself reaches the menu without any key, the way a touch screen does.
    SceneObject::find("Title Canvas/SafeArea/PressStart")->getComponent<Button>()->press();
    world.test().stepSeconds(0.3);
    EXPECT_TRUE(title().mainMenu->activeInHierarchy());
    EXPECT_FALSE(title().pressStart->activeInHierarchy());
}

TEST(Title, TheBackKeyClosesAPanelFirstThenGoesBackToTheHub) {
    WorldFixture world;
    // The title is entered through the hub's own button and not with world.enter, so the last
    // Escape is tried after the same route a player takes.
    world.test().engine().scenes().loadScene("Main");
    ASSERT_TRUE(world.waitForScene("Main"));
    world.test().stepSeconds(0.5);
    SceneObject::find("Canvas/SafeArea/Content/Menu/EnterWorld")->getComponent<Button>()->press();
    ASSERT_TRUE(world.waitForScene("Title"));
    world.test().stepSeconds(0.5);
    world.tap(KeyCode::Return);
    world.test().stepSeconds(0.3);
    title().OpenDifficultySettings();
    // Escape works one layer at a time: with the panel open it returns to the main menu, and only
    // the next one leaves the title.
    world.tap(KeyCode::Escape);
    world.test().stepSeconds(0.3);
    EXPECT_FALSE(title().difficultySettings->activeInHierarchy());
    EXPECT_TRUE(title().mainMenu->activeInHierarchy());
    world.tap(KeyCode::Escape);
    EXPECT_TRUE(world.waitForScene("Main"));
}

TEST(Title, ContinueAfterTheCreditsTakesUpTheSaveAndGivesNoGiftTwice) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    ASSERT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; }));
    ControlManager::instance->get()->mobile = false;
    // His first line, then confirm until the box closes.
    auto talkToTheElder = [&](const char* zone) {
        world.walker().PlaceAt(SceneObject::find(zone)->transform().position());
        world.test().step(3);
        world.tap(KeyCode::Return);
        // The text is copied before the confirms, since the box moves on with each of them.
        const std::string first = DialogManager::instance->get()->dialogText->text();
        for (int line = 0; line < 3; ++line) world.tap(KeyCode::Return);
        world.test().stepSeconds(3);
        return first;
    };
    EXPECT_EQ(talkToTheElder("Elder Talk"), "Chào cháu, Zuvo! Cả làng đang chờ một giọng ca mới đấy.");
    // The 50 of a new game plus the elder's 30. This is an ASSERT because the later comparisons
    // with 80 mean nothing unless the gift was given once.
    ASSERT_EQ(party().currentGold, 80);
    party().SaveData();

    ASSERT_TRUE(world.enter("Credits", false));
    world.tap(KeyCode::Return);
    ASSERT_TRUE(world.waitForScene("Title", 20));
    // The credits canvas outlives the change of scene and fades out over the title, so the menu is
    // opened only after it has had time to go.
    world.test().stepSeconds(5);
    openTheMenu(world);
    title().Continue();
    ASSERT_TRUE(world.waitForScene("HomePlayer"));
    ASSERT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; }));
    EXPECT_EQ(party().currentGold, 80);
    EXPECT_EQ(bag::countHeld(party().itemsHeld), 1);
    // The elder answers from another zone once his gift is marked as given. The new line, the
    // unchanged gold and the single item together show that the marker was restored with the rest
    // of the save.
    EXPECT_EQ(talkToTheElder("Elder Talk Again"), "Đường còn dài, nhớ ghé pha lê ký ức để lưu hành trình nhé.");
    EXPECT_EQ(party().currentGold, 80) << "the gift's marker came back with the save";
    EXPECT_EQ(bag::countHeld(party().itemsHeld), 1);
}

TEST(Title, TheTitlePlaysItsMusicOnAFirstVisitAndAfterTheCredits) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("Title", false));
    world.test().step(2);
    ASSERT_TRUE(AudioManager::instance->get()) << "the title has the role-playing sound service to play through";
    // Compared with a list of exactly one track, so a second track playing beside it fails as
    // well.
    EXPECT_EQ(test::battleMusicPlaying(), std::vector<int>{rpg_sound::kTitleMusic}) << "before any map";
    ASSERT_TRUE(world.enter("Credits", false));
    world.tap(KeyCode::Return);
    ASSERT_TRUE(world.waitForScene("Title", 20));
    world.test().step(2);
    ASSERT_TRUE(AudioManager::instance->get()) << "made again after the credits took it down";
    EXPECT_EQ(test::battleMusicPlaying(), std::vector<int>{rpg_sound::kTitleMusic}) << "after the credits";
    EXPECT_EQ(test::musicSourcesPlaying(), 1) << "and nothing else";
    // Checked once more after the credits have gone, because their removal must not stop the music
    // the title has already started.
    world.test().stepSeconds(4);
    EXPECT_EQ(test::battleMusicPlaying(), std::vector<int>{rpg_sound::kTitleMusic}) << "once the credits are gone";
    title().NewGame(1);
    ASSERT_TRUE(world.waitForScene("HomePlayer"));
    world.test().step(2);
    EXPECT_TRUE(test::battleMusicPlaying().empty()) << "the map's own music takes over";
    EXPECT_TRUE(test::fieldMusicPlaying());
}

TEST(Title, ATapEndsTheCreditsOnAPhone) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("Credits", false));
    Credits* credits = SceneObject::find("Credits Canvas")->getComponent<Credits>();
    SceneObject::find("Credits Canvas/SafeArea/TapArea")->getComponent<Button>()->press();
    EXPECT_TRUE(credits->ending());
    EXPECT_TRUE(world.waitForScene("Title", 20));
}

TEST(Title, TheCreditsTakeTheRolePlayingLayerDownOnceAndANewGameBuildsItAgain) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("HomePlayer"));
    EventManager::instance->get()->MarkEventComplete("metElder");
    ASSERT_TRUE(world.enter("Credits", false));
    world.tap(KeyCode::Return);
    Credits* credits = SceneObject::find("Credits Canvas")->getComponent<Credits>();
    EXPECT_TRUE(credits->ending());
    world.test().stepSeconds(2);
    // Sent two seconds into the ending, while it is still running. A repeated start could load the
    // title twice or take the managers down again.
    world.tap(KeyCode::Return);  // a second confirm starts nothing anew
    ASSERT_TRUE(world.waitForScene("Title", 20));
    // These objects outlive ordinary scene changes, so their absence on the title shows that the
    // credits removed them. NewGame must then work without any of them and build them again.
    EXPECT_FALSE(GameManager::instance->get());
    EXPECT_FALSE(PlayerController::instance->get());
    EXPECT_FALSE(BattleManager::instance->get());
    EXPECT_FALSE(DirectionalLight::instance->get());
    world.test().stepSeconds(4);
    EXPECT_FALSE(SceneObject::find("Credits Canvas")) << "the credits go once they have faded back in";
    openTheMenu(world);
    title().NewGame(1);
    ASSERT_TRUE(world.waitForScene("HomePlayer"));
    world.test().step(2);
    ASSERT_TRUE(GameManager::instance->get());
    // The marker was set before the credits and never saved, so the rebuilt manager must not know
    // it.
    EXPECT_FALSE(EventManager::instance->get()->CheckIfComplete("metElder"));
    EXPECT_FALSE(world.test().loggedContaining("there is no scene"));
}
