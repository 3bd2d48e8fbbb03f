// The catalogue's places on the hub "Main": the settings, ball-store and
// rate buttons open their panels, and the rate prompt's two steps, driven
// through the prompt's own buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/home/RatePopup.h"
#include "catalogue/store/StoreController.h"
#include "core/GameConstants.h"
#include "engine/prefs/Prefs.h"
#include "platform/DesktopLinkOpener.h"
#include "platform/PlatformServices.h"
#include "services/GameStatic.h"
#include "support/MenuFixture.h"
#include "support/ScratchFolder.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// Each path is built on the one before. Despite its name, RatePromptPlace also holds the settings
// panel and the ball store once they are open, which is why kPanels is used for all three.
const std::string kHub = "Canvas/SafeArea/Content/";
const std::string kPanels = kHub + "RatePromptPlace/";
const std::string kCard = kPanels + "RatePrompt/Card/";

// Goes through the hub on every call and dereferences without a test, so "Main" must be open.
// Fetching it anew also avoids keeping a reference to the prompt of an earlier fixture.
RatePopup& prompt() { return *GameStatic::ins->get()->ratePopup; }

// The cast is to a reference, so it throws std::bad_cast if the platform's link opener is of
// another type. The caller gets a copy of the requests made so far.
std::vector<LinkRequest> openedLinks() {
    return dynamic_cast<DesktopLinkOpener&>(PlatformServices::linkOpener()).requests();
}

}  // namespace

TEST(HubPanels, TheSettingsAndStoreButtonsOpenTheirPanelsOverTheHub) {
    MenuFixture menu;
    ASSERT_TRUE(menu.open("Main"));
    EXPECT_FALSE(menu.shown(kPanels + "SettingsPanel"));
    EXPECT_FALSE(menu.shown(kPanels + "BallStore"));
    EXPECT_FALSE(prompt().isShow()) << "the prompt waits for its button";

    menu.press(kHub + "SettingsPlace/Settings");
    ASSERT_TRUE(menu.shown(kPanels + "SettingsPanel"));
    EXPECT_EQ(menu.textAt(kPanels + "SettingsPanel/Panel/Music"), "BG MUSIC : <color=#FBAF5E>ON</color>");
    menu.press(kPanels + "SettingsPanel/Panel/Close");
    EXPECT_FALSE(menu.shown(kPanels + "SettingsPanel"));

    // The diamonds are added before the store is opened, so the panel has to show 40 from its
    // first frame.
    GameStatic::addDiamond(40);
    // The button and the panel are both named "BallStore"; the button sits under BallStorePlace
    // and the panel under kPanels.
    menu.press(kHub + "BallStorePlace/BallStore");
    ASSERT_TRUE(menu.shown(kPanels + "BallStore"));
    EXPECT_EQ(GameStatic::ins->get()->storeController.get()->sceneObject().name(), "BallStore");
    EXPECT_EQ(menu.textAt(kPanels + "BallStore/Panel/Diamonds"), "40");
    menu.press(kPanels + "BallStore/Panel/Close");
    EXPECT_FALSE(menu.shown(kPanels + "BallStore"));
}

TEST(RatePrompt, EachAnswerLeadsWhereItSaysAndOnlyTheStorePageCountsAsRated) {
    struct Case {
        const char* name;
        bool dislikeStep;                  // the second step is the "no thanks" one
        std::vector<const char*> answers;  // "Yes" / "No", in order
        std::vector<std::string> shownSteps;
        bool rated;
    };
    const Case cases[] = {
        {"NoAtOnce", false, {"No"}, {RatePopup::enjoy}, false},
        {"YesThenLater", false, {"Yes", "No"}, {RatePopup::enjoy, RatePopup::like}, false},
        {"YesThenStore", false, {"Yes", "Yes"}, {RatePopup::enjoy, RatePopup::like}, true},
        {"DislikeThenStore", true, {"Yes"}, {RatePopup::dont_like}, true},
        {"DislikeThenLater", true, {"No"}, {RatePopup::dont_like}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case has its own data folder, because "YesThenStore" leaves a saved rating that
        // would change the cases after it. The folder is declared before the fixture and so is
        // destroyed after it.
        ScratchFolder data("rate-prompt");
        MenuFixture menu(MenuFixture::Options{data.path()});
        ASSERT_TRUE(menu.open("Main"));
        menu.press(kHub + "SettingsPlace/Rate");
        if (c.dislikeStep) {
            // The "no thanks" step is not reached by an answer in these cases, so it is asked for
            // directly. It appears only after kReShowSeconds, and the extra 0.1 seconds steps past
            // that limit.
            prompt().showUnlike();
            menu.test().stepSeconds(RatePopup::kReShowSeconds + 0.1);
        }
        ASSERT_TRUE(prompt().isShow());
        std::vector<std::string> steps;
        for (const char* answer : c.answers) {
            // If the prompt closes too early, the loop ends and the shorter `steps` fails the
            // comparison below, instead of a button being pressed on a hidden card.
            if (!prompt().isShow()) break;
            // The text is read before the press, because the press leads on to the next step. For
            // "YesThenLater" this collects `enjoy`, then `like`.
            steps.push_back(menu.textAt(kCard + "Status"));
            menu.press(kCard + answer);
            menu.test().stepSeconds(RatePopup::kReShowSeconds + 0.1);
        }
        EXPECT_EQ(steps, c.shownSteps);
        EXPECT_FALSE(prompt().isShow()) << "every last answer hides the prompt";
        EXPECT_EQ(RatePopup::isRated(), c.rated);
        EXPECT_EQ(openedLinks().size(), c.rated ? 1u : 0u);
        if (c.rated) {
            EXPECT_EQ(openedLinks().back().url, GameConstants::STORE_LINK);
        }
        EXPECT_FALSE(menu.test().engine().quitRequested()) << "asking later never closes the game";
        EXPECT_TRUE(menu.inScene("Main"));
    }
}

TEST(RatePrompt, TheStepsCarryTheirOwnLabelsAndARatingOutlivesTheRun) {
    ScratchFolder data("rate-prompt-restart");
    {
        // The inner block ends the first run: its fixture is destroyed before a second one opens
        // the same folder, so the rating can reach the second run only through the save.
        MenuFixture menu(MenuFixture::Options{data.path()});
        ASSERT_TRUE(menu.open("Main"));
        menu.press(kHub + "SettingsPlace/Rate");
        EXPECT_EQ(menu.textAt(kCard + "Yes"), "Có chứ <3");
        EXPECT_EQ(menu.textAt(kCard + "No"), "Ghét vãi");
        menu.press(kCard + "Yes");
        // The second step comes back after a pause with its own labels, so reading them at once
        // would be too early.
        menu.test().stepSeconds(RatePopup::kReShowSeconds + 0.1);
        EXPECT_EQ(menu.textAt(kCard + "Yes"), "Ngay và luôn");
        EXPECT_EQ(menu.textAt(kCard + "No"), "Biến !!!");
        menu.press(kCard + "Yes");
    }
    MenuFixture menu(MenuFixture::Options{data.path()});
    ASSERT_TRUE(menu.open("Main"));
    EXPECT_EQ(engine::Prefs::getInt("Rated", 0), 1);
    // RandomShow() shows the prompt only now and then, so a single hidden result would prove
    // little. At odds of one in three, twelve calls would all stay hidden by luck in fewer than
    // one run in a hundred. Each call also logs one line, hence the count of 12.
    for (int i = 0; i < 12; ++i) prompt().RandomShow();
    EXPECT_FALSE(prompt().isShow()) << "a player who rated is never asked again";
    EXPECT_EQ(menu.test().countLogged(" Is rate True"), 12u);
}

TEST(RatePrompt, ThePlayerWhoHasNotRatedIsAskedAboutOneTimeInThree) {
    MenuFixture menu;
    ASSERT_TRUE(menu.open("Main"));
    int shown = 0;
    for (int i = 0; i < 300; ++i) {
        prompt().RandomShow();
        if (prompt().isShow()) ++shown;
        // Puts the prompt away before the next draw; one left open would be counted again in every
        // later round.
        prompt().NotRate();
    }
    EXPECT_TRUE(menu.test().logged(" Is rate False"));
    // One in three of 300 is about 100. The limits accept 61 to 139, wide enough for chance but
    // too narrow for odds of one in two or one in six.
    EXPECT_GT(shown, 60);
    EXPECT_LT(shown, 140);
}
