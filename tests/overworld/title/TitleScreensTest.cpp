// Draws the role-playing title, the night in the field after the forest
// master's fall and the credits offscreen on every screen shape into
// $TUNEFALL_SCREENSHOT_DIR: the press-start line, the main menu (with a save,
// keys on Continue), the difficulty choice, the delete-save question, the
// night's first words and the credits roll. Runs only when that variable is
// set (tools/screenshots.sh refreshes docs/screenshots with it).
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/title/TitleScreen.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "support/PhoneShapes.h"
#include "support/ScreenshotFile.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

// Flat panels over a picture, and the credits' light text on the night: few
// colours (fewer still on the small landscape screen), but not blank.
constexpr std::size_t kFewColours = 8;
constexpr std::size_t kPanelColours = 24;

class TitleScreens : public ScreensOnShapes {};

TEST_P(TitleScreens, TheTitleItsPanelsTheNightInTheFieldAndTheCredits) {
    WorldFixture world(offscreenGame(GetParam()));
    fitSafeArea(GetParam());
    ASSERT_TRUE(world.enter("HomePlayer"));
    GameManager::instance->get()->SaveData();
    ControlManager::instance->get()->mobile = false;
    ASSERT_TRUE(world.enter("Title", false));
    TitleScreen& title = *SceneObject::find("Title Canvas")->getComponent<TitleScreen>();
    world.test().stepSeconds(1);
    writeScreenshot(world.test().engine(), shot("title-press-start"), kPanelColours);
    title.PressStart();
    world.test().stepSeconds(0.5);
    writeScreenshot(world.test().engine(), shot("title-menu"), kPanelColours);
    title.OpenDifficultySettings();
    world.test().step();
    writeScreenshot(world.test().engine(), shot("title-difficulty"), kPanelColours);
    title.Back();
    title.OpenDeletePrompt();
    world.test().step();
    writeScreenshot(world.test().engine(), shot("title-delete-save"), kPanelColours);

    ASSERT_TRUE(world.enter("Field"));
    QuestManager::instance->get()->MarkQuestComplete("forestMaster");
    world.test().stepSeconds(1.5);
    writeScreenshot(world.test().engine(), shot("night-field"), kPanelColours);

    ASSERT_TRUE(world.enter("Credits", false));
    world.test().stepSeconds(1);
    writeScreenshot(world.test().engine(), shot("credits"), kFewColours);
}

INSTANTIATE_TEST_SUITE_P(Phones, TitleScreens, phoneShapes(), shapeName);

}  // namespace
