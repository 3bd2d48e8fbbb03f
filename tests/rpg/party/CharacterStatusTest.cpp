/*
 * Checks how a party member gains levels: the formulas for EXP thresholds and for HP and SP
 * growth, the authored tables that can replace them, and the two ways of adding EXP. The formula
 * tests call static functions and need no engine. The others build a member through one helper,
 * which sets the fields first and then activates the object, since the tables are prepared from
 * those fields. After that they call AddExp or AddBoosterExp and compare level, remaining EXP and
 * stats.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/object/SceneObject.h"
#include "rpg/party/CharacterStatus.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct Member : ::testing::Test {
    // A member as the party template makes one, created once its fields are set.
    CharacterStatus* create(const std::function<void(CharacterStatus&)>& author) {
        SceneObject* object = SceneObject::create("member");
        // The object is off while the component is added and its fields are filled, so that its
        // setup runs on the final values. If it were active earlier, the tables would be built
        // from the defaults.
        object->setActive(false);
        auto* member = object->addComponent<CharacterStatus>();
        member->characterName = "An";
        member->maxLevel = 10;
        member->firstNextLevelEXP = 100;
        member->maxHP = member->currentHP = 100;
        member->maxSP = member->currentSP = 10;
        // The test's own settings come last and override the values above.
        author(*member);
        object->setActive(true);
        return member;
    }
    TestEngine test;
};

}  // namespace

TEST(StatisticsFormulas, TheExpTableOfTheDesignInSinglePrecision) {
    // The entry at index n is the EXP needed to leave level n, and index 0 is unused. Each later
    // entry fits the previous one times the factor plus 10, with the fraction dropped: 115 × 1.06
    // + 10 = 131.9 gives 131. As 1.06f lies slightly below 1.06, 100 leads to 115 and not to 116.
    EXPECT_EQ(CharacterStatus::computeEXPTable(8, 100, 1.06f), (std::vector<int>{0, 100, 115, 131, 148, 166, 185, 206}));
    EXPECT_EQ(CharacterStatus::computeEXPTable(5, 100, 1.06f), (std::vector<int>{0, 100, 115, 131, 148}));
    EXPECT_EQ(CharacterStatus::computeEXPTable(2, 50, 1.06f), (std::vector<int>{0, 50}));
    EXPECT_EQ(CharacterStatus::computeEXPTable(3, 100, 1.5f), (std::vector<int>{0, 100, 160}));
    EXPECT_TRUE(CharacterStatus::computeEXPTable(0, 100, 1.06f).empty());
}

TEST(StatisticsFormulas, HpAndSpGrowthFloorTheSinglePrecisionProduct) {
    struct Case {
        int before, hp, sp;
    };
    // 1.05f × 100 lies just below 105, 1.2f × 10 just above 12.
    const std::vector<Case> cases = {{21, 22, 25}, {100, 104, 120}, {7, 7, 8}, {10, 10, 12}, {0, 0, 0}, {1, 1, 1},
                                     {40, 42, 48}, {250, 262, 300}};
    for (const Case& c : cases) {
        EXPECT_EQ(CharacterStatus::grownHP(c.before), c.hp) << c.before;
        EXPECT_EQ(CharacterStatus::grownSP(c.before), c.sp) << c.before;
    }
}

TEST(StatisticsFormulas, ProductsBeyondTheIntRangeAreClampedAndNotANumberIsZero) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // 100 × 1e30 is far beyond an int and is clamped. The next product starts from that clamped
    // value and overflows even a float to infinity, which must be clamped as well.
    EXPECT_EQ(CharacterStatus::computeEXPTable(4, 100, 1e30f), (std::vector<int>{0, 100, kMax, kMax}));
    EXPECT_EQ(CharacterStatus::computeEXPTable(3, 100, std::numeric_limits<float>::quiet_NaN()),
              (std::vector<int>{0, 100, 0}));
    EXPECT_EQ(CharacterStatus::grownHP(kMax), kMax);
    EXPECT_EQ(CharacterStatus::grownSP(kMax), kMax);
}

TEST_F(Member, OneLevelPerCallWithTheRemainderCarried) {
    CharacterStatus* member = create([](CharacterStatus& m) {
        m.strength = 5;
        m.defence = 3;
        m.currentHP = 40;
        m.currentSP = 2;
    });
    member->AddExp(250);
    EXPECT_EQ(member->level, 2);
    EXPECT_EQ(member->currentEXP, 150);
    EXPECT_EQ(member->strength, 6) << "an even level raises strength";
    EXPECT_EQ(member->defence, 3);
    EXPECT_EQ(member->maxHP, 104);
    EXPECT_EQ(member->currentHP, 104) << "a level heals fully";
    EXPECT_EQ(member->maxSP, 12);
    EXPECT_EQ(member->currentSP, 12);

    // A call with no gain still compares the carried EXP with the threshold. The 150 left over was
    // already enough for level 3, but one call grants just one level.
    member->AddExp(0);
    EXPECT_EQ(member->level, 3) << "150 reaches the next threshold of 115";
    EXPECT_EQ(member->currentEXP, 35);
    EXPECT_EQ(member->defence, 4) << "an odd level raises defence";
    // The growth starts from the previous maximum each time: 104 × 1.05 = 109.2 gives 109, and 12
    // × 1.2 = 14.4 gives 14.
    EXPECT_EQ(member->maxHP, 109);
    EXPECT_EQ(member->maxSP, 14);

    member->AddExp(130);
    EXPECT_EQ(member->level, 4) << "exactly the threshold (35 + 130 = 131 + 34) is enough";
    EXPECT_EQ(member->currentEXP, 34);
}

TEST_F(Member, AtTheMaximumLevelEveryGainIsZeroAndNoThresholdIsRead) {
    CharacterStatus* member = create([](CharacterStatus& m) { m.maxLevel = 3; });
    // The two gains match the thresholds of 100 and 115 exactly, so level 3 is reached with
    // nothing left over.
    member->AddExp(100);
    member->AddExp(115);
    EXPECT_EQ(member->level, 3);
    EXPECT_EQ(member->currentEXP, 0) << "reaching the top empties the bar";
    const int strength = member->strength;
    member->AddExp(1000000);
    EXPECT_EQ(member->level, 3);
    EXPECT_EQ(member->currentEXP, 0);
    EXPECT_EQ(member->strength, strength);
    EXPECT_TRUE(member->atMaxLevel());
    // At the top there is no next threshold, so 0 is returned instead of an entry past the end of
    // the table.
    EXPECT_EQ(member->nextLevelEXP(), 0);
}

TEST_F(Member, AuthoredTablesAreUsedUnchanged) {
    CharacterStatus* member = create([](CharacterStatus& m) {
        m.maxLevel = 3;
        m.manualEXP = true;
        m.eXPToNextLevel = {0, 10, 20};
        m.manualHpBonus = true;
        // The bonus tables are indexed by the level reached, so they need one entry more than
        // maxLevel: level 2 adds 7 HP and level 3 adds 9, which gives 100 + 7 + 9 = 116. The EXP
        // table needs maxLevel entries.
        m.HpLevelBonus = {0, 0, 7, 9};
        m.manualSpBonus = true;
        m.SpLevelBonus = {0, 0, 1, 2};
    });
    EXPECT_EQ(member->eXPToNextLevel, (std::vector<int>{0, 10, 20}));
    member->AddExp(10);
    EXPECT_EQ(member->maxHP, 107);
    EXPECT_EQ(member->maxSP, 11);
    member->AddExp(20);
    EXPECT_EQ(member->maxHP, 116);
    EXPECT_EQ(member->maxSP, 13);
}

TEST_F(Member, ImpossibleAuthoredTablesAreRefusedWithALogLine) {
    struct Case {
        std::function<void(CharacterStatus&)> author;
        const char* line;
        int expectedLevelAfter200;
        int expectedMaxHP;
    };
    // A table that is too short is replaced by the formula, which is why a level brings 104 HP and
    // not 105 from the authored 5. With maxLevel below 2 there is no level to gain, so the member
    // stays at 1.
    const std::vector<Case> cases = {
        {[](CharacterStatus& m) { m.maxLevel = 1; }, "maxLevel 1 is below 2", 1, 100},
        {[](CharacterStatus& m) { m.maxLevel = 0; }, "maxLevel 0 is below 2", 1, 100},
        {[](CharacterStatus& m) {
             m.manualHpBonus = true;
             m.HpLevelBonus = {0, 0, 5};
         },
         "HpLevelBonus is shorter than the levels", 2, 104},
        {[](CharacterStatus& m) {
             m.manualSpBonus = true;
             m.SpLevelBonus = {};
         },
         "SpLevelBonus is shorter than the levels", 2, 104},
        {[](CharacterStatus& m) {
             m.manualEXP = true;
             m.eXPToNextLevel = {0, 5};
         },
         "the authored EXP table has 2 entries for 10 levels", 2, 104},
    };
    for (const Case& c : cases) {
        // Clearing the log in each round keeps a line from an earlier case from satisfying this
        // one.
        test.clearLogs();
        CharacterStatus* member = create(c.author);
        EXPECT_TRUE(test.loggedContaining(c.line)) << c.line;
        member->AddExp(200);
        EXPECT_EQ(member->level, c.expectedLevelAfter200) << c.line;
        EXPECT_EQ(member->maxHP, c.expectedMaxHP) << c.line;
        // At level 2 the threshold is read from index 2. The authored EXP table of two entries has
        // no such index, so the read depends on the table having been replaced.
        EXPECT_EQ(member->nextLevelEXP(), member->atMaxLevel() ? 0 : member->eXPToNextLevel[2]) << c.line;
    }
}

TEST_F(Member, ALevelOutsideTheTableIsPutBackInside) {
    CharacterStatus* member = create([](CharacterStatus& m) { m.maxLevel = 5; });
    member->level = 9;
    member->currentEXP = 40;
    // A level above the top is lowered to it and the EXP is emptied, just as when the top is
    // reached by gaining. A level below 1 is raised to 1.
    member->clampLevel();
    EXPECT_EQ(member->level, 5);
    EXPECT_EQ(member->currentEXP, 0);
    member->level = -3;
    member->clampLevel();
    EXPECT_EQ(member->level, 1);
}

TEST_F(Member, BoosterExpMustExceedTheThresholdAndGrowsNothing) {
    struct Case {
        int amount, level, exp;
    };
    // Each member starts with 60 EXP and a threshold of 100. Adding 40 gives exactly 100, which is
    // not enough here, although AddExp would accept it; 41 gives level 2 with 1 left. Adding 500
    // still raises one level and keeps 560 - 100 = 460.
    const std::vector<Case> cases = {{50, 2, 10}, {40, 1, 100}, {41, 2, 1}, {500, 2, 460}};
    for (const Case& c : cases) {
        CharacterStatus* member = create([](CharacterStatus& m) {
            m.currentEXP = 60;
            m.currentHP = 50;
        });
        member->AddBoosterExp(c.amount);
        EXPECT_EQ(member->level, c.level) << c.amount;
        EXPECT_EQ(member->currentEXP, c.exp) << c.amount;
        EXPECT_EQ(member->maxHP, 100) << c.amount;
        EXPECT_EQ(member->currentHP, 50) << c.amount;
    }
}
