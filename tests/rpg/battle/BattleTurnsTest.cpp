/*
 * Tests the rules of a battle on their own, with no map, menus or waiting: Battle::create
 * validates a set-up, begin draws the first turn, and each action is then called directly. A
 * committed action yields a serial that strike and endTurn ask for, which ties them to the turn
 * they belong to. The fixture's battlers are An 0, Binh 1, Slime 2, Bat 3 and Golem 4, and the
 * numbers in the tests refer to that order. Draws and factors come from scripted dice.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "rpg/battle/Battle.h"
#include "rpg/items/Item.h"
#include "rpg/items/PartyBags.h"
#include "support/BattleParty.h"
#include "support/ScriptedDice.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::enemyKind;
using tunefall::test::makeMember;
using tunefall::test::memberTemplate;

namespace {

struct BattleTurns : ::testing::Test {
    BattleTurns() {
        an = makeMember("An", 50, 5, 10, 3);
        binh = makeMember("Binh", 40, 4, 8, 2);
        setUp.party = {{an, true}, {binh, true}};
        setUp.partyTemplates = {memberTemplate("An"), memberTemplate("Binh")};
        setUp.enemyKinds = {enemyKind("Slime", 20, 6, 2), enemyKind("Bat", 15, 5, 1), enemyKind("Golem", 60, 9, 6)};
        setUp.enemies = {"Slime", "Bat", "Golem"};
    }
    // Builds a new battle from the current setUp on each call, so tests may edit setUp first and
    // loops start fresh per case. It overwrites the queued indices, which is why later draws are
    // scripted after it. A fatal ASSERT cannot be used here, since the function returns a value.
    Battle begin(int first) {
        dice.indices = {first};
        std::optional<Battle> battle = Battle::create(setUp);
        EXPECT_TRUE(battle.has_value());
        battle->begin(dice);
        return *battle;
    }
    // Ends the turn of whoever has it, with no blow.
    static void pass(Battle& battle) {
        if (battle.isEnemyTurn()) {
            // An enemy's turn has to be begun to obtain its serial, and that works once per turn.
            // pass() therefore must not be used on an enemy turn that has already begun, where the
            // optional would be empty.
            battle.endTurn(*battle.beginEnemyTurn());
        } else {
            battle.endTurn(battle.turnSerial());
        }
    }

    // Declared first and so torn down last, after the set-up that points at the two characters.
    test::TestEngine test;
    test::ScriptedDice dice;
    CharacterStatus* an = nullptr;
    CharacterStatus* binh = nullptr;
    BattleSetUp setUp;
};

}  // namespace

TEST_F(BattleTurns, SetUpIsRefusedWithALogLineInsteadOfMisplacingBattlers) {
    struct Case {
        const char* what;
        std::function<void(BattleSetUp&)> change;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"member without template", [](BattleSetUp& s) { s.partyTemplates.pop_back(); },
         "BattleStart refused :: no battle template for Binh"},
        {"more enemies than places", [](BattleSetUp& s) { s.enemies.push_back("Bat"); },
         "BattleStart refused :: 4 enemies for 3 positions"},
        {"no enemy",
         [](BattleSetUp& s) {
             // Neither entry yields a battler: the empty name is a free place and Dragon has no
             // template. With nobody left to fight, the whole set-up is refused.
             s.enemies = {"", "Dragon"};
         },
         "BattleStart refused :: no enemy to fight"},
        {"nobody in the party", [](BattleSetUp& s) { s.party[0].active = s.party[1].active = false; },
         "BattleStart refused :: no party member to fight"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy, so the fixture's set-up stays valid for the next one.
        // Clearing the log ensures that the line found was written by this case.
        BattleSetUp changed = setUp;
        c.change(changed);
        test.clearLogs();
        EXPECT_FALSE(Battle::create(changed).has_value()) << c.what;
        EXPECT_TRUE(test.logged(c.line)) << c.what;
    }
}

TEST_F(BattleTurns, PartyComesFirstAndKeepsItsPlaceInTheParty) {
    setUp.party = {{an, false}, {binh, true}};
    setUp.enemies = {"Slime", "", "Dragon"};
    Battle battle = begin(0);
    ASSERT_EQ(battle.battlers().size(), 2u);
    EXPECT_EQ(battle.battlers()[0].characterName, "Binh");
    // Binh is battler 0 but still party member 1. The two numbers differ as soon as someone ahead
    // is inactive, so the party index has to be used to find the member again.
    EXPECT_EQ(battle.battlers()[0].partyIndex, 1);
    EXPECT_EQ(battle.battlers()[0].maxHP, 40);
    // One unknown enemy does not refuse the battle while another can fight. Dragon is logged and
    // left out, and the empty name takes no place either.
    EXPECT_EQ(battle.battlers()[1].characterName, "Slime");
    EXPECT_TRUE(test.logged("Enemy Dragon has no battle template"));
}

TEST_F(BattleTurns, TurnsFollowBattlerOrderFromARandomFirstAndSkipTheKnockedOut) {
    Battle battle = begin(3);
    std::vector<int> order;
    for (int i = 0; i < 6; ++i) {
        order.push_back(battle.currentTurn());
        pass(battle);
    }
    // From 3 the turn runs to the last battler, wraps round to 0 and reaches 3 again on the sixth
    // reading.
    EXPECT_EQ(order, (std::vector<int>{3, 4, 0, 1, 2, 3}));

    // The six passes left the turn at 4. With An down, the wrap from 4 now goes past 0 straight to
    // 1. The update both raises HP from -5 to 0 and marks him defeated.
    battle.battler(0).currentHp = -5;
    battle.update();
    EXPECT_EQ(battle.battlers()[0].currentHp, 0);
    EXPECT_TRUE(battle.battlers()[0].defeated);
    order.clear();
    for (int i = 0; i < 5; ++i) {
        order.push_back(battle.currentTurn());
        pass(battle);
    }
    EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 3, 4}));
}

TEST_F(BattleTurns, CommandsAreTakenOnlyOnALivingMembersUncommittedTurn) {
    Battle battle = begin(2);
    EXPECT_FALSE(battle.acceptsCommand());  // the slime's turn
    EXPECT_FALSE(battle.commitAttack(3).has_value());
    // Three passes take the turn from Slime 2 over Bat 3 and Golem 4 round to An 0.
    pass(battle);
    pass(battle);
    pass(battle);
    ASSERT_EQ(battle.currentTurn(), 0);
    const std::optional<unsigned> first = battle.commitAttack(2);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(battle.acceptsCommand());
    EXPECT_FALSE(battle.commitAttack(3).has_value()) << "a second press during the attack";
    // A cost of 0 can always be paid, so the refusal is due to the committed turn and not to SP.
    EXPECT_EQ(battle.chooseSkill(0), SkillChoice::Refused);
}

TEST_F(BattleTurns, AStaleSerialNeverActsOnALaterTurn) {
    Battle battle = begin(0);
    const unsigned serial = *battle.commitAttack(2);
    // The serial is still current here, so both the strike and the end of the turn are accepted.
    // Once the turn has moved to Binh, the same two calls with the same serial must change neither
    // HP nor turn.
    ASSERT_TRUE(battle.strike(serial, "Attack", 2, 4, 1.0f).has_value());
    EXPECT_TRUE(battle.endTurn(serial));
    ASSERT_EQ(battle.currentTurn(), 1);
    const int hp = battle.battlers()[2].currentHp;
    EXPECT_FALSE(battle.strike(serial, "Attack", 2, 4, 1.0f).has_value());
    EXPECT_FALSE(battle.endTurn(serial));
    EXPECT_EQ(battle.currentTurn(), 1);
    EXPECT_EQ(battle.battlers()[2].currentHp, hp);
}

TEST_F(BattleTurns, SkillPointsAreReservedGivenBackOnCancelAndSpentOnCommit) {
    struct Case {
        int sp, cost;
        SkillChoice choice;
        int spAfterChoice;
    };
    // Choosing takes the cost at once, 5 - 5 = 0. A choice that cannot be paid takes nothing, so 4
    // stays 4, and cancelling it must not add the 5 either. A free skill is reserved without
    // changing SP.
    const std::vector<Case> cases = {
        {5, 5, SkillChoice::Reserved, 0}, {4, 5, SkillChoice::NotEnoughSP, 4}, {5, 0, SkillChoice::Reserved, 5}};
    for (const Case& c : cases) {
        Battle battle = begin(0);
        battle.battler(0).currentSP = c.sp;
        EXPECT_EQ(battle.chooseSkill(c.cost), c.choice) << c.sp << " SP for " << c.cost;
        EXPECT_EQ(battle.battlers()[0].currentSP, c.spAfterChoice);
        battle.cancelChoice();
        EXPECT_EQ(battle.battlers()[0].currentSP, c.sp) << "cancel gives the reserved SP back";
        EXPECT_TRUE(battle.acceptsCommand()) << "the menu comes back";
    }
    Battle battle = begin(0);
    battle.battler(0).currentSP = 5;
    ASSERT_EQ(battle.chooseSkill(5), SkillChoice::Reserved);
    battle.commitAttack(2);
    // The commit turns the reservation into a payment, so a cancel that arrives afterwards finds
    // nothing to return.
    battle.cancelChoice();
    EXPECT_EQ(battle.battlers()[0].currentSP, 0) << "a carried-out skill gives nothing back";
}

TEST_F(BattleTurns, RetreatSucceedsExactlyBelowTheRateAndNeverFromABoss) {
    struct Case {
        int rate, draw;
        RetreatResult result;
    };
    // The draw must be strictly below the rate: 34 escapes at 35, while 35 does not. So a rate of
    // 0 fails even on a draw of 0, and a rate of 100 succeeds even on 99.
    const std::vector<Case> cases = {{35, 0, RetreatResult::Escaped}, {35, 34, RetreatResult::Escaped},
                                     {35, 35, RetreatResult::Failed}, {35, 99, RetreatResult::Failed},
                                     {0, 0, RetreatResult::Failed},   {100, 99, RetreatResult::Escaped}};
    for (const Case& c : cases) {
        Battle battle = begin(0);
        dice.indices = {c.draw};
        EXPECT_EQ(battle.retreat(c.rate, dice), c.result) << c.rate << " / " << c.draw;
        if (c.result == RetreatResult::Escaped) {
            EXPECT_EQ(battle.outcome(), BattleOutcome::Retreated);
        } else {
            EXPECT_EQ(battle.currentTurn(), 1) << "a failed retreat uses the turn";
        }
    }
    // Changed only after the loop, since every case above has to be able to flee. Rate 100 with
    // draw 0 would otherwise escape, so only the flag can explain the result.
    setUp.noRetreat = true;
    Battle boss = begin(0);
    dice.indices = {0};
    EXPECT_EQ(boss.retreat(100, dice), RetreatResult::Impossible);
    EXPECT_TRUE(boss.acceptsCommand()) << "the turn is not used";
    EXPECT_TRUE(boss.running());
}

TEST_F(BattleTurns, TheLastPotionWorksOnceAndTheSecondUseIsRefused) {
    engine::SceneObject* object = engine::SceneObject::create("Potion");
    auto* potion = object->addComponent<Item>();
    potion->item = potion->affectHP = true;
    potion->itemName = "Potion";
    potion->amountToChange = 20;
    // One potion and one free slot. The bags work on these very slots, so the use shows in items
    // afterwards.
    bag::Slots items{"Potion", ""}, equipment{""};
    PartyBags bags(items, equipment, [potion](std::string_view name) { return name == "Potion" ? potion : nullptr; });

    Battle battle = begin(0);
    battle.battler(1).currentHp = 10;
    const std::optional<unsigned> used = battle.useItem(*potion, 1, bags);
    ASSERT_TRUE(used.has_value());
    EXPECT_EQ(battle.battlers()[1].currentHp, 30);
    EXPECT_FALSE(bag::holds(items, "Potion"));
    EXPECT_FALSE(battle.useItem(*potion, 1, bags).has_value()) << "committed turn";
    // Ending An's turn opens Binh's, so the next refusal comes on an uncommitted turn and is due
    // to the empty bag alone.
    battle.endTurn(*used);
    EXPECT_FALSE(battle.useItem(*potion, 1, bags).has_value()) << "no copy left";
    EXPECT_EQ(battle.battlers()[1].currentHp, 30);
    EXPECT_TRUE(battle.acceptsCommand()) << "a refused item leaves the choice open";
}

TEST_F(BattleTurns, EnemiesStrikeALivingMemberOrPassTheirTurn) {
    Battle battle = begin(2);
    // The 1 decides the target, Binh, and the 0 takes the only move on offer.
    dice.indices = {1, 0};
    dice.factors = {1.0f};
    const unsigned serial = *battle.beginEnemyTurn();
    // A turn can be begun only once, so a repeated call cannot make the same enemy strike twice.
    EXPECT_FALSE(battle.beginEnemyTurn().has_value());
    const std::optional<Blow> blow = battle.enemyStrike(serial, {{"Bite", 2, 0, nullptr}}, dice);
    ASSERT_TRUE(blow.has_value());
    EXPECT_EQ(blow->target, 1);
    EXPECT_EQ(blow->roll.damage, 6);  // (6 + 0) / 2 x 2
    // Binh starts with 40 HP, and 40 - 6 = 34.
    EXPECT_EQ(battle.battlers()[1].currentHp, 34);

    // Without skills the slime has no move to draw, so there is no blow. The turn does not end by
    // itself: the caller still has to end it with the serial.
    setUp.enemyKinds[0].base.skills.clear();
    Battle mute = begin(2);
    const unsigned turn = *mute.beginEnemyTurn();
    EXPECT_FALSE(mute.enemyStrike(turn, {{"Bite", 2, 0, nullptr}}, dice).has_value());
    EXPECT_TRUE(test.logged("Slime passes its turn"));
    EXPECT_TRUE(mute.endTurn(turn));
}

TEST_F(BattleTurns, AnInvinciblePartyShowsTheBlowButKeepsItsHp) {
    Battle battle = begin(2);
    battle.setPartyInvincible(true);
    dice.factors = {1.0f};
    const std::optional<Blow> blow = battle.enemyStrike(*battle.beginEnemyTurn(), {{"Bite", 3, 0, nullptr}}, dice);
    ASSERT_TRUE(blow.has_value());
    // The roll keeps its real damage for display, and only the subtraction from the member's HP is
    // left out.
    EXPECT_GT(blow->roll.damage, 0);
    EXPECT_EQ(battle.battlers()[static_cast<std::size_t>(blow->target)].currentHp,
              battle.battlers()[static_cast<std::size_t>(blow->target)].maxHP);
}

TEST_F(BattleTurns, VictoryWinsWhenBothSidesFallAtOnce) {
    struct Case {
        bool partyDown, enemiesDown;
        BattleOutcome outcome;
    };
    // The first row is the one that fixes the order: with everyone at 0 HP, fallen enemies count
    // before a fallen party.
    const std::vector<Case> cases = {{true, true, BattleOutcome::Victory},
                                     {false, true, BattleOutcome::Victory},
                                     {true, false, BattleOutcome::Defeat},
                                     {false, false, BattleOutcome::Ongoing}};
    for (const Case& c : cases) {
        Battle battle = begin(0);
        for (std::size_t i = 0; i < battle.battlers().size(); ++i) {
            const bool member = battle.battlers()[i].character;
            if ((member && c.partyDown) || (!member && c.enemiesDown))
                battle.battler(static_cast<int>(i)).currentHp = 0;
        }
        EXPECT_EQ(battle.update(), c.outcome);
        EXPECT_EQ(battle.running(), c.outcome == BattleOutcome::Ongoing);
    }
}

TEST_F(BattleTurns, TheCopyBackKeepsAKnockedOutMemberAtZero) {
    Battle battle = begin(0);
    battle.battler(0).currentHp = -3;
    battle.battler(1).currentHp = 12;
    battle.battler(1).currentSP = 1;
    // Brings An's -3 up to 0 before the copy, so the character never receives a negative value.
    battle.update();
    // Writes through the set-up's pointers, so the results appear in an and binh themselves.
    battle.copyBack(setUp.party);
    EXPECT_EQ(an->currentHP, 0);
    EXPECT_EQ(binh->currentHP, 12);
    EXPECT_EQ(binh->currentSP, 1);
}

TEST(EnemyKinds, TheLastSetDifficultyFlagGivesTheNumbers) {
    EnemyKind kind = tunefall::test::enemyKind("Slime", 20, 6, 2);
    kind.maxHpEasy = 10, kind.maxHpNormal = 20, kind.maxHpHard = 40;
    kind.strengthEasy = 3, kind.strengthNormal = 6, kind.strengthHard = 12;
    kind.defenseEasy = 1, kind.defenseNormal = 2, kind.defenseHard = 4;
    // These differ from the normal numbers of 20, so a spawn with no flag can be told from a
    // normal one. Strength and defense are 6 and 2 in both.
    kind.base.maxHP = 25, kind.base.currentHp = 7;
    struct Case {
        DifficultyFlags flags;
        int hp, currentHp, strength, defense;
    };
    // A later flag overrides an earlier one, so easy and normal together give 20 and all three
    // give 40. A set flag also fills the current HP to the new maximum, whereas without flags the
    // enemy keeps its own 7 of 25.
    const std::vector<Case> cases = {{{true, false, false}, 10, 10, 3, 1},  {{false, true, false}, 20, 20, 6, 2},
                                     {{false, false, true}, 40, 40, 12, 4}, {{true, true, true}, 40, 40, 12, 4},
                                     {{true, true, false}, 20, 20, 6, 2},   {{false, false, false}, 25, 7, 6, 2}};
    for (const Case& c : cases) {
        const Battler enemy = kind.spawn(c.flags);
        EXPECT_EQ(enemy.maxHP, c.hp);
        EXPECT_EQ(enemy.currentHp, c.currentHp);
        EXPECT_EQ(enemy.strength, c.strength);
        EXPECT_EQ(enemy.defense, c.defense);
    }
}
