#include "engine/text/Codepoints.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isAscii(std::string_view text) {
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
    utf8.reserve(codepoints.size() * 3);
    utf8proc_uint8_t buffer[4];
    for (char32_t codepoint : codepoints) {
        const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codepoint), buffer);
        utf8.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    }
    return utf8;
}

}  // namespace

std::u32string normalizedCodepoints(std::string_view utf8) {
    if (isAscii(utf8)) return std::u32string(utf8.begin(), utf8.end());
    const std::u32string decoded = decodeLeniently(utf8);
    const std::string valid = encode(decoded);
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(bytesOf(valid), utf8proc_ssize_t(valid.size()), &composed,
                                                 utf8proc_option_t(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0) return decoded;
    std::u32string normalized = decodeLeniently({reinterpret_cast<const char*>(composed), std::size_t(length)});
    std::free(composed);
    return normalized;
}

bool isCombiningMark(char32_t codepoint) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(codepoint));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME;
}

}  // namespace engine
