#pragma once
// A text typed out letter by letter: how many letters it shows and what it
// looks like after the first n of them. Rich-text tags (<b>, <color=...>,
// <size=...> and their closings) are not letters: they appear whole as soon
// as the letter after them does, so a half-typed line never shows a broken
// tag. Invalid UTF-8 bytes count as one letter each, like the text layout.
#include <string>
#include <string_view>

namespace tunefall {

struct TypedText {
    static int letterCount(std::string_view text);
    // The text up to and including its `letters`-th letter (all of it when it has fewer).
    static std::string firstLetters(std::string_view text, int letters);
};

}  // namespace tunefall
