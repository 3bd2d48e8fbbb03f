#include "core/StringUtils.h"

#include <utf8proc.h>

#include <unordered_map>
#include <vector>

#include "core/NumberFormat.h"
#include "core/Utf8.h"

namespace tunefall {

namespace {

const bool registered = engine::ComponentType::registerType<StringUtils>();

}  // namespace

void StringUtils::onStart() {
    for (const auto& text : tranlateText) {
        if (text) text->setText(text->sceneObject().name());
    }
}

namespace {

struct FoldingRow {
    char target;
    std::string_view sources;  // UTF-8, precomposed lower-case letters
};

// 67 letters in all. Each source letter is replaced before the next, and its
// capital right after it.
constexpr FoldingRow kFoldingTable[] = {
    {'a', "áàảãạâấầẩẫậăắằẳẵặ"},
    {'d', "đ"},
    {'e', "éèẻẽẹêếềểễệ"},
    {'i', "íìỉĩị"},
    {'o', "óòỏõọôốồổỗộơớờởỡợ"},
    {'u', "úùủũụưứừửữự"},
    {'y', "ýỳỷỹỵ"},
};

char32_t toUpperCodePoint(char32_t codePoint) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}

char32_t toLowerCodePoint(char32_t codePoint) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
}

// Every source letter and target is distinct from every other and no target is a
// source, so one pass through this map gives the same text as replacing the table's
// letters one after another; on a clash the earlier table entry would win.
std::unordered_map<char32_t, char32_t> buildFoldingMap() {
    std::unordered_map<char32_t, char32_t> folding;
    for (const FoldingRow& row : kFoldingTable) {
        const char32_t target = static_cast<unsigned char>(row.target);
        std::string_view sources = row.sources;
        while (!sources.empty()) {
            const utf8::DecodedCodePoint source = utf8::decodeFirst(sources);
            folding.try_emplace(source.value, target);
            folding.try_emplace(toUpperCodePoint(source.value), toUpperCodePoint(target));
            sources.remove_prefix(source.length);
        }
    }
    return folding;
}

const std::unordered_map<char32_t, char32_t>& foldingMap() {
    static const std::unordered_map<char32_t, char32_t> folding = buildFoldingMap();
    return folding;
}

bool isCombiningDiacriticalMark(utf8proc_int32_t codePoint) {
    return codePoint >= 0x0300 && codePoint <= 0x036F;
}

// Canonical decomposition (NFD) of valid UTF-8, as code points.
std::vector<utf8proc_int32_t> decomposeCanonical(std::string_view validText) {
    if (validText.empty()) return {};
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(validText.data());
    const auto length = static_cast<utf8proc_ssize_t>(validText.size());
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE);
    std::vector<utf8proc_int32_t> codePoints(validText.size());
    utf8proc_ssize_t count = utf8proc_decompose(bytes, length, codePoints.data(),
                                                static_cast<utf8proc_ssize_t>(codePoints.size()), options);
    if (count > static_cast<utf8proc_ssize_t>(codePoints.size())) {
        codePoints.resize(static_cast<std::size_t>(count));
        count = utf8proc_decompose(bytes, length, codePoints.data(), count, options);
    }
    // The text was checked to be valid, so decomposition cannot fail.
    codePoints.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    return codePoints;
}

void appendWithoutMarks(std::string& out, std::string_view validText) {
    for (const utf8proc_int32_t codePoint : decomposeCanonical(validText)) {
        if (isCombiningDiacriticalMark(codePoint)) continue;
        if (codePoint == U'đ') {
            out += 'd';
        } else if (codePoint == U'Đ') {
            out += 'D';
        } else {
            utf8::appendCodePoint(out, static_cast<char32_t>(codePoint));
        }
    }
}

}  // namespace

std::string StringUtils::ConvertStringToUnUnicode(std::string_view text) {
    const auto& folding = foldingMap();
    return utf8::mapCodePoints(text, [&](char32_t codePoint) {
        const auto found = folding.find(codePoint);
        return found == folding.end() ? codePoint : found->second;
    });
}

std::string StringUtils::convertToUnSign3(std::string_view text) {
    // Decomposition needs valid UTF-8: decompose each valid stretch on its own and
    // keep the invalid bytes between them.
    std::string out;
    out.reserve(text.size());
    std::size_t validStart = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const utf8::DecodedCodePoint decoded = utf8::decodeFirst(text.substr(position));
        if (!decoded.valid) {
            appendWithoutMarks(out, text.substr(validStart, position - validStart));
            out += text[position];
            validStart = position + 1;
        }
        position += decoded.length;
    }
    appendWithoutMarks(out, text.substr(validStart));
    return out;
}

std::string StringUtils::getNumberDot(double value) {
    return formatGroupedWholeNumber(value);
}

std::string StringUtils::ToUpper(std::string_view text) {
    return utf8::mapCodePoints(text, toUpperCodePoint);
}

std::string StringUtils::ToLower(std::string_view text) {
    return utf8::mapCodePoints(text, toLowerCodePoint);
}

}  // namespace tunefall
