/*
 * Runs conversations through the dialog box, either by standing at a character of the map and
 * tapping, or by handing lines straight to the box. The same tap opens a talk, moves it to the
 * next line and closes it after the last one. The tests follow what hangs on those moments: gifts
 * are handed over when a talk opens, while quests, events and new companions take effect when it
 * closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/dialog/DialogStarter.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "rpg/items/ItemBag.h"
#include "rpg/menu/GameMenu.h"
#include "support/StoryFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

// These strings are compared byte for byte with what the game shows and stores, accents included,
// so they must change together with the game's content.
const std::string kElderName = "Già Làng";
const std::string kPotion = "Thuốc Hồi Máu";

struct DialogBox : test::StoryFixture {
    DialogManager& box() { return *DialogManager::instance->get(); }
    // Reads the text on the screen now, so it must be called again after every tap.
    std::string line() { return box().dialogText->text(); }
    void standAtTheElder() { standAt("Elder Talk", {0, 0, 0}); }
};

// The talk has three lines and takes four taps: one opens it, two move on and the last closes it.
// The gifts are there from the first tap, the quest and event markers only after the fourth.
TEST_F(DialogBox, TheElderSpeaksLineByLineGivesHisGiftsOnceAndCompletesTheQuest) {
    standAtTheElder();
    tap();
    ASSERT_TRUE(box().IsShowing());
    EXPECT_TRUE(box().nameBox->activeInHierarchy());
    EXPECT_EQ(box().nameText->text(), kElderName);
    EXPECT_EQ(line(), "Chào cháu, Zuvo! Cả làng đang chờ một giọng ca mới đấy.") << "the opening release is ignored";
    EXPECT_TRUE(party().dialogActive);
    EXPECT_FALSE(world.walker().canMove);
    EXPECT_EQ(party().itemsHeld[0], kPotion);
    // The party starts with 50 gold and the elder adds 30.
    EXPECT_EQ(party().currentGold, 80);
    EXPECT_EQ(foundText(), "You found 30 Gold!") << "the gold message replaces the item's";

    tap();
    EXPECT_EQ(line(), "Vào nhà hát phía tây mà hát bài hướng dẫn thật hay, dân làng sẽ dựng lại cây cầu bên sông.");
    EXPECT_FALSE(QuestManager::instance->get()->CheckIfComplete("elderBlessing"));
    tap();
    EXPECT_EQ(line(), "Ông tặng cháu bình thuốc này và ít tiền lộ phí. Lên thị trấn phía bắc mà tìm bạn đồng hành nhé!");
    tap();
    EXPECT_FALSE(box().IsShowing());
    EXPECT_FALSE(party().dialogActive);
    // One frame has to pass after the closing tap before the walker is checked for being free
    // again.
    world.test().step();
    EXPECT_TRUE(world.walker().canMove);
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("elderBlessing"));
    EXPECT_TRUE(EventManager::instance->get()->CheckIfComplete("metElder"));
    EXPECT_TRUE(EventManager::instance->get()->CheckIfComplete("elderGift"));

    // Leaving and coming back loads the map anew, which shows that the second talk is chosen from
    // the stored markers and not from the state of the old objects.
    ASSERT_TRUE(world.enter("Town"));
    ASSERT_TRUE(world.enter("HomePlayer"));
    world.walker().PlaceAt(SceneObject::find("Elder Talk Again")->transform().position());
    world.test().step(3);
    EXPECT_FALSE(SceneObject::find("Elder Talk")) << "the first talk is over for good";
    tap();
    ASSERT_TRUE(box().IsShowing());
    EXPECT_EQ(line(), "Đường còn dài, nhớ ghé pha lê ký ức để lưu hành trình nhé.");
    // Still one potion and 80 gold, so the second talk has given nothing more.
    EXPECT_EQ(bag::countHeld(party().itemsHeld), 1);
    EXPECT_EQ(party().currentGold, 80);
}

// The gift is all or nothing. With no room for the potion the 30 gold is held back too, so gold
// stays at 50, and the gift event and the quest stay open until a later talk succeeds.
TEST_F(DialogBox, AFullBagKeepsEveryGiftForTheNextTalk) {
    party().itemsHeld.assign(party().itemsHeld.size(), kPotion);
    standAtTheElder();
    tap();
    EXPECT_EQ(foundText(), "You found a " + kPotion + ".\nBut your item bag is full!");
    EXPECT_EQ(party().currentGold, 50);
    EXPECT_FALSE(EventManager::instance->get()->CheckIfComplete("elderGift"));
    box().CloseDialog();
    EXPECT_FALSE(QuestManager::instance->get()->CheckIfComplete("elderBlessing")) << "the quest waits for the gift";
    // Frees exactly one slot, the last, so the potion can only land there.
    party().itemsHeld.back().clear();
    world.test().step(2);
    tap();
    EXPECT_EQ(party().itemsHeld.back(), kPotion);
    EXPECT_EQ(party().currentGold, 80);
    box().CloseDialog();
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("elderBlessing"));
}

// A missing item is treated differently from a full bag: it is logged and skipped, and the gold is
// paid, giving 50 + 30 = 80.
TEST_F(DialogBox, AGiftTheCatalogueLacksIsNoItemAndTheGoldStillComes) {
    DialogStarter* elder = SceneObject::find("Elder Talk")->getComponent<DialogStarter>();
    elder->item = "Vanished Relic";
    standAtTheElder();
    tap();
    EXPECT_TRUE(world.test().loggedContaining("Vanished Relic"));
    EXPECT_EQ(bag::countHeld(party().itemsHeld), 0);
    EXPECT_EQ(party().currentGold, 80);
}

struct LinesCase {
    const char* name;
    std::vector<std::string> lines;
    // Empty when the box is expected to be closed as soon as it is asked to show the lines.
    std::vector<std::string> shown;  // line by line, then the box closes
    std::string plate;
};

TEST_F(DialogBox, NameLinesGoToThePlateAndADialogWithNothingToShowCloses) {
    // One name line is taken off before a line is shown, and all its "//" marks are dropped, so
    // "//Bà //Tư" becomes "Bà Tư". Of two names in a row the first goes to the plate and the
    // second is shown as text with its marks. A name at the end still reaches the plate, but
    // leaves nothing to show and the box closes.
    const LinesCase cases[] = {
        {"a name and two lines", {"//An", "one", "two"}, {"one", "two"}, "An"},
        {"marks inside the name", {"//Bà //Tư", "xin chào"}, {"xin chào"}, "Bà Tư"},
        {"two names in a row", {"//A", "//B", "x"}, {"//B", "x"}, "A"},
        {"no lines", {}, {}, ""},
        {"only a name", {"//Ai"}, {}, "Ai"},
        {"a name at the end", {"hi", "//Ai"}, {"hi"}, "Ai"},
    };
    for (const LinesCase& c : cases) {
        // The plate keeps its text after a dialog closes. Without this, "no lines" would find the
        // "A" of the case before it instead of an empty plate.
        box().nameText->setText("");
        box().ShowDialogAuto(c.lines, true);
        for (const std::string& expected : c.shown) {
            ASSERT_TRUE(box().IsShowing()) << c.name << ": " << expected;
            EXPECT_EQ(line(), expected) << c.name;
            tap();
        }
        EXPECT_FALSE(box().IsShowing()) << c.name;
        EXPECT_FALSE(party().dialogActive) << c.name;
        EXPECT_EQ(box().nameText->text(), c.plate) << c.name;
    }
}

// ShowDialog swallows the first release, which belongs to the press that opened the box, so one
// tap leaves it on "one". ShowDialogAuto has no such press behind it, and the same tap moves on to
// "two".
TEST_F(DialogBox, OnlyAButtonOpenedDialogIgnoresTheFirstRelease) {
    box().ShowDialog({"one", "two"}, false);
    tap();
    EXPECT_EQ(line(), "one");
    EXPECT_FALSE(box().nameBox->activeInHierarchy());
    box().CloseDialog();
    box().ShowDialogAuto({"one", "two"}, false);
    tap();
    EXPECT_EQ(line(), "two");
}

TEST_F(DialogBox, AClosingDialogLetsTheCompanionJoinAndChangesNoQuestWithoutAName) {
    // The switch counts characters from one and IsInParty from zero, so character 2 is index 1.
    box().addToPartyCharacter2 = true;
    box().ShowDialogAuto({"Mình đi cùng cậu nhé!"}, true);
    tap();
    EXPECT_TRUE(party().IsInParty(1));
    EXPECT_FALSE(party().IsInParty(2));
    EXPECT_FALSE(box().addToPartyCharacter2) << "a join happens once";
    // No quest was named for this dialog. Looking up an empty name would leave a "does not exist"
    // line in the log, so its absence shows that no lookup was made.
    EXPECT_FALSE(world.test().loggedContaining("does not exist"));
}

TEST_F(DialogBox, LinhInTheTownJoinsThePartyWhenHerTalkEnds) {
    ASSERT_TRUE(world.enter("Town"));
    // Entering a map holds the walker for a while; the talk is started only once it is free.
    ASSERT_TRUE(world.test().stepUntil([&] { return world.walker().canMove; }));
    world.walker().PlaceAt(SceneObject::find("Challenger Talk")->transform().position() + Vec3{0, -1.2f, 0});
    world.test().step(3);
    tap();
    EXPECT_EQ(box().nameText->text(), "Linh");
    // She is not in the party while her talk is still open; the two taps below bring it to its
    // end.
    EXPECT_FALSE(party().IsInParty(1));
    tap();
    tap();
    EXPECT_FALSE(box().IsShowing());
    EXPECT_TRUE(party().IsInParty(1));
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("findCompanion"));
    EXPECT_TRUE(EventManager::instance->get()->CheckIfComplete("companionJoined"));
}

}  // namespace
