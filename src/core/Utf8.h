#pragma once
// Code-point walking over UTF-8 text. Texts reach us from files, the network and
// the platform, so not all of them are valid UTF-8: every byte that does not start
// a valid sequence is kept exactly as it is, one byte at a time, and the walk goes
// on with the next byte. Text operations built on this never crash and never drop
// bytes they do not understand.
#include <cstddef>
#include <string>
#include <string_view>

namespace tunefall::utf8 {

struct DecodedCodePoint {
    char32_t value;      // meaningful only when valid
    std::size_t length;  // bytes consumed: the sequence length, or 1 for an invalid byte
    bool valid;
};

// Decodes the code point at the start of a non-empty text.
DecodedCodePoint decodeFirst(std::string_view text);

void appendCodePoint(std::string& out, char32_t codePoint);

// The first `count` code points of the text (an invalid byte counts as one).
std::string_view firstCodePoints(std::string_view text, std::size_t count);

// Replaces every valid code point by map(codePoint); invalid bytes pass through.
template <class Map>
std::string mapCodePoints(std::string_view text, Map&& map) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const DecodedCodePoint decoded = decodeFirst(text);
        if (decoded.valid) {
            appendCodePoint(out, map(decoded.value));
        } else {
            out += text.front();
        }
        text.remove_prefix(decoded.length);
    }
    return out;
}

}  // namespace tunefall::utf8
