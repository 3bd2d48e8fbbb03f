#pragma once
// UTF-8 to the codepoints a layout draws: normalised to NFC, so a letter
// typed as base + combining marks ("e" U+0302 U+0301) becomes the one
// precomposed glyph the font has for it ("ế"). Invalid bytes become U+FFFD.
#include <string>
#include <string_view>

namespace engine {

std::u32string normalizedCodepoints(std::string_view utf8);
// Marks that sit on the previous letter (accents left over after NFC).
bool isCombiningMark(char32_t codepoint);

}  // namespace engine
