// One journey through the economy and the battles, headless: buy a potion
// in the town, save, win a battle in the field's grass (rewards on screen),
// fall to the forest master, load the last save from the game-over screen,
// and beat the master. (The credits that follow belong to the story.)
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/saving/GameOver.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/RewardScreen.h"
#include "rpg/shop/Shop.h"
#include "support/ScriptedDice.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

constexpr Vec3 kBelowTheMerchant{5.5f, 10.2f, 0};
constexpr Vec3 kInTheEastGrass{20, 15, 0};
constexpr Vec3 kBeforeTheMaster{4.5f, 12.5f, 0};
constexpr const char* kPotion = "Thuốc Hồi Máu";

struct BattleJourney : ::testing::Test {
    GameManager& party() { return *GameManager::instance->get(); }
    BattleManager& battle() { return *BattleManager::instance->get(); }
    Battle& fight() { return const_cast<Battle&>(*battle().battle()); }
    // Zuvo strikes the first living enemy whenever it is his turn, until the battle ends.
    void winWith(int enemyHp) {
        for (int i = 1; i < static_cast<int>(fight().battlers().size()); ++i) fight().battler(i).currentHp = enemyHp;
        for (int turn = 0; turn < 12 && battle().battle(); ++turn) {
            if (fight().acceptsCommand()) battle().PlayerAttack("Tấn công", fight().enemyIndices().front());
            world.test().stepSeconds(2.5);
        }
        world.test().stepSeconds(4);
    }
    void meetTheMaster() {
        world.walker().PlaceAt(kBeforeTheMaster);
        world.walk({0, 1}, 0.6);
        world.test().stepSeconds(2);
    }

    test::ScriptedDice dice;
    WorldFixture world;
};

}  // namespace

TEST_F(BattleJourney, ShopFieldBattleDefeatLoadAndTheMastersFall) {
    ASSERT_TRUE(world.enter("Town"));
    party().currentGold = 50;
    world.walker().PlaceAt(kBelowTheMerchant);
    world.walk({0, 1}, 0.4);
    Shop& shop = *Shop::instance->get();
    ASSERT_TRUE(shop.open());
    shop.OpenBuyMenu();
    shop.SelectBuySlot(0);
    shop.BuyItem();
    EXPECT_TRUE(party().HasItem(kPotion));
    EXPECT_EQ(party().currentGold, 30);
    shop.CloseShop();
    world.tap(KeyCode::Return);  // past the merchant's goodbye
    party().SaveData();

    ASSERT_TRUE(world.enter("Field"));
    world.walker().PlaceAt(kInTheEastGrass);
    dice.indices = {0, 0};
    world.holdStick({0, 1});
    ASSERT_TRUE(world.test().stepUntil([this] { return battle().battle() != nullptr; }));
    world.holdStick({0, 0});
    winWith(1);
    RewardScreen& rewards = *RewardScreen::instance->get();
    ASSERT_TRUE(rewards.open());
    EXPECT_EQ(rewards.earnedText->text(), "12 EXP\n8 Gold");
    EXPECT_EQ(rewards.itemText->text(), "None");
    rewards.CloseRewardScreen();
    EXPECT_EQ(party().currentGold, 38);
    world.test().stepSeconds(0.5);

    dice.indices = {0, 1};  // the master moves first
    meetTheMaster();
    ASSERT_NE(battle().battle(), nullptr);
    EXPECT_EQ(fight().battlers().back().characterName, "Chúa Rừng");
    fight().battler(0).currentHp = 1;
    ASSERT_TRUE(world.waitForScene("GameOver"));
    EXPECT_FALSE(party().battleActive);

    GameOver* screen = SceneObject::find("Game Over Canvas")->getComponent<GameOver>();
    ASSERT_TRUE(screen->loadButton->interactable());
    screen->loadButton->press();
    ASSERT_TRUE(world.waitForScene("Town"));
    world.test().step(3);
    EXPECT_EQ(party().currentGold, 30) << "the save made after the purchase";
    EXPECT_TRUE(party().HasItem(kPotion));

    ASSERT_TRUE(world.enter("Field"));
    dice.indices = {0, 0};
    meetTheMaster();
    ASSERT_NE(battle().battle(), nullptr);
    winWith(1);
    ASSERT_TRUE(rewards.open());
    EXPECT_EQ(rewards.itemText->text(), "Kiếm Đồng\n");
    rewards.CloseRewardScreen();
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("forestMaster"));
}
