/*
 * Turns UTF-8 text into codepoints in composed form, accepting malformed input too. Plain ASCII
 * takes a short cut; other text is composed by utf8proc, and if that fails it is repaired by
 * decoding and encoding it again before a second try. isCombiningMark stands apart and classifies
 * a single codepoint.
 */
#include "engine/text/Codepoints.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isAscii(std::string_view text) {
    // char may be signed, and then bytes from 0x80 up would be negative and pass the test without
    // the cast.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

const utf8proc_uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// Every invalid sequence replaced, so utf8proc_map accepts the text.
std::u32string decodeLeniently(std::string_view text) {
    std::u32string codepoints;
    codepoints.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t codepoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytesOf(text.substr(at)), utf8proc_ssize_t(text.size() - at), &codepoint);
        // Moves on by a single byte, so the loop always advances and valid text after the bad byte
        // survives: 41 FF 42 becomes A, U+FFFD, B.
        if (length <= 0) {
            codepoints.push_back(kReplacement);
            ++at;
            continue;
        }
        codepoints.push_back(static_cast<char32_t>(codepoint));
        at += static_cast<std::size_t>(length);
    }
    return codepoints;
}

std::string encode(const std::u32string& codepoints) {
    std::string utf8;
    // Only an estimate: a codepoint can take four bytes, and the string then grows as needed.
    utf8.reserve(codepoints.size() * 3);
    utf8proc_uint8_t buffer[4];
    for (char32_t codepoint : codepoints) {
        const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codepoint), buffer);
        utf8.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    }
    return utf8;
}

// None when `utf8` is not valid UTF-8.
std::optional<std::string> composedUtf8(std::string_view utf8) {
    utf8proc_uint8_t* composed = nullptr;
    // Composes pairs such as "e" and U+0301 into U+00E9. The length is passed, so a zero byte
    // doesn't end the text.
    const utf8proc_ssize_t length = utf8proc_map(bytesOf(utf8), utf8proc_ssize_t(utf8.size()), &composed,
                                                 utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0) return std::nullopt;
    std::string result(reinterpret_cast<const char*>(composed), static_cast<std::size_t>(length));
    // utf8proc allocates the result with malloc and leaves freeing it to the caller.
    std::free(composed);
    return result;
}

}  // namespace

std::u32string normalizedCodepoints(std::string_view utf8) {
    // Each ASCII byte is its own codepoint and has nothing to compose.
    if (isAscii(utf8)) return std::u32string(utf8.begin(), utf8.end());
    std::string repaired;
    std::optional<std::string> composed = composedUtf8(utf8);
    if (!composed) {
        repaired = encode(decodeLeniently(utf8));
        composed = composedUtf8(repaired);
    }
    // If even the repaired text can't be composed, its codepoints are returned as they are.
    return composed ? decodeLeniently(*composed) : decodeLeniently(repaired);
}

bool isCombiningMark(char32_t codepoint) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(codepoint));
    // Nonspacing and enclosing marks count; spacing marks (Mc) do not.
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME;
}

}  // namespace engine
