/*
 * Wraps utf8proc so that decoding always advances by at least one byte, which lets callers loop
 * over damaged text without stalling.
 */
#include "core/Utf8.h"

#include <utf8proc.h>

#include <cassert>

namespace tunefall::utf8 {

DecodedCodePoint decodeFirst(std::string_view text) {
    assert(!text.empty());
    utf8proc_int32_t codePoint = -1;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                     static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // A failed decode reports length 1, so the walk resumes at the very next byte.
    if (length <= 0 || codePoint < 0) return {0, 1, false};
    return {static_cast<char32_t>(codePoint), static_cast<std::size_t>(length), true};
}

void appendCodePoint(std::string& out, char32_t codePoint) {
    // Four bytes hold the longest UTF-8 sequence.
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
}

// Never cuts inside a valid sequence: one code point of "đa" is two bytes.
std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t taken = 0; taken < count && bytes < text.size(); ++taken) {
        bytes += decodeFirst(text.substr(bytes)).length;
    }
    return text.substr(0, bytes);
}

}  // namespace tunefall::utf8
