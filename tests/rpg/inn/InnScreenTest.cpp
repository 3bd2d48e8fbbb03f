/*
 * Drives the inn through the real town scene, from the walk up to the counter until the goodbye.
 * The fixture leaves each test with the inn open; Stay then takes the gold and restores the party
 * at once, while the closing of the screen follows over several seconds of stepped time. Inn,
 * GameManager and DialogManager are reached through their global instances, so the town has to be
 * loaded first.
 */
#include <gtest/gtest.h>

#include "core/RolePlayingSounds.h"
#include "engine/object/SceneObject.h"
#include "overworld/dialog/DialogManager.h"
#include "rpg/GameManager.h"
#include "rpg/inn/Inn.h"
#include "support/RolePlayingSounds.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

// Just below the innkeeper's zone by the town's square.
constexpr Vec3 kBelowTheInnkeeper{6.5f, 4.3f, 0};

struct InnScreen : ::testing::Test {
    // Reaching the counter opens the inn, so every test begins with it open. EXPECT is used since
    // gtest's ASSERT macros return from the function and do not compile in a constructor.
    InnScreen() {
        EXPECT_TRUE(world.enter("Town"));
        world.walker().PlaceAt(kBelowTheInnkeeper);
        world.walk({0, 1}, 0.4);  // up to the counter
    }
    Inn& inn() { return *Inn::instance->get(); }
    GameManager& party() { return *GameManager::instance->get(); }
    // Goes through all party slots, including members who have not joined, since the stay must
    // restore those as well. Values of 1 and 0 make sure that nobody counts as restored
    // beforehand.
    void wound() {
        for (int i = 0; i < party().PartySize(); ++i) {
            party().Member(i)->currentHP = 1;
            party().Member(i)->currentSP = 0;
        }
    }
    bool everyoneRestored() {
        for (int i = 0; i < party().PartySize(); ++i) {
            const CharacterStatus& member = *party().Member(i);
            if (member.currentHP != member.maxHP || member.currentSP != member.maxSP) return false;
        }
        return true;
    }
    WorldFixture world;
};

}  // namespace

TEST_F(InnScreen, TheExactPriceRestoresEveryMemberJoinedOrNot) {
    ASSERT_TRUE(inn().open());
    EXPECT_TRUE(party().innActive);
    wound();
    party().currentGold = inn().innPrice;
    inn().OpenInnPrompt();
    EXPECT_EQ(inn().innPromtText->text(), "Do you want to stay for 15g?");
    // Gold and health are checked before any time is stepped: Stay settles both within the call.
    inn().Stay();
    EXPECT_TRUE(everyoneRestored());
    EXPECT_FALSE(party().IsInParty(2)) << "the restored include a member who has not joined";
    EXPECT_EQ(party().currentGold, 0);
    world.test().stepSeconds(1.55);
    EXPECT_TRUE(test::effectPlaying(rpg_sound::kRest)) << "the night's lullaby behind the black";
    // 3.6 s after Stay the screen is gone and the party flags are released.
    world.test().stepSeconds(2.05);
    EXPECT_FALSE(inn().open());
    EXPECT_FALSE(party().innActive);
    EXPECT_FALSE(party().gameMenuOpen);
}

TEST_F(InnScreen, TooLittleGoldSaysSoForOneAndAHalfSecondsAndRestoresNothing) {
    wound();
    party().currentGold = inn().innPrice - 1;
    inn().Stay();
    MessageLine& line = *inn().messageLine;
    EXPECT_TRUE(line.shown());
    EXPECT_EQ(line.text(), "Not enough gold!");
    EXPECT_FALSE(everyoneRestored());
    EXPECT_EQ(party().currentGold, inn().innPrice - 1);
    // 1.4 s and then 1.6 s in total bracket the 1.5 s the message stays up. The inn itself remains
    // open, so the player can still choose.
    world.test().stepSeconds(1.4);
    EXPECT_TRUE(line.shown());
    world.test().stepSeconds(0.2);
    EXPECT_FALSE(line.shown());
    EXPECT_TRUE(inn().open());
}

TEST_F(InnScreen, ANegativePriceIsRefused) {
    // The fixture has already opened the inn; it must be closed for the checks below to show that
    // the refused call did not open it.
    inn().CloseInn();
    EXPECT_FALSE(inn().OpenInnAt(-5));
    EXPECT_TRUE(world.test().logged("Inn refused :: negative price -5"));
    EXPECT_FALSE(inn().open());
    EXPECT_FALSE(party().innActive);
}

TEST_F(InnScreen, LeavingHearsTheInnkeepersGoodbyeUnlessThereIsNone) {
    DialogManager& dialog = *DialogManager::instance->get();
    struct Case {
        const char* what;
        bool stay;
    };
    for (const Case& c : {Case{"after a stay", true}, Case{"by the exit", false}}) {
        // On the first pass the inn is still open from the fixture, and OpenInnAt must succeed
        // even so.
        ASSERT_TRUE(inn().OpenInnAt(inn().innPrice)) << c.what;
        party().currentGold = inn().innPrice;
        if (c.stay) {
            inn().Stay();
            // The goodbye comes only once the night is over, so the full 3.6 s have to pass.
            world.test().stepSeconds(3.6);
        } else {
            inn().CloseInn();
        }
        EXPECT_TRUE(dialog.IsShowing()) << c.what;
        EXPECT_EQ(dialog.nameText->text(), "Chủ quán trọ") << c.what;
        EXPECT_EQ(dialog.dialogText->text(), "Lên đường cẩn thận nhé!") << c.what;
        // Dismissing the dialog here keeps it from satisfying the next pass's IsShowing check.
        world.tap(KeyCode::Return);
        world.test().step();
        EXPECT_FALSE(dialog.IsShowing()) << c.what;
    }
    inn().sayGoodBye.clear();
    ASSERT_TRUE(inn().OpenInnAt(inn().innPrice));
    inn().CloseInn();
    EXPECT_FALSE(dialog.IsShowing()) << "no lines: the inn closes without a word";
    // With no dialog to dismiss, one step is enough to give the walker its movement back.
    world.test().step();
    EXPECT_TRUE(world.walker().canMove);
}
