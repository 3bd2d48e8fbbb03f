/*
 * Checks that text typed out letter by letter counts whole UTF-8 letters and skips rich-text tags.
 */
#include <gtest/gtest.h>

#include "core/TypedText.h"

using namespace tunefall;

namespace {

TEST(TypedText, CountsLettersNotBytesNorTags) {
    EXPECT_EQ(TypedText::letterCount("Phố đêm"), 7);
    EXPECT_EQ(TypedText::letterCount("<b>Hay</b> <color=#FF0000>quá</color>"), 7);
    // The unknown tag counts as text: 1 + 9 + 1 letters.
    EXPECT_EQ(TypedText::letterCount("a<unknown>b"), 11) << "only rich-text tags are skipped";
    EXPECT_EQ(TypedText::letterCount(""), 0);
}

TEST(TypedText, AHalfTypedLineShowsWholeTagsAndWholeLetters) {
    struct Case {
        const char* text;
        int letters;
        const char* shown;
    };
    // Four letters of "<b>Hay</b> quá" are H, a, y and the space, so the closing tag comes along.
    // An invalid byte counts as one letter.
    for (const Case& c : {Case{"Phố đêm", 3, "Phố"}, Case{"Phố đêm", 0, ""}, Case{"Phố đêm", 99, "Phố đêm"},
                          Case{"<b>Hay</b> quá", 2, "<b>Ha"}, Case{"<b>Hay</b> quá", 4, "<b>Hay</b> "},
                          Case{"x\xff" "y", 2, "x\xff"}}) {
        EXPECT_EQ(TypedText::firstLetters(c.text, c.letters), c.shown) << c.text << " / " << c.letters;
    }
}

}  // namespace
