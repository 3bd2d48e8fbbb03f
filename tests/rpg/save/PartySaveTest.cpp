/*
 * Checks how party_save turns party members, the two bags and a position into Prefs entries and
 * back again. Tests either write a live object and look at the raw keys, or plant keys by hand and
 * read them into an object that already holds other values. A member's keys are built from its
 * character name, so two objects with the same name share one set of entries. Reading overlays the
 * save on the target: what the save lacks or holds in an unusable form leaves the target's value
 * alone, and numbers beyond a member's limits are pulled back.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "rpg/party/CharacterStatus.h"
#include "rpg/save/PartySave.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct PartySave : ::testing::Test {
    // Fills the fields while the object is inactive, so the component is switched on only once its
    // name and limits are in place. Every member starts with 50 HP, 8 SP and a top level of 10,
    // the values the tests below count on when a key is absent.
    CharacterStatus* member(const std::string& name) {
        SceneObject* object = SceneObject::create(name);
        object->setActive(false);
        auto* status = object->addComponent<CharacterStatus>();
        status->characterName = name;
        status->maxLevel = 10;
        status->firstNextLevelEXP = 100;
        status->maxHP = status->currentHP = 50;
        status->maxSP = status->currentSP = 8;
        object->setActive(true);
        return status;
    }
    TestEngine test;
};

}  // namespace

TEST_F(PartySave, AMemberIsWrittenUnderItsNameWithTheKeysOfTheSave) {
    CharacterStatus* an = member("An");
    an->level = 4;
    an->currentEXP = 17;
    an->strength = 6;
    an->equippedOffenseItem = "Sword";
    party_save::writeMember(*an, true);
    const std::vector<std::pair<const char*, int>> ints = {
        {"Player_An_active", 1},  {"Player_An_Level", 4},    {"Player_An_CurrentExp", 17}, {"Player_An_CurrentHP", 50},
        {"Player_An_MaxHP", 50},  {"Player_An_CurrentMP", 8}, {"Player_An_MaxMP", 8},       {"Player_An_Strength", 6},
        {"Player_An_Defence", 0}, {"Player_An_WpnPwr", 0},    {"Player_An_ArmrPwr", 0}};
    // The default of -1 tells a missing key from a stored 0, which matters for the three entries
    // expected to be 0.
    for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::getInt(key, -1), value) << key;
    EXPECT_EQ(Prefs::getString("Player_An_EquippedWpn", "?"), "Sword");
    // An empty equipment name is still written: a missing key would give "?" here.
    EXPECT_EQ(Prefs::getString("Player_An_EquippedArmr", "?"), "");
}

TEST_F(PartySave, AMemberReadBackIsTheMemberWritten) {
    CharacterStatus* written = member("Binh");
    written->level = 3;
    written->currentEXP = 20;
    written->maxHP = 70;
    written->currentHP = 12;
    written->defence = 9;
    written->equippedDefenseItem = "Mail";
    written->defenseStrength = 4;
    party_save::writeMember(*written, false);

    // A second object under the same name starts from the defaults, for example 50 HP, so 70 and
    // 12 can only come from the keys written above.
    CharacterStatus* read = member("Binh");
    // The result is the active flag given to writeMember; it is empty when the save has no such
    // flag, as in the next test.
    EXPECT_EQ(party_save::readMember(*read), std::optional<bool>(false));
    EXPECT_EQ(read->level, 3);
    EXPECT_EQ(read->currentEXP, 20);
    EXPECT_EQ(read->maxHP, 70);
    EXPECT_EQ(read->currentHP, 12);
    EXPECT_EQ(read->defence, 9);
    EXPECT_EQ(read->equippedDefenseItem, "Mail");
    EXPECT_EQ(read->defenseStrength, 4);
}

TEST_F(PartySave, KeysTheSaveLacksKeepTheMembersValues) {
    CharacterStatus* status = member("Chi");
    status->strength = 7;
    status->equippedOffenseItem = "Axe";
    Prefs::setInt("Player_Chi_Level", 2);
    // Text under a key that should hold a number counts as no value, so strength stays 7 instead
    // of becoming 0.
    Prefs::setString("Player_Chi_Strength", "not a number");
    EXPECT_EQ(party_save::readMember(*status), std::nullopt);
    EXPECT_EQ(status->level, 2);
    EXPECT_EQ(status->strength, 7);
    EXPECT_EQ(status->equippedOffenseItem, "Axe");
    EXPECT_EQ(status->maxHP, 50);
}

TEST_F(PartySave, ValuesOutsideTheMembersLimitsArePutBackInside) {
    CharacterStatus* status = member("Dung");
    // Level 99 is cut to maxLevel 10, and at that level the 300 EXP and the EXP needed for a next
    // level both become 0.
    Prefs::setInt("Player_Dung_Level", 99);
    Prefs::setInt("Player_Dung_CurrentExp", 300);
    Prefs::setInt("Player_Dung_MaxHP", 40);
    // Current HP is limited by the maximum from the same save: 400 becomes 40, not the 50 the
    // member started with, so the maximum has to be taken over first.
    Prefs::setInt("Player_Dung_CurrentHP", 400);
    Prefs::setInt("Player_Dung_CurrentMP", -5);
    party_save::readMember(*status);
    EXPECT_EQ(status->level, 10);
    EXPECT_EQ(status->currentEXP, 0) << "a member at the top holds no EXP";
    EXPECT_EQ(status->currentHP, 40);
    EXPECT_EQ(status->currentSP, 0);
    EXPECT_EQ(status->nextLevelEXP(), 0);
}

TEST_F(PartySave, EverySlotIsWrittenAndAnEmptyOneComesBackEmpty) {
    party_save::writeBags({"Potion", "", "Ether"}, {"", "Sword"});
    EXPECT_EQ(Prefs::getString("ItemInInventory_1", "?"), "");
    EXPECT_EQ(Prefs::getString("EquipItemInInventory_1", "?"), "Sword");
    EXPECT_FALSE(Prefs::hasKey("EquipItemInInventory_2"));
    // Four slots meet a save of three: index 1 is overwritten by the saved empty name, while index
    // 3 has no key and stays as it is.
    bag::Slots items{"x", "x", "x", "kept"};
    bag::Slots equipment{"x", "x"};
    party_save::readBags(items, equipment);
    EXPECT_EQ(items, (bag::Slots{"Potion", "", "Ether", "kept"})) << "a slot the save lacks keeps its content";
    EXPECT_EQ(equipment, (bag::Slots{"", "Sword"}));
}

TEST_F(PartySave, APositionThatIsNotAFiniteNumberIsRefused) {
    // NaN is refused and logged, so x keeps its 1, while the finite y beside it is still read.
    Prefs::setFloat("Player_Position_x", std::numeric_limits<float>::quiet_NaN());
    Prefs::setFloat("Player_Position_y", 2.5f);
    float x = 1;
    float y = 1;
    party_save::readFloat("Player_Position_x", x);
    party_save::readFloat("Player_Position_y", y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2.5f);
    EXPECT_TRUE(test.loggedContaining("Player_Position_x is not a finite number"));
}
