// The ball store as packaged ("catalogue/BallStore"): buying with diamonds,
// selecting, and what the cells show after the store is built again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/store/BallInfo.h"
#include "catalogue/store/StoreController.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneQueries.h"
#include "services/GameStatic.h"
#include "support/MenuFixture.h"

using namespace tunefall;
using namespace tunefall::test;

namespace {

// Prices of the packaged store: ball 0 is free.
constexpr int kPrices[] = {0, 50, 80, 120, 150, 200, 300};

// Each test gets its own MenuFixture with "ModeSelect" already open. That order matters, because
// open() writes the new store into GameStatic::ins, so the hub has to exist before a store can be
// built. A failed ASSERT in SetUp skips the test body, so no test runs against a hub that did not
// come up.
class BallStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(menu.open("ModeSelect")); }

    // The store panel as the hub opens it; a second call builds it again.
    StoreController& open() {
        // The old panel goes before the new one is instantiated, so two stores never stand side by
        // side. A BallInfo reference taken earlier is dead after this; fetch it again through
        // cell().
        if (store) engine::Object::destroyImmediate(&store->sceneObject());
        engine::SceneObject* panel = engine::instantiate("catalogue/BallStore");
        store = panel->getComponent<StoreController>();
        // The hub is pointed at the new store before its menu is shown, which also replaces a
        // pointer to the panel just destroyed.
        GameStatic::ins->get()->storeController = store;
        store->showSelectedBallMenu();
        menu.test().step(2);
        return *store;
    }
    // There is no null test here, so `ball` must be an index for which the store has a cell.
    BallInfo& cell(int ball) { return *store->cell(ball); }
    // The tests meet three values: "Selected", "Locked", and an empty text for a ball that is
    // owned but not selected.
    std::string state(int ball) { return cell(ball).selectedText->text(); }
    bool priceShown(int ball) { return cell(ball).priceObj->activeSelf(); }

    MenuFixture menu;
    StoreController* store = nullptr;
};

}  // namespace

TEST_F(BallStore, FirstOpeningShowsTheFreeBallSelectedAndThePricesOfTheRest) {
    open();
    EXPECT_EQ(state(0), "Selected");
    EXPECT_FALSE(priceShown(0));
    // Starts at 1 because ball 0 has no price to show, and ends at 6, the last index of the seven
    // prices.
    for (int ball = 1; ball < 7; ++ball) {
        EXPECT_EQ(state(ball), "Locked") << ball;
        EXPECT_TRUE(priceShown(ball));
        EXPECT_EQ(cell(ball).priceText->text(), std::to_string(kPrices[ball]));
    }
    EXPECT_EQ(store->diamondText->text(), "0");
}

TEST_F(BallStore, TappingACellBuysWhatCanBePaidAndSelectsWhatIsOwned) {
    struct Case {
        const char* what;
        int diamonds;
        bool owned;
        int tapped;
        int selectedAfter;
        int diamondsAfter;
        bool toast;
    };
    const Case cases[] = {
        {"exactly enough diamonds", 50, false, 1, 1, 0, false},
        {"one diamond short", 79, false, 2, 0, 79, true},
        {"owned earlier: no charge", 0, true, 3, 3, 0, false},
        {"the selected ball: only the click", 10, false, 0, 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the save is wiped first; otherwise ball 1, bought in the
        // first case, would still be owned in the later ones. The case's values are written before
        // open() so that the panel is built over them.
        engine::Prefs::deleteAll();
        engine::Prefs::setInt("num_diamond", c.diamonds);
        if (c.owned) GameStatic::unLockBall(c.tapped);
        open();
        // Toasts of an earlier case may still be in the list, so only the growth during this tap
        // is compared.
        const std::size_t toastsBefore = menu.toasts().size();
        cell(c.tapped).selectBall();
        EXPECT_EQ(GameStatic::getBallSelected(), c.selectedAfter);
        EXPECT_EQ(GameStatic::getNumDiamond(), c.diamondsAfter);
        EXPECT_EQ(store->diamondText->text(), std::to_string(c.diamondsAfter));
        EXPECT_EQ(state(c.selectedAfter), "Selected");
        // Ball 0 stays owned when another ball is selected, so its text becomes empty and not
        // "Locked".
        if (c.selectedAfter != 0) EXPECT_EQ(state(0), "");
        EXPECT_EQ(menu.toasts().size(), toastsBefore + (c.toast ? 1 : 0));
        if (c.toast) {
            EXPECT_EQ(menu.toasts().back(), "Không đủ kim cương!");
            EXPECT_TRUE(menu.test().logged("Not enough diamond!"));
            EXPECT_EQ(state(c.tapped), "Locked");
        }
    }
}

TEST_F(BallStore, APaymentAndTheBallItBuysAreOneSave) {
    engine::Prefs::setInt("num_diamond", 200);
    open();
    // Counted after open(), so that saves made while the store is built are left out. The purchase
    // itself takes 150 from 200 and must raise the count by exactly one, although it changes both
    // the diamonds and the ownership.
    const auto commits = engine::Prefs::commitCount();
    GameStatic::buyBall(4, 150);
    EXPECT_EQ(engine::Prefs::commitCount(), commits + 1);
    EXPECT_EQ(GameStatic::getNumDiamond(), 50);
    EXPECT_TRUE(GameStatic::isUnlockBall(4));
}

TEST_F(BallStore, ABoughtBallStillShowsAsOwnedWhenTheStoreIsBuiltAgain) {
    engine::Prefs::setInt("num_diamond", 130);
    open();
    // Buying ball 1 leaves 130 - 50 = 80 diamonds. Going back to ball 0 then makes ball 1 owned
    // but not selected, the state that the rebuilt store has to show.
    cell(1).selectBall();
    cell(0).selectBall();
    open();
    EXPECT_EQ(state(0), "Selected");
    EXPECT_EQ(state(1), "");
    EXPECT_FALSE(priceShown(1));
    EXPECT_EQ(state(2), "Locked");
    cell(1).selectBall();
    EXPECT_EQ(GameStatic::getNumDiamond(), 80) << "an owned ball costs nothing again";
}

TEST_F(BallStore, AStoredSelectionThatNamesNoBallFallsBackToTheFirst) {
    // The seven balls are numbered 0 to 6, so 42 names none of them. It is saved before open()
    // because the fallback is expected from a freshly built store.
    GameStatic::saveBallSelected(42);
    open();
    EXPECT_EQ(state(0), "Selected");
    EXPECT_EQ(store->selectedBall(), 0);
}

TEST_F(BallStore, PicturesTintsAndPricesShorterThanTheStoreAreReadWithinTheirLength) {
    StoreController& shop = open();
    // The three lists are cut to different lengths: three pictures, one tint and two prices. An
    // index past the end takes the last entry, so ball 5 gets picture 2 and ball 6 gets the only
    // tint and the price 40.
    shop.ballsSprite.resize(3);
    shop.ballsColor = {engine::Color{1, 0, 0, 1}};
    shop.ballsPrice = {0, 40};
    EXPECT_EQ(shop.spriteOf(5), shop.ballsSprite[2]);
    EXPECT_EQ(shop.spriteOf(12), shop.ballsSprite[2]);  // ball 12 is picture 2 of the cycle of ten
    EXPECT_FLOAT_EQ(shop.colorOf(6).r, 1);
    EXPECT_EQ(shop.priceOf(6), 40);
    shop.ballsSprite.clear();
    shop.ballsColor.clear();
    shop.ballsPrice.clear();
    // Empty lists have no last entry to fall back on, so the answers are no picture, a tint with
    // full green and a price of 0. Green is compared because the red tint used above has none, so
    // a leftover of it would show.
    EXPECT_EQ(shop.spriteOf(3), nullptr);
    EXPECT_FLOAT_EQ(shop.colorOf(3).g, 1);
    EXPECT_EQ(shop.priceOf(3), 0);
}
