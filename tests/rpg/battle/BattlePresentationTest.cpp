/*
 * Checks what accompanies a battle: which music and effects play, and how the battlers, the blow
 * effects and the item picture look at a given moment. BattleSounds enters the Field with scripted
 * dice, and BattleLooks adds access to the battlers' views on top of it. Tests change the rules'
 * state through rules(), let the manager act, and then step the clock either by a fixed time or
 * with stepUntil. Sounds are read while they still play, so the moment of a check matters as much
 * as its result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/RolePlayingSounds.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneQueries.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "overworld/walker/ControlManager.h"
#include "rpg/GameManager.h"
#include "rpg/battle/BattleManager.h"
#include "rpg/battle/RewardScreen.h"
#include "rpg/battle/widgets/AttackEffect.h"
#include "rpg/battle/widgets/BattleCharacter.h"
#include "rpg/items/Item.h"
#include "support/RolePlayingSounds.h"
#include "support/ScriptedDice.h"
#include "support/WorldFixture.h"

using namespace engine;
using namespace tunefall;
using namespace tunefall::test;

namespace {

constexpr Vec3 kInTheEastGrass{20, 15, 0};
constexpr const char* kPotion = "Thuốc Hồi Máu";

// Unlike the countdowns, the dice are left unscripted on entry. Tests that care about a draw set
// it themselves just before the call that uses it.
struct BattleSounds : ::testing::Test {
    BattleSounds() { EXPECT_TRUE(world.enter("Field")); }

    BattleManager& battle() { return *BattleManager::instance->get(); }
    GameManager& party() { return *GameManager::instance->get(); }
    // The manager gives only const access to its battle. The cast lets tests write HP and SP
    // directly, and it needs a battle under way, since the pointer is dereferenced at once.
    Battle& rules() { return *const_cast<Battle*>(battle().battle()); }
    void fight(const std::vector<std::string>& enemies) {
        // Index 0 gives Zuvo the first turn, so a test can issue a command straight away.
        dice.indices = {0};
        ASSERT_TRUE(battle().BattleStart(enemies, false));
        world.test().step();
    }
    // Steps frame by frame until `done` holds; false after `seconds`.
    bool stepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // closing call after the loop catches a condition that came true on the very last step.
        for (double waited = 0; waited < seconds; waited += 1.0 / 60) {
            if (done()) return true;
            world.test().step();
        }
        return done();
    }
    // Zuvo strikes the one enemy down.
    void winAtOnce() {
        // Enemy 1 exists only while Zuvo fights alone; in a larger party that number is a member.
        // It must be Zuvo's turn. The call returns before the blow lands, so callers wait for its
        // result.
        rules().battler(1).currentHp = 1;
        dice.factors = {1.0f};
        battle().PlayerAttack("Tấn công", 1);
    }

    test::ScriptedDice dice;
    WorldFixture world;
};

}  // namespace

// Builds its own world, because it needs no battle and so none of the fixture's helpers.
TEST(RolePlayingSoundTable, TheServiceListsTheClipsInTheOrderTheGameNamesThem) {
    WorldFixture world;
    ASSERT_TRUE(world.enter("Field"));
    struct Source {
        int index;
        const char* clip;
    };
    // Each row ties an index constant to the clip expected at that place in the service's list. A
    // clip inserted or moved in the service without its constant fails on the row it displaces.
    const std::vector<Source> effects = {
        {rpg_sound::kConfirm, "Audio/rpgConfirm"},     {rpg_sound::kCursor, "Audio/rpgCursor"},
        {rpg_sound::kHeal, "Audio/rpgHeal"},           {rpg_sound::kCancel, "Audio/rpgCancel"},
        {rpg_sound::kHit, "Audio/rpgHit"},             {rpg_sound::kSkill, "Audio/rpgSkill"},
        {rpg_sound::kRest, "Audio/rpgRest"},           {rpg_sound::kLevelUp, "Audio/rpgLevelUp"},
        {rpg_sound::kChestOpen, "Audio/rpgChestOpen"}, {rpg_sound::kItemGet, "Audio/rpgItemGet"},
        {rpg_sound::kSave, "Audio/rpgSave"},           {rpg_sound::kBuy, "Audio/rpgBuy"}};
    const std::vector<Source> music = {{rpg_sound::kTitleMusic, "Audio/lumoraTheme"},
                                       {rpg_sound::kBattleIntroMusic, "Audio/rpgBattleIntro"},
                                       {rpg_sound::kBattleMusic, "Audio/rpgBattleLoop"},
                                       {rpg_sound::kVictoryIntroMusic, "Audio/rpgVictoryIntro"},
                                       {rpg_sound::kVictoryMusic, "Audio/rpgVictoryLoop"},
                                       {rpg_sound::kNightMusic, "Audio/rpgNight"},
                                       {rpg_sound::kGameOverMusic, "Audio/gameOver"}};
    AudioManager& sound = rolePlayingSound();
    // The sizes are compared first, because the rows alone would not notice an extra clip at the
    // end and the loop indexes the lists directly.
    ASSERT_EQ(sound.sfx.size(), effects.size());
    ASSERT_EQ(sound.bgm.size(), music.size());
    // The pairs hold pointers, so neither the audio sources nor the tables are copied.
    for (const auto& [list, expected] : {std::pair{&sound.sfx, &effects}, std::pair{&sound.bgm, &music}}) {
        for (const Source& source : *expected) {
            const AudioSource* played = (*list)[static_cast<std::size_t>(source.index)].get();
            ASSERT_NE(played, nullptr) << source.clip;
            ASSERT_NE(played->clip(), nullptr) << source.clip << " is packaged";
            EXPECT_EQ(played->clip()->name(), source.clip) << "index " << source.index;
            EXPECT_FALSE(played->isPlaying()) << source.clip << " waits to be asked";
        }
    }
    // The pieces that have to last as long as the player stays must loop. The two intros must not,
    // since their end is what lets the loop take over.
    for (int loop : {rpg_sound::kBattleMusic, rpg_sound::kVictoryMusic, rpg_sound::kNightMusic})
        EXPECT_TRUE(sound.bgm[static_cast<std::size_t>(loop)]->loop()) << loop;
    for (int intro : {rpg_sound::kBattleIntroMusic, rpg_sound::kVictoryIntroMusic})
        EXPECT_FALSE(sound.bgm[static_cast<std::size_t>(intro)]->loop()) << intro;
}

TEST_F(BattleSounds, AnEncounterPlaysItsIntroThenItsLoopAndAWinHandsBackOnlyTheFieldMusic) {
    ASSERT_TRUE(fieldMusicPlaying()) << "the field's own music to begin with";
    dice.indices = {0, 0};  // the first encounter, Zuvo first
    world.walker().PlaceAt(kInTheEastGrass);
    world.holdStick({0, 1});
    ASSERT_TRUE(stepUntil([&] { return party().battleActive; }, 3));
    world.holdStick({0, 0});
    EXPECT_EQ(battleMusicPlaying(), std::vector<int>{rpg_sound::kBattleIntroMusic});
    EXPECT_FALSE(fieldMusicPlaying()) << "the field's music stops as the battle's begins";

    // This waits for the first frame on which the list is anything but the intro alone. The exact
    // comparison after it therefore fails both on a silent gap and on intro and loop sounding
    // together.
    ASSERT_TRUE(stepUntil([&] { return battleMusicPlaying() != std::vector<int>{rpg_sound::kBattleIntroMusic}; }, 4));
    EXPECT_EQ(battleMusicPlaying(), std::vector<int>{rpg_sound::kBattleMusic}) << "the loop follows the intro";
    // battleActive came true before the battle itself existed. winAtOnce writes into that battle,
    // so it has to be there by now.
    ASSERT_NE(battle().battle(), nullptr);

    winAtOnce();
    ASSERT_TRUE(stepUntil([&] { return battleMusicPlaying() == std::vector<int>{rpg_sound::kVictoryIntroMusic}; }, 3));
    // This count takes in the field's music as well as the battle's, so a battle loop or a field
    // tune left running under the fanfare would make it 2.
    EXPECT_EQ(musicSourcesPlaying(), 1);
    ASSERT_TRUE(stepUntil([&] { return battleMusicPlaying() == std::vector<int>{rpg_sound::kVictoryMusic}; }, 5));
    RewardScreen& rewards = *RewardScreen::instance->get();
    ASSERT_TRUE(stepUntil([&] { return rewards.open(); }, 4));
    EXPECT_EQ(battleMusicPlaying(), std::vector<int>{rpg_sound::kVictoryMusic}) << "over the reward screen";

    rewards.CloseRewardScreen();
    // A second is allowed for the way back to the field before the music is judged.
    world.test().stepSeconds(1);
    EXPECT_TRUE(battleMusicPlaying().empty());
    EXPECT_TRUE(fieldMusicPlaying());
    EXPECT_EQ(musicSourcesPlaying(), 1) << "exactly one music after the battle";
}

TEST_F(BattleSounds, ARetreatAlsoEndsWithTheFieldMusicAlone) {
    fight({"Sên Xanh"});
    // Set after fight(), which has already used its own index for the first turn. A draw of 0 is
    // the lowest there is.
    dice.indices = {0};  // the retreat's draw succeeds
    battle().Retreat();
    // The battle pointer goes null once the battle has been left, so this waits for the whole exit
    // and not just for the successful draw.
    ASSERT_TRUE(stepUntil([&] { return battle().battle() == nullptr; }, 10));
    world.test().stepSeconds(0.5);
    EXPECT_TRUE(fieldMusicPlaying());
    EXPECT_EQ(musicSourcesPlaying(), 1);
}

TEST_F(BattleSounds, EffectsPlayAtTheirMoments) {
    CharacterStatus& zuvo = *party().Member(0);
    // Emptying the slots by assign keeps their number, so slot 0 is still a valid place for the
    // one potion.
    party().itemsHeld.assign(party().itemsHeld.size(), "");
    party().itemsHeld[0] = kPotion;
    fight({"Sên Xanh"});

    battle().OpenSkillMenu();
    battle().Cancel();
    EXPECT_TRUE(effectPlaying(rpg_sound::kCancel)) << "cancelling a menu";
    // The cancel sound has to die away here, because the refused potion below is recognised by the
    // same sound. Without the pause that check could pass on the old one.
    world.test().stepSeconds(1);

    battle().ShowItems();
    battle().SelectBattleItem(0);
    battle().OpenItemCharChoice();
    battle().UseItem(0);
    EXPECT_TRUE(effectPlaying(rpg_sound::kCancel)) << "a potion refused at full HP";
    EXPECT_FALSE(effectPlaying(rpg_sound::kHeal));
    world.test().stepSeconds(1);
    rules().battler(0).currentHp = 10;
    // The refusal left the turn open and the potion chosen, so the same call works again once
    // Zuvo's HP is down to 10.
    battle().UseItem(0);
    EXPECT_TRUE(effectPlaying(rpg_sound::kHeal)) << "a potion taken";
    world.test().stepSeconds(1.5);

    // The slug's turn, then Zuvo's win and enough EXP for a level.
    ASSERT_TRUE(stepUntil([&] { return battle().battle()->acceptsCommand(); }, 5));
    battle().rewards = {100, 0, {}, {}};
    winAtOnce();
    RewardScreen& rewards = *RewardScreen::instance->get();
    ASSERT_TRUE(stepUntil([&] { return rewards.open(); }, 12));
    // Read before the screen closes, since closing is what grants the EXP and raises the level.
    const int level = zuvo.level;
    rewards.CloseRewardScreen();
    EXPECT_EQ(zuvo.level, level + 1);
    EXPECT_TRUE(effectPlaying(rpg_sound::kLevelUp)) << "a member rose a level";
}

TEST_F(BattleSounds, MovingTheSelectionTicksButTheBattlesOwnFocusDoesNot) {
    // Has to be set before the battle opens its menu, as the menu puts its focus on the attack
    // only when a selection is carried.
    ControlManager::instance->get()->mobile = false;  // keys and pad: the menus carry a selection
    fight({"Sên Xanh"});
    world.test().step();
    ASSERT_EQ(EventSystem::current()->currentSelectedObject(), &battle().attackButton->sceneObject());
    EXPECT_FALSE(effectPlaying(rpg_sound::kCursor)) << "the battle's own focus on the attack";
    // Stands in for a key press. The selection changes from outside the battle, and the tick is
    // heard after the next step.
    EventSystem::current()->setSelectedObject(&battle().skillButton->sceneObject());
    world.test().step();
    EXPECT_TRUE(effectPlaying(rpg_sound::kCursor)) << "the player moved to the skills";
}

TEST_F(BattleSounds, AWinWithoutALevelPlaysNoFanfare) {
    fight({"Sên Xanh"});
    // One EXP is too little for a level, so closing the screen grants it without the level-up
    // sound.
    battle().rewards = {1, 0, {}, {}};
    winAtOnce();
    RewardScreen& rewards = *RewardScreen::instance->get();
    ASSERT_TRUE(stepUntil([&] { return rewards.open(); }, 12));
    rewards.CloseRewardScreen();
    EXPECT_FALSE(effectPlaying(rpg_sound::kLevelUp));
}

namespace {

// What the battle layer shows of a blow: the move's effect, the battlers' animations.
struct BattleLooks : BattleSounds {
    // Battler `battler` of a battle Zuvo fights alone (the first member in a larger party).
    BattleCharacter& look(int battler) {
        // With Zuvo alone, battler 0 is the member and 1 and 2 are the enemies. With a second
        // member the numbers shift, and only 0 still leads to the right place. The index is not
        // checked, so it must stay between 0 and 2.
        const std::string places[] = {"Party 0", "Enemy 0", "Enemy 1"};
        SceneObject* place = battle().sceneObject().findChild("Battle Scene/SafeArea/" + places[battler]);
        return *place->getComponentInChildren<BattleCharacter>(true);
    }
    std::string state(int battler) { return look(battler).anim->getCurrentStateInfo().name; }
    std::vector<AttackEffect*> effects() { return findAll<AttackEffect>(); }
};

}  // namespace

TEST_F(BattleLooks, APlainBlowCutsTheTargetWithItsSoundAndBothBattlersMove) {
    fight({"Sên Xanh", "Dơi"});
    EXPECT_EQ(state(0), "Idle");
    battle().PlayerAttack("Tấn công", 2);
    // Long enough for the blow to land and short enough for its effect, sound and animations to be
    // still under way. After 0.7 seconds more, 1.25 in all, they have ended.
    world.test().stepSeconds(0.55);
    ASSERT_EQ(effects().size(), 1u) << "one effect where the blow lands";
    SceneObject& effect = effects().front()->sceneObject();
    EXPECT_NEAR(effect.transform().position().x, look(2).transform().position().x, 0.01);
    EXPECT_NEAR(effect.transform().position().y, look(2).transform().position().y, 0.01);
    EXPECT_TRUE(effectPlaying(rpg_sound::kHit));
    EXPECT_FALSE(effectPlaying(rpg_sound::kSkill));
    EXPECT_EQ(state(0), "Attack");
    EXPECT_EQ(state(2), "Hurt");
    EXPECT_EQ(state(1), "Idle") << "the other enemy stands by";
    world.test().stepSeconds(0.7);
    EXPECT_TRUE(effects().empty()) << "the effect removes itself";
    EXPECT_EQ(state(0), "Idle");
    EXPECT_EQ(state(2), "Idle");
}

TEST_F(BattleLooks, ASkillShowsItsOwnEffectAndSound) {
    fight({"Sên Xanh"});
    // Ten SP cover the cost of 5, so the choice is accepted and the attack that follows can use
    // the skill.
    rules().battler(0).currentSP = 10;
    battle().OpenSkillMenu();
    battle().ChooseSkill("Nốt Cao", 5);
    battle().PlayerAttack("Nốt Cao", 1);
    world.test().stepSeconds(0.55);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_TRUE(effectPlaying(rpg_sound::kSkill));
    const Color tint = effects().front()->sceneObject().getComponent<Image>()->color();
    // Equal red and blue would be the untinted white of a plain blow, so more red than blue is
    // enough to tell the two apart.
    EXPECT_GT(tint.r, tint.b) << "the high note's gold, not the plain white cut";
}

TEST_F(BattleLooks, AnEnemysMoveShowsOnTheMemberItHits) {
    dice.indices = {1};  // the slug moves first
    // Started directly, because fight() would overwrite the index with 0 and give Zuvo the first
    // turn.
    ASSERT_TRUE(battle().BattleStart({"Sên Xanh"}, false));
    world.test().stepSeconds(1.05);
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_NEAR(effects().front()->sceneObject().transform().position().x, look(0).transform().position().x, 0.01);
    EXPECT_EQ(state(1), "Attack");
    EXPECT_EQ(state(0), "Hurt");
}

TEST_F(BattleLooks, AKnockedOutMemberLiesDownAndARevivedOneStandsUp) {
    party().Member(1)->sceneObject().setActive(true);  // Linh stands on, so the battle goes on
    fight({"Sên Xanh"});
    rules().battler(0).currentHp = 0;
    // Writing HP does not touch the views. These calls carry the change over to them, and the step
    // lets the animator enter the new state before it is read.
    battle().UpdateCharacterStatus();
    battle().UpdateBattle();
    world.test().step();
    EXPECT_EQ(state(0), "Defeated");
    EXPECT_EQ(look(0).image->sprite(), look(0).defeatedSprite);
    rules().battler(0).currentHp = 5;
    battle().UpdateBattle();
    world.test().step();
    EXPECT_EQ(state(0), "Idle");
    EXPECT_EQ(look(0).image->sprite(), look(0).aliveSprite);
}

TEST_F(BattleLooks, TheItemListShowsTheChosenItemsPicture) {
    party().itemsHeld.assign(party().itemsHeld.size(), "");
    party().itemsHeld[0] = kPotion;
    fight({"Sên Xanh"});
    battle().ShowItems();
    Image& picture = *battle().battleItemSprite;
    battle().HighlightItemSlot(0);
    EXPECT_EQ(picture.sprite(), party().GetItemDetails(kPotion)->itemSprite);
    EXPECT_FLOAT_EQ(picture.color().a, 1);
    // Slot 1 was emptied above. The picture is hidden through its alpha, so the check reads the
    // colour and not the sprite.
    battle().HighlightItemSlot(1);
    EXPECT_FLOAT_EQ(picture.color().a, 0) << "an empty slot shows no picture";
}
