#pragma once
// Text operations of the Vietnamese interface: folding letters with diacritics
// to plain Latin letters (so the song catalogue can be searched without accents),
// case mapping and digit grouping. All operations take and return UTF-8; bytes
// that are not valid UTF-8 come back unchanged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

// As a component it also fills each of its texts with the name of the text's
// own object when it starts (placeholder labels named after their keys).
class StringUtils : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> tranlateText;
    static void describe(engine::Schema<StringUtils>& s) { s.field("tranlateText", &StringUtils::tranlateText); }

    // Replaces each precomposed Vietnamese letter with diacritics (and its
    // capital) by its plain letter: "ĐƯỜNG" -> "DUONG". Letters spelled as a base
    // letter plus combining marks, and everything else, stay as they are; the
    // letter case is kept.
    static std::string ConvertStringToUnUnicode(std::string_view text);

    // Canonical decomposition, then every combining diacritical mark
    // (U+0300..U+036F) removed, then đ -> d and Đ -> D. Unlike the folding above it
    // also strips marks written separately, and diacritics of other languages.
    static std::string convertToUnSign3(std::string_view text);

    // The nearest whole number with its digits grouped in thousands: "1.234.567".
    static std::string getNumberDot(double value);

    // Simple (one code point to one code point) Unicode case mapping:
    // "đường phố" -> "ĐƯỜNG PHỐ".
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);

protected:
    void onStart() override;
};

}  // namespace tunefall
