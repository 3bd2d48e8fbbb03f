#include "core/TypedText.h"

#include "core/Utf8.h"

namespace tunefall {
namespace {

bool isTagName(std::string_view inside) {
    if (inside == "b" || inside == "/b" || inside == "/color" || inside == "/size") return true;
    return inside.starts_with("color=") || inside.starts_with("size=");
}

// Length in bytes of the rich-text tag at the start of `text`, or 0.
std::size_t tagLength(std::string_view text) {
    if (!text.starts_with('<')) return 0;
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) return 0;
    const std::string_view inside = text.substr(1, close - 1);
    return inside.find('<') == std::string_view::npos && isTagName(inside) ? close + 1 : 0;
}

// Walks the text: tags are skipped, each letter is handed to `letter` with its
// byte offset and length; the walk stops when `letter` returns false.
template <class Letter>
void walkLetters(std::string_view text, Letter&& letter) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (const std::size_t tag = tagLength(rest)) {
            at += tag;
            continue;
        }
        const std::size_t length = utf8::decodeFirst(rest).length;
        if (!letter(at, length)) return;
        at += length;
    }
}

}  // namespace

int TypedText::letterCount(std::string_view text) {
    int count = 0;
    walkLetters(text, [&](std::size_t, std::size_t) {
        ++count;
        return true;
    });
    return count;
}

std::string TypedText::firstLetters(std::string_view text, int letters) {
    if (letters <= 0) return {};
    std::size_t end = text.size();
    int seen = 0;
    walkLetters(text, [&](std::size_t at, std::size_t length) {
        if (++seen < letters) return true;
        end = at + length;
        return false;
    });
    return std::string(text.substr(0, end));
}

}  // namespace tunefall
