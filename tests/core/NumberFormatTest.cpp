/*
 * Checks that the separator set through setGroupSeparator reaches both StringUtils::getNumberDot
 * and GameUtils::FormatThousands. The separator is shared state, so the fixture puts the earlier
 * value back after each test.
 */
#include "core/NumberFormat.h"

#include <gtest/gtest.h>

#include "core/GameUtils.h"
#include "core/StringUtils.h"

namespace tunefall {
namespace {

class NumberFormatTest : public testing::Test {
protected:
    void TearDown() override { setGroupSeparator(saved_); }

private:
    // Read while the fixture is constructed, before a test body can change it, so TearDown
    // restores what the test began with.
    std::string saved_ = groupSeparator();
};

TEST_F(NumberFormatTest, DefaultSeparatorIsTheVietnameseDot) {
    EXPECT_EQ(groupSeparator(), ".");
}

TEST_F(NumberFormatTest, BothNumberTextsFollowTheDeviceSeparator) {
    setGroupSeparator(",");
    EXPECT_EQ(StringUtils::getNumberDot(1234567), "1,234,567");
    EXPECT_EQ(GameUtils::FormatThousands(-1234567), "-1,234,567");

    setGroupSeparator("\u202F");  // narrow no-break space
    EXPECT_EQ(StringUtils::getNumberDot(1234567), "1\u202F" "234\u202F" "567");
    EXPECT_EQ(GameUtils::FormatThousands(1000), "1\u202F" "000");

    setGroupSeparator("");
    EXPECT_EQ(StringUtils::getNumberDot(1234567), "1234567");
    EXPECT_EQ(GameUtils::FormatThousands(1234567), "1234567");
}

}  // namespace
}  // namespace tunefall
