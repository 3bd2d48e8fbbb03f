#pragma once
// The short keys of the packaged chart format ("a1" for "singer", ...) and
// their expansion: plain substring replacement, one key after the other in
// a fixed order, each pass working on the result of the previous one.
#include <string>
#include <string_view>

namespace tunefall {

// The long key when text is exactly one short key, else empty.
std::string_view longKeyOf(std::string_view text);

// Whether expanding text would change it.
bool containsShortKey(std::string_view text);

std::string expandShortKeys(std::string text);

}  // namespace tunefall
