// The home screen as shipped ("Home"): continuing into the overworld where
// the player left it, or a new game from a wiped save.
#include <gtest/gtest.h>

#include "catalogue/home/HomeController.h"
#include "core/AudioManager2.h"
#include "engine/scene/SceneQueries.h"
#include "platform/Haptics.h"
#include "platform/PlatformServices.h"
#include "engine/prefs/Prefs.h"
#include "services/GameStatic.h"
#include "services/UserLocalData.h"
#include "support/MenuFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// Paths given to press() are relative to this prefix, while menu.shown() takes the full path and
// needs the prefix added by the caller.
constexpr const char* kScreen = "Canvas/SafeArea/Content/";

class Home : public ::testing::Test {
protected:
    void press(const std::string& path) { menu.press(std::string(kScreen) + path); }
    MenuFixture menu;
};

}  // namespace

TEST_F(Home, OpeningCountsAGameStartAndPlaysTheMenuTheme) {
    // Read before the screen opens, since opening is what raises the number.
    const int before = UserLocalData::getNumberTimePlayGame();
    ASSERT_TRUE(menu.open("Home"));
    // The hub counts the launch once per run; the home screen counts itself.
    EXPECT_EQ(UserLocalData::getNumberTimePlayGame(), before + 2);
    EXPECT_TRUE(menu.test().logged("Quality setting Standard"));
    ASSERT_NE(AudioManager2::Instance()->GetBgmClip(), nullptr);
}

TEST_F(Home, ContinueEntersTheStoredOverworldSceneOnce) {
    UserLocalData::Instance()->setCurrentPlayerScene("HomePlayer");
    ASSERT_TRUE(menu.open("Home"));
    // The second press comes while the first is still being carried out. It must neither fail nor
    // start the entry over, which would push the scene change past the time allowed below.
    press("Continue");
    press("Continue");
    EXPECT_TRUE(engine::findFirstActive<HomeController>()->isEntering);
    // The two waits add up: the scene must not be there after 0.8 seconds but must be by 1.3
    // seconds in all.
    EXPECT_FALSE(menu.waitForScene("HomePlayer", 0.8)) << "a second behind the overlay first";
    EXPECT_TRUE(menu.waitForScene("HomePlayer", 0.5));
}

TEST_F(Home, AStoredSceneThatDoesNotExistEntersTheFirstMap) {
    UserLocalData::Instance()->setCurrentPlayerScene("MapThatWasRemoved");
    ASSERT_TRUE(menu.open("Home"));
    press("Continue");
    EXPECT_TRUE(menu.waitForScene("HomePlayer", 2));
    EXPECT_TRUE(menu.test().logged("The stored overworld scene MapThatWasRemoved does not exist; entering HomePlayer"));
}

TEST_F(Home, ANewGameAsksFirstThenWipesEverySavedValueAndEntersTheFirstMap) {
    // The values come from separate parts of the save: a score, a setting and the player's place.
    // Vibration is set to 0, the opposite of the default read back below, so a value that survived
    // the wipe would be noticed.
    GameStatic::saveHighScore("tutorial", 900);
    engine::Prefs::setInt("isVibration", 0);
    UserLocalData::Instance()->setCurrentPlayerScene("MapThatWasRemoved");
    ASSERT_TRUE(menu.open("Home"));
    EXPECT_FALSE(menu.shown(std::string(kScreen) + "ConfirmNewGame"));
    press("NewGame");
    ASSERT_TRUE(menu.shown(std::string(kScreen) + "ConfirmNewGame"));
    press("ConfirmNewGame/Panel/Cancel");
    EXPECT_FALSE(menu.shown(std::string(kScreen) + "ConfirmNewGame"));
    // Cancel closes the question and leaves the save as it was, so the score is still 900.
    EXPECT_EQ(GameStatic::getHighScore("tutorial"), 900);
    press("NewGame");
    press("ConfirmNewGame/Panel/Confirm");
    EXPECT_EQ(GameStatic::getHighScore("tutorial"), 0);
    // The default passed here is 1, so a missing key and a stored 1 both pass; only the old 0
    // fails.
    EXPECT_EQ(engine::Prefs::getInt("isVibration", 1), 1);
    // The running haptics service has to follow the wipe too, not just the saved number.
    EXPECT_TRUE(PlatformServices::haptics().hapticsActive());
    EXPECT_TRUE(menu.waitForScene("HomePlayer", 2));
}
