/*
 * Cuts a list of text items into lines, filling each line as far as it goes. breakLines() splits
 * at newline items and hands each stretch to paragraph(), which in turn looks for the first letter
 * that does not fit and picks a break before it. Lines are index ranges into the caller's items,
 * so they mean nothing without that same list.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Advances are whole pixels; this only absorbs float noise in the width.
constexpr float kFitTolerance = 0.01f;

// Holds references to the items and the fallback face, so both must outlive it. take() empties it
// and comes last.
class LineBreaker {
public:
    LineBreaker(const std::vector<TextItem>& items, const FontFace& emptyFace) : items_(items), emptyFace_(emptyFace) {}

    void paragraph(std::size_t begin, std::size_t end, std::optional<float> wrapWidth) {
        if (!wrapWidth) {
            add(begin, end);
            return;
        }
        std::size_t lineBegin = begin;
        while (true) {
            const std::size_t overflow = firstOverflow(lineBegin, end, *wrapWidth);
            if (overflow == end) {
                add(lineBegin, end);
                return;
            }
            // The overflowing letter is never the line's first, so the new start lies past the old
            // one and the loop ends.
            lineBegin = breakBefore(lineBegin, overflow);
            while (lineBegin < end && items_[lineBegin].space) ++lineBegin;
            if (lineBegin == end) return;
        }
    }

    std::vector<TextLine> take() { return std::move(lines_); }

private:
    // The first letter from lineBegin that ends past `width`, or `end`.
    // Spaces and marks never overflow, and the line's first letter always fits.
    std::size_t firstOverflow(std::size_t lineBegin, std::size_t end, float width) const {
        float x = 0;
        for (std::size_t i = lineBegin; i < end; ++i) {
            const TextItem& item = items_[i];
            const float step = float(item.advance + kerningBefore(items_, lineBegin, i));
            const bool breakable = !item.space && !item.combining && i > lineBegin;
            // With width 25 and letters 10 wide without kerning, the third letter would end at 30,
            // so index 2 is returned.
            if (breakable && x + step > width + kFitTolerance) return i;
            x += step;
        }
        return end;
    }

    // Ends a line before `overflow`: at its last space after some letter,
    // else between letters. Returns where the rest starts.
    std::size_t breakBefore(std::size_t lineBegin, std::size_t overflow) {
        // Searches backwards for the nearest space. For "ab cd" overflowing at "d" (index 4), the
        // space at index 2 is found, the line becomes [0, 2) and the rest starts at 3.
        for (std::size_t space = overflow; space > lineBegin; --space) {
            if (!items_[space - 1].space) continue;
            std::size_t lineEnd = space - 1;
            while (lineEnd > lineBegin && items_[lineEnd - 1].space) --lineEnd;
            // Only spaces stand before this one, so a break here would leave a line without
            // letters; the word is cut at the overflow instead.
            if (lineEnd == lineBegin) break;
            add(lineBegin, lineEnd);
            return space;
        }
        add(lineBegin, overflow);
        return overflow;
    }

    void add(std::size_t begin, std::size_t end) {
        TextLine line{begin, end, rangeWidth(items_, begin, end), 0, 0};
        for (std::size_t i = begin; i < end; ++i) extend(line, *items_[i].face);
        // An empty line has no items to take a height from, so the fallback face gives it one.
        if (begin == end) extend(line, emptyFace_);
        lines_.push_back(line);
    }

    static void extend(TextLine& line, const FontFace& face) {
        line.ascent = std::max(line.ascent, float(face.ascent()));
        line.height = std::max(line.height, float(face.lineHeight()));
    }

    const std::vector<TextItem>& items_;
    const FontFace& emptyFace_;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> breakLines(const std::vector<TextItem>& items, std::optional<float> wrapWidth,
                                 const FontFace& emptyFace) {
    if (items.empty()) return {};
    LineBreaker breaker(items, emptyFace);
    std::size_t begin = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].newline) continue;
        breaker.paragraph(begin, i, wrapWidth);
        begin = i + 1;
    }
    // The stretch after the last newline is added even when it is empty, so "a\n" gives two lines.
    breaker.paragraph(begin, items.size(), wrapWidth);
    return breaker.take();
}

}  // namespace engine
