/*
 * Expands the short chart keys by running one replacement pass per table entry over the whole
 * text. A quick scan comes first, so text without short keys is returned as it came.
 */
#include "rhythm/ShortKeys.h"

#include <array>
#include <cstring>
#include <utility>

namespace tunefall {
namespace {

// The order is part of the result: "b11" becomes "start_time1", and the later "e1" pass turns that
// into "start_timnum_note".
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kShortKeys{{
    {"a1", "singer"},
    {"b1", "start_time"},
    {"c1", "min_length"},
    {"d1", "max_length"},
    {"e1", "num_note"},
    {"f1", "mustHitSection"},
    {"g1", "track_1"},
    {"h1", "note_id"},
    {"i1", "sub_size_y"},
    {"k1", "size_y"},
    {"l1", "extra_notes"},
    {"n1", "length"},
    {"o1", "notes"},
    {"p1", "num"},
}};

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t found = text.find(from);
    if (found == std::string::npos) return;
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (; found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result.append(to);
        // The search resumes behind the match in the old text, so a pass never looks into its own
        // replacements.
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    text = std::move(result);
}

}  // namespace

std::string_view longKeyOf(std::string_view text) {
    if (text.size() != 2 || text[1] != '1') return {};
    for (const auto& [shortKey, longKey] : kShortKeys) {
        // The first letter is enough, as the "1" is already checked and no two keys share a
        // letter.
        if (shortKey[0] == text[0]) return longKey;
    }
    return {};
}

// Every short key is a letter followed by "1": only the characters before
// each "1" need a look.
bool containsShortKey(std::string_view text) {
    // Starts at index 1 so that a character always precedes the "1" found.
    for (std::size_t at = text.find('1', 1); at != std::string_view::npos; at = text.find('1', at + 1)) {
        if (!longKeyOf(text.substr(at - 1, 2)).empty()) return true;
    }
    return false;
}

std::string expandShortKeys(std::string text) {
    if (!containsShortKey(text)) return text;
    for (const auto& [shortKey, longKey] : kShortKeys) replaceAll(text, shortKey, longKey);
    return text;
}

}  // namespace tunefall
