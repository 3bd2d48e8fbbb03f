/*
 * Drives battles on the Field map through BattleManager, from the step into the grass to the
 * closed reward screen, and checks both what is displayed and the state left behind. The fixture
 * scripts the dice and enters the map, placeAt or fight brings a battle about, and the tests step
 * the clock past each wait before they read labels, HP or flags. Scripted draws have to be in
 * place before the call that uses them. Battlers are numbered through the active party first and
 * then the enemies, so with Zuvo alone the first enemy is 1.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "overworld/markers/MarkerObjectActivator.h"
#include "overworld/markers/QuestManager.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/BattleStarter.h"
#include "rpg/battle/RewardScreen.h"
#include "rpg/battle/widgets/DamageNumber.h"
#include "rpg/shop/MessageLine.h"
#include "support/ScriptedDice.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::WorldFixture;

namespace {

// Inside the east grass of the field, right under the trees at its top.
constexpr Vec3 kInTheEastGrass{20, 15, 0};
// On the field's path, outside every zone.
constexpr Vec3 kOnThePath{13, 8, 0};

struct BattleLayer : ::testing::Test {
    BattleLayer() {
        // Set ahead of enter(), so the draws made for the new map already find them. Walking uses
        // up the 2.0, and the 5.0 is what the starter holds after its first battle.
        dice.factors = {2.0f, 5.0f};  // the east grass's first countdowns
        EXPECT_TRUE(world.enter("Field"));
    }

    BattleManager& battle() { return *BattleManager::instance->get(); }
    GameManager& party() { return *GameManager::instance->get(); }
    BattleStarter& eastGrass() { return *SceneObject::find("Encounters East")->getComponent<BattleStarter>(); }
    // The two steps let the zone notice the walker, so playerInZone can be read as soon as this
    // returns.
    void placeAt(Vec3 at) {
        world.walker().PlaceAt(at);
        world.test().step(2);
    }
    // Starts a battle the way a zone does once its fade is black.
    void fight(const std::vector<std::string>& enemies, int firstBattler = 0, bool noRetreat = false) {
        // This replaces any indices still queued, so a test that needs further draws sets them
        // after fight(). The final step lets the new battle run one frame before the test acts on
        // it.
        dice.indices = {firstBattler};
        ASSERT_TRUE(battle().BattleStart(enemies, noRetreat));
        world.test().step();
    }
    // The path is relative to the manager's own object. The result is null when nothing lies at
    // that path.
    Text* label(const char* path) {
        SceneObject* object = battle().sceneObject().findChild(path);
        return object ? object->getComponent<Text>() : nullptr;
    }
    // Reads the battle's own copy of the HP, which can be below zero until the battle is next
    // updated. It needs a battle under way.
    int hp(int battler) { return battle().battle()->battlers()[static_cast<std::size_t>(battler)].currentHp; }

    // Declared before the world, so the dice are built first and destroyed last.
    test::ScriptedDice dice;
    WorldFixture world;
};

}  // namespace

TEST_F(BattleLayer, TheBattleManagerIsMadeOnceAndKeptAcrossMaps) {
    ASSERT_NE(BattleManager::instance->get(), nullptr);
    BattleManager* first = &battle();
    ASSERT_TRUE(world.enter("Town"));
    EXPECT_EQ(&battle(), first);
    EXPECT_EQ(world.test().engine().scenes().activeSceneName(), "Town");
}

TEST_F(BattleLayer, TheEastGrassBattlesAfterTheDrawnWalkingTime) {
    placeAt(kInTheEastGrass);
    EXPECT_TRUE(eastGrass().playerInZone);
    // Three seconds are longer than the drawn 2.0, so a countdown that also ran while standing
    // would have started a battle here.
    world.test().stepSeconds(3);
    EXPECT_FALSE(party().battleActive) << "standing still spends nothing";
    dice.indices = {0, 0};  // the first encounter, Zuvo first
    world.holdStick({0, 1});
    world.test().stepSeconds(1.9);
    EXPECT_FALSE(party().battleActive);
    // 1.9 + 0.2 = 2.1 seconds of walking, just past the drawn 2.0, while the 1.9 alone falls
    // short.
    world.test().stepSeconds(0.2);
    world.holdStick({0, 0});
    EXPECT_TRUE(party().battleActive);
    // battleActive is raised as soon as the countdown ends, but the Battle object is made only
    // after the fade, so the test waits before it looks inside.
    world.test().stepSeconds(1.6);
    ASSERT_NE(battle().battle(), nullptr);
    ASSERT_EQ(battle().battle()->battlers().size(), 2u);  // Zuvo and one slug
    EXPECT_EQ(battle().battle()->battlers()[1].characterName, "Sên Xanh");
    EXPECT_FLOAT_EQ(eastGrass().countdown(), 5.0f) << "the next countdown is drawn at once";
}

TEST_F(BattleLayer, NoBattleWhileAMenuIsOpenOutsideTheZonesOrWithEncountersOff) {
    struct Case {
        const char* what;
        Vec3 at;
        std::function<void(GameManager&)> set;
    };
    const std::vector<Case> cases = {
        {"a menu open", kInTheEastGrass, [](GameManager& m) { m.gameMenuOpen = true; }},
        {"outside the zones", kOnThePath, [](GameManager&) {}},
        {"encounters off", kInTheEastGrass, [](GameManager& m) { m.noEncounters = true; }},
    };
    for (const Case& c : cases) {
        placeAt(c.at);
        c.set(party());
        world.holdStick({0, 1});
        // Six seconds of held stick are three times the first countdown of 2.0, so a condition
        // that failed to hold the starter back would show.
        world.test().stepSeconds(6);
        world.holdStick({0, 0});
        EXPECT_FALSE(party().battleActive) << c.what;
        EXPECT_EQ(battle().battle(), nullptr) << c.what;
        // Both switches go back, so the next case is decided by its own condition alone.
        party().gameMenuOpen = party().noEncounters = false;
    }
}

TEST_F(BattleLayer, AnAttackLandsOnceShowsItsNumberAndEndsTheTurn) {
    fight({"Dơi", "Sên Xanh"});
    ASSERT_TRUE(battle().battle()->acceptsCommand());
    battle().OpenAttackTargets();
    EXPECT_EQ(label("Battle Scene/SafeArea/Target Menu/Target 0/Name")->text(), "Dơi 1");
    EXPECT_EQ(label("Battle Scene/SafeArea/Target Menu/Target 1/Name")->text(), "Sên Xanh 2");
    dice.factors = {1.0f};
    battle().PlayerAttack("Tấn công", 1);
    battle().PlayerAttack("Tấn công", 2);  // a second press during the attack
    EXPECT_FALSE(battle().battleMenu->activeSelf()) << "committing hides the menu";
    world.test().stepSeconds(0.55);
    // The blow takes 14 HP down to -8 and nothing clamps it yet. The battle's later update brings
    // it to 0, which the check after the next second sees.
    EXPECT_EQ(hp(1), 14 - 22) << "(8 + 3) / (1 + 0) x 2";
    EXPECT_EQ(hp(2), 20);
    EXPECT_TRUE(world.test().logged("Zuvo is dealing 22(22) damage to Dơi"));
    EXPECT_NE(SceneObject::find("Damage Number"), nullptr);
    world.test().stepSeconds(1.0);
    EXPECT_EQ(hp(1), 0) << "knocked out and clamped";
    EXPECT_EQ(battle().battle()->currentTurn(), 2) << "the knocked-out bat is skipped";
}

TEST_F(BattleLayer, NotEnoughSpBringsTheMenuBackEvenWithoutAWait) {
    fight({"Sên Xanh"});
    // With no display time for the prompt, the menu has to be back by the time ChooseSkill
    // returns; no frame is stepped before the checks.
    battle().battlePrompts->awakeTime = 0;
    battle().OpenSkillMenu();
    battle().ChooseSkill("Nốt Cao", 99);
    EXPECT_EQ(label("Battle Scene/SafeArea/Prompt/Text")->text(), "Not Enough SP!");
    EXPECT_FALSE(battle().skillMenu->activeSelf());
    EXPECT_TRUE(battle().battleMenu->activeSelf());
    EXPECT_TRUE(battle().battle()->acceptsCommand());
}

TEST_F(BattleLayer, VictoryShowsTheRewardsAndClosingGrantsThemToTheStanding) {
    // With Linh active the battlers are Zuvo 0, Linh 1 and the slug 2, which is why the blows
    // below aim at 2.
    CharacterStatus& zuvo = *party().Member(0);
    CharacterStatus& linh = *party().Member(1);
    linh.sceneObject().setActive(true);
    fight({"Sên Xanh"});
    // Written after the start of the battle and before its end, so these are the rewards the
    // screen shows: 100 EXP, 12 gold and no items.
    battle().rewards = {100, 12, {}, {}};
    const int goldBefore = party().currentGold;
    dice.factors = {1.0f, 1.0f};
    // Linh falls, then Zuvo finishes the slug in two blows of 11.
    const_cast<Battle*>(battle().battle())->battler(1).currentHp = 0;
    battle().PlayerAttack("Tấn công", 2);
    world.test().stepSeconds(1.6);
    world.test().stepSeconds(2.5);  // the slug's turn
    battle().PlayerAttack("Tấn công", 2);
    world.test().stepSeconds(6);
    RewardScreen& rewards = *RewardScreen::instance->get();
    ASSERT_TRUE(rewards.open());
    EXPECT_EQ(rewards.earnedText->text(), "100 EXP\n12 Gold");
    EXPECT_EQ(rewards.itemText->text(), "None");
    EXPECT_EQ(linh.currentHP, 0) << "the copy-back does not revive";
    // Nothing is granted until the screen closes. Linh has 0 HP at that point and gets no EXP,
    // while the gold goes to the party as a whole.
    rewards.CloseRewardScreen();
    EXPECT_EQ(party().currentGold, goldBefore + 12);
    EXPECT_EQ(zuvo.level, 2) << "100 EXP lead to level 2";
    EXPECT_EQ(zuvo.maxHP, 104) << "grown in single precision";
    EXPECT_EQ(linh.level, 1);
    EXPECT_EQ(linh.currentEXP, 0);
    world.test().stepSeconds(0.2);
    EXPECT_FALSE(party().battleActive);
    EXPECT_TRUE(world.walker().canMove);
}

TEST_F(BattleLayer, ARefusedSetUpGivesTheFieldBack) {
    // Raised by hand as it would stand after a zone's fade. A refusal has to lower it again, or
    // the field would go on believing a battle is running.
    party().battleActive = true;
    EXPECT_FALSE(battle().BattleStart({"Sên Xanh", "Dơi", "Dơi", "Dơi"}, false));
    EXPECT_TRUE(world.test().logged("BattleStart refused :: 4 enemies for 3 positions"));
    EXPECT_FALSE(party().battleActive);
    EXPECT_FALSE(battle().battleScene->activeSelf());
}

TEST_F(BattleLayer, TheForestMasterCannotBeFledAndBattlesOnce) {
    SceneObject* zone = SceneObject::find("Forest Master");
    ASSERT_NE(zone, nullptr);
    dice.indices = {0, 0};
    placeAt({4.5f, 15, 0});
    // No stick is held: entering this zone is enough to start its battle, without any walking
    // time.
    world.test().stepSeconds(2);
    ASSERT_NE(battle().battle(), nullptr);
    EXPECT_EQ(battle().battle()->battlers().back().characterName, "Chúa Rừng");
    EXPECT_FALSE(zone->activeSelf()) << "a single battle switches its zone off";
    battle().Retreat();
    EXPECT_EQ(label("Battle Scene/SafeArea/Prompt/Text")->text(), "Retreat is impossible!");
    EXPECT_TRUE(battle().battle()->running());
}

TEST_F(BattleLayer, DefeatClearsTheMarkersAndLeavesTheBattle) {
    QuestManager& quests = *QuestManager::instance->get();
    quests.MarkQuestComplete("elderBlessing");
    fight({"Người Đá"}, 1);
    const_cast<Battle*>(battle().battle())->battler(0).currentHp = 0;
    // Called directly, so the defeat is handled at once and the marker can be checked before any
    // frame passes. Leaving the battle takes the two seconds that follow.
    battle().UpdateBattle();
    EXPECT_FALSE(quests.CheckIfComplete("elderBlessing")) << "cleared in memory until the save loads";
    world.test().stepSeconds(2);
    EXPECT_EQ(battle().battle(), nullptr);
    EXPECT_FALSE(party().battleActive);
    EXPECT_FALSE(battle().battleScene->activeSelf());
}

TEST_F(BattleLayer, BeatingTheForestMasterCompletesItsQuestAndKeepsItAway) {
    dice.indices = {0, 0};
    placeAt({4.5f, 15, 0});
    world.test().stepSeconds(2);
    ASSERT_NE(battle().battle(), nullptr);
    // The manager hands out a read-only battle, so the cast is needed to write HP. With 1 left, a
    // single blow ends the fight.
    const_cast<Battle*>(battle().battle())->battler(1).currentHp = 1;
    battle().PlayerAttack("Tấn công", 1);
    world.test().stepSeconds(9);  // the blow, the victory fanfare, the fade
    RewardScreen& rewards = *RewardScreen::instance->get();
    ASSERT_TRUE(rewards.open());
    EXPECT_EQ(rewards.itemText->text(), "Kiếm Đồng\n");
    rewards.CloseRewardScreen();
    EXPECT_TRUE(QuestManager::instance->get()->CheckIfComplete("forestMaster"));
    EXPECT_TRUE(party().HasItem("Kiếm Đồng"));

    // Leaving and coming back loads the Field again, so the master's absence must come from the
    // completed quest and not from the zone that the battle switched off.
    ASSERT_TRUE(world.enter("Town"));
    ASSERT_TRUE(world.enter("Field"));
    const auto* watch = SceneObject::find("Forest Master Watch")->getComponent<QuestObjectActivator>();
    ASSERT_NE(watch, nullptr);
    EXPECT_FALSE(watch->objectToActivate->activeSelf()) << "the master stays away once beaten";
}
