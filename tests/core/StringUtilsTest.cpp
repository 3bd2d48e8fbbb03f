/*
 * Checks accent folding, case mapping and number grouping on UTF-8 strings against hand-written
 * tables. The two folding functions agree on precomposed Vietnamese letters but part ways
 * elsewhere: ConvertStringToUnUnicode replaces only the letters of a fixed table, while
 * convertToUnSign3 also strips separate combining marks and the accents of other languages. Bytes
 * that are not valid UTF-8 must come through unchanged in both, and in the case functions.
 */
#include "core/StringUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GroupedNumberCases.h"
#include "core/Utf8.h"

using tunefall::StringUtils;

namespace {

// Holds std::string and not a char pointer, so that a case can contain a null byte and still
// compare in full.
struct TextCase {
    std::string input;
    std::string expected;
};

// ế written as e + combining circumflex + combining acute.
const std::string kDecomposedE = "e\xCC\x82\xCC\x81";

// The Vietnamese folding table, with the capitals written out by hand so that the
// case mapping is checked as well.
struct FoldingRow {
    std::string target;
    std::string lower;
    // Listed in the same order as the lower-case letters, because the test pairs the two by
    // position.
    std::string upper;
};

const std::vector<FoldingRow> kFoldingRows = {
    {"a", "áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ"},
    {"d", "đ", "Đ"},
    {"e", "éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ"},
    {"i", "íìỉĩị", "ÍÌỈĨỊ"},
    {"o", "óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ"},
    {"u", "úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ"},
    {"y", "ýỳỷỹỵ", "ÝỲỶỸỴ"},
};

// Cuts the text into one string per code point, whatever its byte length: "đ" takes two bytes and
// "ế" three. The loop ends only because each decoded length is at least 1.
std::vector<std::string> splitCodePoints(std::string_view text) {
    std::vector<std::string> letters;
    while (!text.empty()) {
        const auto decoded = tunefall::utf8::decodeFirst(text);
        letters.emplace_back(text.substr(0, decoded.length));
        text.remove_prefix(decoded.length);
    }
    return letters;
}

// Works on the first byte alone and needs a letter from a to z: 'd' is 100, and 100 - 97 + 65
// gives 68, 'D'.
std::string upperAscii(const std::string& letter) {
    return std::string(1, static_cast<char>(letter[0] - 'a' + 'A'));
}

}  // namespace

TEST(StringUtilsFolding, EveryTableLetterAndItsCapitalFoldsToItsPlainLetter) {
    // Neighbours show that only the letter itself is replaced.
    const auto framed = [](const std::string& letter) { return "<" + letter + ">"; };
    std::size_t letterCount = 0;
    for (const FoldingRow& row : kFoldingRows) {
        const auto lowers = splitCodePoints(row.lower);
        const auto uppers = splitCodePoints(row.upper);
        // Has to stop the test, since the loop below indexes both lists with the same i.
        ASSERT_EQ(lowers.size(), uppers.size()) << row.target;
        for (std::size_t i = 0; i < lowers.size(); ++i) {
            const std::string& lower = lowers[i];
            const std::string& upper = uppers[i];
            const std::string upperTarget = upperAscii(row.target);
            EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(framed(lower)), framed(row.target)) << lower;
            EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(framed(upper)), framed(upperTarget)) << upper;
            EXPECT_EQ(StringUtils::convertToUnSign3(framed(lower)), framed(row.target)) << lower;
            EXPECT_EQ(StringUtils::convertToUnSign3(framed(upper)), framed(upperTarget)) << upper;
            EXPECT_EQ(StringUtils::ToUpper(lower), upper);
            EXPECT_EQ(StringUtils::ToLower(upper), lower);
        }
        letterCount += lowers.size();
    }
    // The rows hold 17 + 1 + 11 + 5 + 17 + 11 + 5 letters, so a letter lost from both columns of a
    // row is noticed too.
    EXPECT_EQ(letterCount, 67u);
}

TEST(StringUtilsFolding, ConvertStringToUnUnicodeFoldsOnlyPrecomposedVietnameseLetters) {
    // In the foreign-language case only the ú of "Ñandú" changes, since it is also a Vietnamese
    // letter. The null-byte case goes from 4 bytes to 3 because á takes two bytes, and the
    // explicit lengths keep the strings from ending at the null.
    const std::vector<TextCase> cases = {
        {"Mùa thu", "Mua thu"},
        {"ĐƯỜNG", "DUONG"},
        {"Đường phố Hà Nội", "Duong pho Ha Noi"},
        {"Sơn Tùng M-TP  ", "Son Tung M-TP  "},
        {"Hello, World! 123", "Hello, World! 123"},
        {"", ""},
        // Accented letters of other languages are not in the table.
        {"Über Ñandú, ça ø ß Ł", "Über Ñandu, ça ø ß Ł"},
        {"日本語 ♪", "日本語 ♪"},
        // Only precomposed letters match: separate marks stay.
        {"ti" + kDecomposedE + "ng", "ti" + kDecomposedE + "ng"},
        {std::string("a\0á", 4), std::string("a\0a", 3)},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(c.input), c.expected) << c.input;
    }
}

TEST(StringUtilsFolding, ConvertToUnSign3StripsEveryCombiningDiacriticalMark) {
    // Đ has no canonical decomposition, so stripping marks alone would leave it; "DUONG" shows
    // that it is handled separately, unlike Æ, ø and ł.
    const std::vector<TextCase> cases = {
        {"Mùa thu", "Mua thu"},
        {"ĐƯỜNG", "DUONG"},
        {"Đường phố Hà Nội", "Duong pho Ha Noi"},
        {"Hello, World! 123", "Hello, World! 123"},
        {"", ""},
        {"ti" + kDecomposedE + "ng", "tieng"},
        {"Crème brûlée, niño", "Creme brulee, nino"},
        // Marks outside U+0300..U+036F stay (combining right arrow above, U+20D7).
        {"a\xE2\x83\x97", "a\xE2\x83\x97"},
        // Letters with no canonical decomposition stay.
        {"Ærø ł", "Ærø ł"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(StringUtils::convertToUnSign3(c.input), c.expected) << c.input;
    }
}

TEST(StringUtilsCase, UpperAndLowerCaseMapVietnameseLetters) {
    EXPECT_EQ(StringUtils::ToUpper("đường phố"), "ĐƯỜNG PHỐ");
    EXPECT_EQ(StringUtils::ToUpper("Sơn Tùng m-tp 2024"), "SƠN TÙNG M-TP 2024");
    EXPECT_EQ(StringUtils::ToUpper(""), "");
    // Only the base letter changes; the two marks have no case and keep their bytes.
    EXPECT_EQ(StringUtils::ToUpper(kDecomposedE), "E\xCC\x82\xCC\x81");
    EXPECT_EQ(StringUtils::ToLower("ĐƯỜNG PHỐ"), "đường phố");
    EXPECT_EQ(StringUtils::ToLower("ABC xyz"), "abc xyz");
}

TEST(StringUtilsInvalidUtf8, InvalidBytesPassThroughAndTheRestIsStillProcessed) {
    // Stray continuation byte, byte never valid, truncated sequence at the end,
    // overlong encoding of "/", and an encoded surrogate.
    const std::string stray = "\x80";
    const std::string never = "\xFF";
    const std::string truncated = "\xE1\xBA";
    const std::string overlong = "\xC0\xAF";
    const std::string surrogate = "\xED\xA0\x80";
    // Each sequence stands both before and after valid letters. After the truncated one comes the
    // lead byte of "Đ", which must start a new letter and not be swallowed as the missing third
    // byte.
    for (const std::string& bad : {stray, never, truncated, overlong, surrogate}) {
        EXPECT_EQ(StringUtils::ConvertStringToUnUnicode(bad + "Đà" + bad), bad + "Da" + bad);
        EXPECT_EQ(StringUtils::convertToUnSign3(bad + "Đà" + bad), bad + "Da" + bad);
        EXPECT_EQ(StringUtils::ToUpper(bad + "đà" + bad), bad + "ĐÀ" + bad);
        EXPECT_EQ(StringUtils::ToLower(bad + "ĐÀ" + bad), bad + "đà" + bad);
    }
    // Marks next to an invalid byte are stripped on both sides of it.
    EXPECT_EQ(StringUtils::convertToUnSign3("e\xCC\x81\xFF\xCC\x81" "a"), "e\xFF" "a");
}

TEST(StringUtilsNumbers, GetNumberDotGroupsTheNearestWholeNumber) {
    for (const auto& c : tunefall::test::groupedNumberCases()) {
        EXPECT_EQ(StringUtils::getNumberDot(c.value), c.expected) << c.value;
    }
}
