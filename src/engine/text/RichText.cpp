/*
 * Turns marked-up text into runs of one style each. parseRichText() goes from one '<' to the next,
 * offers the text up to the following '>' to a StyleStack, and cuts a run only when the stack
 * accepts it. The stack keeps colours, sizes and bold apart, so tags of different kinds may close
 * in any order.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/ColorHex.h"

namespace engine {
namespace {

constexpr int kLargestSize = 1000;

// Quotes come off only as a pair; the length check keeps a lone quote from counting as both ends.
std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

std::optional<Color> colorNamed(std::string_view value) {
    if (value.starts_with('#')) return colorFromHex(value);
    return colorFromName(value);
}

std::optional<int> sizeNamed(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number in 1..kLargestSize: "12" gives 12, while "12px", "0",
    // "1001" and an empty value give none.
    if (error != std::errc{} || end != value.data() + value.size() || size <= 0 || size > kLargestSize) {
        return std::nullopt;
    }
    return size;
}

// The open tags, innermost last; each kind closes its own latest.
class StyleStack {
public:
    explicit StyleStack(TextStyle base) : base_(base) {}

    // The latest open tag of each kind wins, and the base fills in where none is open. A bold base
    // stays bold whatever the tags say.
    TextStyle current() const {
        TextStyle style = base_;
        if (!colors_.empty()) style.color = colors_.back();
        if (!sizes_.empty()) style.size = sizes_.back();
        if (bold_ > 0) style.bold = true;
        return style;
    }

    // False when `tag` (the text between '<' and '>') is not one this
    // markup knows or closes nothing open.
    bool apply(std::string_view tag) {
        if (tag == "b") {
            ++bold_;
            return true;
        }
        if (tag == "/b") {
            if (bold_ == 0) return false;
            --bold_;
            return true;
        }
        if (tag == "/color") return pop(colors_);
        if (tag == "/size") return pop(sizes_);
        if (tag.starts_with("color=")) return push(colors_, colorNamed(unquoted(tag.substr(6))));
        if (tag.starts_with("size=")) return push(sizes_, sizeNamed(unquoted(tag.substr(5))));
        return false;
    }

private:
    template <class T>
    static bool push(std::vector<T>& stack, std::optional<T> value) {
        // A value that could not be read leaves the stack as it was, and the refusal keeps the tag
        // in the text.
        if (!value) return false;
        stack.push_back(*value);
        return true;
    }
    template <class T>
    static bool pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    TextStyle base_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    int bold_ = 0;
};

void append(std::vector<StyledRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // A tag pair around nothing leaves equal styles on both sides: "a<b></b>c" must come out as
    // one run "ac".
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text.append(text);
    } else {
        runs.push_back({std::string(text), style});
    }
}

}  // namespace

// Tags are ASCII and no byte of a multi-byte UTF-8 sequence is '<' or '>',
// so the markup is found byte by byte.
std::vector<StyledRun> parseRichText(std::string_view text, TextStyle base) {
    std::vector<StyledRun> runs;
    StyleStack styles(base);
    std::size_t literalFrom = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::size_t close = text.find('>', at + 1);
        // Without a '>' ahead no further tag can be complete, so the rest is literal.
        if (close == std::string_view::npos) break;
        // Taken before apply() changes the stack, because the text in front of the tag still has
        // the old style.
        const TextStyle before = styles.current();
        // literalFrom stays put on a refusal, so the refused text joins the next run. The search
        // resumes just after this '<', which lets "<<b>" keep its first '<' as text and still open
        // bold at the second.
        if (!styles.apply(text.substr(at + 1, close - at - 1))) continue;
        append(runs, text.substr(literalFrom, at - literalFrom), before);
        literalFrom = close + 1;
        at = close;
    }
    append(runs, text.substr(literalFrom), styles.current());
    return runs;
}

}  // namespace engine
