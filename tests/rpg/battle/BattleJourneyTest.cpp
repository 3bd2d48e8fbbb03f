// One journey through the economy and the battles, headless: buy a potion
// in the town, save, win a battle in the field's grass (rewards on screen),
// fall to the forest master, load the last save from the game-over screen,
// beat the master, live through the night in the field that follows, reach
// the credits, and start a new game that begins clean.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Light2D.h"
#include "overworld/dialog/DialogManager.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/saving/GameOver.h"
#include "overworld/title/Credits.h"
#include "overworld/title/TitleScreen.h"
#include "overworld/walker/ControlManager.h"
#include "overworld/walker/DirectionalLight.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/RewardScreen.h"
#include "rpg/shop/Shop.h"
#include "rpg/menu/GameMenu.h"
#include "support/ScriptedDice.h"
#include "support/VecExpect.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

// Places on the maps. From the first three the walker is sent upwards, so each must stay below
// what he is to reach; the last is where the night scene puts him.
constexpr Vec3 kBelowTheMerchant{5.5f, 10.2f, 0};
constexpr Vec3 kInTheEastGrass{20, 15, 0};
constexpr Vec3 kBeforeTheMaster{4.5f, 12.5f, 0};
constexpr Vec3 kUnderTheNightSky{11.5f, 5.5f, 0};
// Bags are searched by name, so this must equal the item's name to the letter.
constexpr const char* kPotion = "Thuốc Hồi Máu";

using Words = std::vector<std::pair<std::string, std::string>>;  // speaker, line

// Compared with the dialog box line by line, so order, speaker and punctuation all have to match
// the game's text.
const Words kNight = {
    {"Linh", "Chúa Rừng đã chịu thua rồi! Khu rừng lại yên bình."},
    {"Linh", "Trời tối mất rồi... Sao trên cánh đồng sáng quá, Zuvo nhỉ?"},
    {"Zuvo", "Mình hát một bài ru cho cả cánh đồng nghe nhé."},
    {"Linh", "Hát đi! Mình sẽ hoà giọng cùng cậu đến sáng."},
};
const Words kDawn = {
    {"Linh", "Trời sáng rồi! Cả làng sẽ được nghe kể về chuyến đi này."},
    {"Zuvo", "Cảm ơn cậu đã đồng hành, Linh. Về làng thôi!"},
};

struct BattleJourney : ::testing::Test {
    // Looked up on each call and not kept, because the journey ends with these services destroyed
    // and made anew.
    GameManager& party() { return *GameManager::instance->get(); }
    BattleManager& battle() { return *BattleManager::instance->get(); }
    // The manager hands out a read-only battle; the cast lets a test set hit points directly. It
    // dereferences the pointer, so it may be called only while a battle is running.
    Battle& fight() { return const_cast<Battle&>(*battle().battle()); }
    // Zuvo strikes the first living enemy whenever it is his turn, until the battle ends.
    void winWith(int enemyHp) {
        // Battler 0 is Zuvo, and he fights alone here, so the others are enemies. With 1 hit point
        // left, a single strike that does damage is enough.
        for (int i = 1; i < static_cast<int>(fight().battlers().size()); ++i) fight().battler(i).currentHp = enemyHp;
        // At most 12 rounds of 2.5 s, 30 s in all, so a battle that never ends cannot hang the
        // test. While an enemy is acting no command is accepted and the round just lets time pass.
        for (int turn = 0; turn < 12 && battle().battle(); ++turn) {
            if (fight().acceptsCommand()) battle().PlayerAttack("Tấn công", fight().enemyIndices().front());
            world.test().stepSeconds(2.5);
        }
        // Time for what follows the battle, since callers look at the reward screen straight
        // afterwards.
        world.test().stepSeconds(4);
    }
    static const Light2D& light() {
        return *DirectionalLight::instance->get()->sceneObject().getComponent<Light2D>();
    }
    // The words open by themselves; each confirm shows the next line.
    void hear(const Words& words) {
        DialogManager& box = *DialogManager::instance->get();
        ASSERT_TRUE(world.test().stepUntil([&] { return box.IsShowing(); }));
        ASSERT_TRUE(ControlManager::instance->get()->mobile);
        EXPECT_TRUE(TouchControls::instance->get()->touchConfirmButton->activeInHierarchy())
            << "on a phone the on-screen confirm turns the lines";
        // The first line is already showing when the loop begins, so each pass checks and then
        // confirms. Four lines take four taps, and the last one closes the box.
        for (const auto& [speaker, line] : words) {
            EXPECT_EQ(box.nameText->text(), speaker);
            EXPECT_EQ(box.dialogText->text(), line);
            world.tap(KeyCode::Return);
        }
        EXPECT_FALSE(box.IsShowing());
    }
    void meetTheMaster() {
        // The battle draws from the dice once it begins, so callers fill dice.indices before
        // coming here.
        world.walker().PlaceAt(kBeforeTheMaster);
        world.walk({0, 1}, 0.6);
        world.test().stepSeconds(2);
    }

    // Declared before the world, so the dice are there when it boots and are still there while it
    // is torn down.
    test::ScriptedDice dice;
    WorldFixture world;
};

}  // namespace

TEST_F(BattleJourney, ShopFieldBattleDefeatLoadAndTheMastersFall) {
    ASSERT_TRUE(world.enter("Town"));
    // The gold can be followed through the whole journey: 50, less 20 for the potion, is 30; the
    // first win adds 8 for 38; loading the save goes back to 30.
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
    // This is the state that the game-over screen brings back; whatever is earned after this line
    // is lost with the defeat.
    party().SaveData();

    ASSERT_TRUE(world.enter("Field"));
    world.walker().PlaceAt(kInTheEastGrass);
    // Filled before the walk, as the encounter may begin on any step through the grass.
    dice.indices = {0, 0};
    world.holdStick({0, 1});
    // The stick is held until a battle appears and not for a fixed time, then let go so that no
    // direction stays pressed.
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
    // One hit point and the master's first move together make the defeat certain to come quickly,
    // with no command given.
    fight().battler(0).currentHp = 1;
    ASSERT_TRUE(world.waitForScene("GameOver"));
    // This flag also stops the walker; left raised, it would keep him from moving after the load.
    EXPECT_FALSE(party().battleActive);

    GameOver* screen = SceneObject::find("Game Over Canvas")->getComponent<GameOver>();
    ASSERT_TRUE(screen->loadButton->interactable());
    screen->loadButton->press();
    ASSERT_TRUE(world.waitForScene("Town"));
    world.test().step(3);
    // 30 and not 38: the 8 gold won in the grass came after the save.
    EXPECT_EQ(party().currentGold, 30) << "the save made after the purchase";
    EXPECT_TRUE(party().HasItem(kPotion));

    ASSERT_TRUE(world.enter("Field"));
    dice.indices = {0, 0};
    meetTheMaster();
    ASSERT_NE(battle().battle(), nullptr);
    winWith(1);
    // The reference taken before the defeat still serves: the reward screen lives through the
    // scene changes in between.
    ASSERT_TRUE(rewards.open());
    // A won item is listed with a line break after it, whereas the win without one showed "None".
    EXPECT_EQ(rewards.itemText->text(), "Kiếm Đồng\n");
    rewards.CloseRewardScreen();
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("forestMaster"));

    // Night falls over the field: the party stands together, the menu stays shut.
    world.test().stepSeconds(0.5);
    EXPECT_FLOAT_EQ(light().intensity(), 0.1f);
    EXPECT_EQ(light().color(), (Color{0, 0.2f, 1, 1}));
    // Nobody steered him here: the scene itself moved the walker from in front of the master.
    test::expectNear(world.walker().transform().position(), kUnderTheNightSky, 1e-3f);
    EXPECT_EQ(world.walker().animator()->getFloat("lastMoveX"), 1) << "facing Linh";
    ASSERT_TRUE(SceneObject::find("Night Companion")->activeInHierarchy());
    world.tap(KeyCode::M);
    EXPECT_FALSE(GameMenu::instance->get()->IsOpen());
    hear(kNight);
    // The words are over but the scene is not. Half a second of pushing left must not move the
    // walker.
    world.holdStick({-1, 0});
    world.test().stepSeconds(0.5);
    world.holdStick({0, 0});
    test::expectNear(world.walker().transform().position(), kUnderTheNightSky, 1e-3f);

    // The night passes in a fade; the morning has a last word, then the credits.
    ASSERT_TRUE(world.test().stepUntil([] { return EventManager::instance->get()->CheckIfComplete("dawnInField"); }));
    // Read on the very frame the dawn event completes. The light is checked one frame later, so
    // the change from night to day happens behind the black.
    EXPECT_NEAR(world.fadeAlpha(), 1, 0.05) << "black when it turns";
    world.test().step();
    EXPECT_FLOAT_EQ(light().intensity(), 1.4f);
    hear(kDawn);
    // The menu has to stay shut after the last words too, until the credits take over.
    world.tap(KeyCode::M);
    EXPECT_FALSE(GameMenu::instance->get()->IsOpen());
    ASSERT_TRUE(world.waitForScene("Credits"));
    Credits& credits = *SceneObject::find("Credits Canvas")->getComponent<Credits>();
    EXPECT_EQ(credits.creditsText->text(),
              "Hành Trình Giai Điệu\n\nÝ tưởng và lập trình\nNhóm phát triển Tunefall\n\nÂm nhạc\nBan nhạc làng sông\n\n"
              "Hình ảnh\nXưởng vẽ điểm ảnh Tunefall\n\nCảm ơn bạn đã đồng hành\ncùng Zuvo, Linh và Khang!");
    EXPECT_FALSE(credits.credits->activeSelf()) << "the end word waits for the confirm";

    // Confirm: the end word, then the whole role-playing layer goes, and the title comes.
    const Ref<AudioManager> journeysSound = AudioManager::instance->get();
    world.tap(KeyCode::Return);
    EXPECT_TRUE(credits.credits->activeSelf());
    ASSERT_TRUE(world.waitForScene("Title", 20));
    // The null handles show that these objects were really destroyed and not just hidden, so the
    // next game cannot inherit their state.
    EXPECT_FALSE(GameManager::instance->get());
    EXPECT_FALSE(PlayerController::instance->get());
    EXPECT_FALSE(GameMenu::instance->get());
    EXPECT_FALSE(journeysSound.get()) << "the title plays through a sound service of its own";
    EXPECT_FALSE(BattleManager::instance->get());
    EXPECT_FALSE(DirectionalLight::instance->get());
    // Leaves time for a canvas that outlasted the scene change to be gone as well.
    world.test().stepSeconds(5);
    EXPECT_FALSE(SceneObject::find("Credits Canvas"));

    // A new game after it: the template's party and gold, no story behind it, daylight.
    SceneObject::find("Title Canvas")->getComponent<TitleScreen>()->NewGame(1);
    ASSERT_TRUE(world.waitForScene("HomePlayer"));
    world.test().step(2);
    // The starting gold again, not the 30 of the save or what the second run left over.
    EXPECT_EQ(party().currentGold, 50);
    EXPECT_EQ(party().Member(0)->level, 1);
    EXPECT_FALSE(party().IsInParty(1));
    EXPECT_FALSE(party().HasItem(kPotion));
    EXPECT_FALSE(party().HasItem("Kiếm Đồng"));
    // Quest and event marks are held by two separate managers, so both are checked for leftovers.
    for (const char* quest : {"elderBlessing", "findCompanion", "forestMaster"}) {
        EXPECT_FALSE(QuestManager::instance->get()->CheckIfComplete(quest)) << quest;
    }
    for (const char* event : {"nightInField", "dawnInField", "journeyEnded"}) {
        EXPECT_FALSE(EventManager::instance->get()->CheckIfComplete(event)) << event;
    }
    // Neither the night's 0.1 nor the dawn's 1.4: the light starts over as well.
    EXPECT_FLOAT_EQ(light().intensity(), 1);
    EXPECT_FALSE(party().cutSceneActive);
}
