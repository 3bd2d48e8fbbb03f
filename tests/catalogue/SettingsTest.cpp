// The settings panel as packaged ("catalogue/SettingsPanel"), over a menu
// screen: its labels, the note delay's bounds, and settings that last.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/home/SettingController.h"
#include "core/AudioManager2.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Instantiate.h"
#include "platform/Haptics.h"
#include "platform/PlatformServices.h"
#include "support/MenuFixture.h"
#include "support/ScratchFolder.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// Prefixed to the short paths the tests use, so "Delay/Plus" becomes
// "SettingsPanel/Panel/Delay/Plus".
constexpr const char* kPanel = "SettingsPanel/Panel/";

// Expected labels include the colour tag around the state word, and they are compared whole, so a
// change of spacing or colour in the panel fails the tests.
std::string on(const std::string& name) { return name + " : <color=#FBAF5E>ON</color>"; }
std::string off(const std::string& name) { return name + " : <color=#FBAF5E>OFF</color>"; }

// The panel opened over the mode screen, as the hub opens it.
class SettingsPanel {
public:
    // Uses EXPECT because googletest's fatal assertions cannot be used in a constructor; a failed
    // open is recorded and the test carries on.
    explicit SettingsPanel(MenuFixture& menu) : menu_(menu) {
        EXPECT_TRUE(menu.open("ModeSelect"));
        engine::instantiate("catalogue/SettingsPanel");
        menu.test().step(2);
    }
    void press(const std::string& path) { menu_.press(std::string(kPanel) + path); }
    std::string label(const std::string& path) { return menu_.textAt(std::string(kPanel) + path); }

private:
    // Held by reference, so the fixture has to outlive the panel; the tests declare it first.
    MenuFixture& menu_;
};

}  // namespace

TEST(Settings, EachSwitchFlipsItsLabelAndItsStoredValueAndIsSavedAtOnce) {
    struct Case {
        const char* button;
        const char* name;
        const char* key;
    };
    const Case cases[] = {{"Music", "BG MUSIC", "isBgMusicOn"},
                          {"Effects", "SOUND EFFECT", "isSfxOn"},
                          {"Vibration", "VIBRATION", "isVibration"},
                          {"OpponentNotes", "OPPONENT NOTE", "isDisplayOpNote"}};
    MenuFixture menu;
    SettingsPanel panel(menu);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(panel.label(c.button), on(c.name));
        // Read just before the press, so the later comparison cannot be satisfied by a commit made
        // for an earlier switch.
        const auto commits = engine::Prefs::commitCount();
        panel.press(c.button);
        EXPECT_EQ(panel.label(c.button), off(c.name));
        // The fallback is the opposite of the expected value: a missing key would read as 1 and
        // fail. The check after the second press falls back to 0 for the same reason.
        EXPECT_EQ(engine::Prefs::getInt(c.key, 1), 0);
        EXPECT_GT(engine::Prefs::commitCount(), commits) << "saved the moment it changed";
        panel.press(c.button);
        EXPECT_EQ(panel.label(c.button), on(c.name));
        EXPECT_EQ(engine::Prefs::getInt(c.key, 0), 1);
    }
}

TEST(Settings, TheNoteDelayMovesInFiftiesAndStaysWithinFiveHundredMilliseconds) {
    MenuFixture menu;
    SettingsPanel panel(menu);
    EXPECT_EQ(panel.label("Delay/Value"), "0ms");
    for (int i = 0; i < 3; ++i) panel.press("Delay/Minus");
    EXPECT_EQ(panel.label("Delay/Value"), "-150ms");
    // Twenty steps up from -150 would reach 850; the bound holds it at 500 from the thirteenth
    // press on, since -150 + 13 * 50 = 500.
    for (int i = 0; i < 20; ++i) panel.press("Delay/Plus");
    EXPECT_EQ(panel.label("Delay/Value"), "500ms");
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 500);
    // Thirty steps down from 500 would reach -1000, so the lower bound is hit after twenty.
    for (int i = 0; i < 30; ++i) panel.press("Delay/Minus");
    EXPECT_EQ(panel.label("Delay/Value"), "-500ms");
    // Stored directly, past the buttons, so this checks that the reading side clamps too.
    engine::Prefs::setFloat("timeNoteDelay", 2000);  // written by an earlier version
    EXPECT_FLOAT_EQ(SettingController::timeNoteDelay(), 500);
}

TEST(Settings, VibrationAndMusicTurnedOffStayOffAfterARestart) {
    // Declared outside the inner scope so that the folder is still there for the second fixture.
    ScratchFolder data("settings-restart");
    {
        // The first fixture ends with this scope, so the second one on the same folder can know
        // the choices only from what was stored.
        MenuFixture menu(MenuFixture::Options{data.path()});
        SettingsPanel panel(menu);
        panel.press("Vibration");
        panel.press("Music");
        EXPECT_FALSE(PlatformServices::haptics().hapticsActive());
        EXPECT_FLOAT_EQ(AudioManager2::Instance()->musicVolume(), 0);
    }
    MenuFixture menu(MenuFixture::Options{data.path()});
    // No settings panel is opened before the next two checks: the stored choices have to be in
    // force without it.
    ASSERT_TRUE(menu.open("ModeSelect"));
    EXPECT_FALSE(PlatformServices::haptics().hapticsActive()) << "applied when the game starts";
    EXPECT_FLOAT_EQ(AudioManager2::Instance()->musicVolume(), 0);
    SettingsPanel panel(menu);
    EXPECT_EQ(panel.label("Vibration"), off("VIBRATION"));
    EXPECT_EQ(panel.label("Music"), off("BG MUSIC"));
}
