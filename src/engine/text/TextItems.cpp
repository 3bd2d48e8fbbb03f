/*
 * Flattens a text into one item per character and measures ranges of them. buildItems() splits the
 * text by style when markup is on, and appendRun() finds each run's face once and adds its
 * characters. Kerning is worked out later, from the start of a line, because it depends on where
 * lines break.
 */
#include "engine/text/TextItems.h"

#include "engine/text/Codepoints.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

void appendRun(std::vector<TextItem>& items, const StyledRun& run, const TextFonts& fonts, float pixelsPerUnit) {
    const Font* font = fonts.pick(run.style.bold);
    FontFace* face = font ? font->face(pixelSizeFor(run.style.size, pixelsPerUnit)) : nullptr;
    // A run whose face cannot be had adds no items; the other runs are still built.
    if (!face) return;
    for (char32_t codepoint : normalizedCodepoints(run.text)) {
        // Has to come before the control character check, which would drop a tab.
        if (codepoint == '\t') codepoint = ' ';
        TextItem item{.codepoint = codepoint, .face = face, .atlas = &font->atlas(), .color = run.style.color};
        if (codepoint == '\n') {
            item.newline = true;
        } else if (codepoint < 0x20 || codepoint == 0x7F) {
            continue;
        } else {
            item.space = codepoint == ' ';
            item.combining = isCombiningMark(codepoint);
            item.advance = item.combining ? 0 : face->metrics(codepoint).advance;
        }
        items.push_back(item);
    }
}

}  // namespace

std::vector<TextItem> buildItems(const TextSettings& settings, const TextFonts& fonts, int fontSize) {
    const TextStyle base{Color::white(), settings.fontStyle == FontStyle::Bold, fontSize};
    std::vector<TextItem> items;
    items.reserve(settings.text.size());
    if (settings.richText) {
        for (const StyledRun& run : parseRichText(settings.text, base)) {
            appendRun(items, run, fonts, settings.pixelsPerUnit);
        }
    } else {
        appendRun(items, {settings.text, base}, fonts, settings.pixelsPerUnit);
    }
    return items;
}

int kerningBefore(const std::vector<TextItem>& items, std::size_t lineBegin, std::size_t index) {
    const TextItem& item = items[index];
    if (item.combining) return 0;
    // Walks back over marks to the letter that carries them: in "A", mark, "V" the "V" is kerned
    // against the "A".
    for (std::size_t previous = index; previous > lineBegin; --previous) {
        const TextItem& before = items[previous - 1];
        if (before.combining) continue;
        // Faces are compared by pointer, so a change of weight or size between two letters gives
        // no kerning.
        return before.face == item.face ? item.face->kerning(before.codepoint, item.codepoint) : 0;
    }
    return 0;
}

float rangeWidth(const std::vector<TextItem>& items, std::size_t begin, std::size_t end) {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += float(items[i].advance + kerningBefore(items, begin, i));
    return width;
}

}  // namespace engine
