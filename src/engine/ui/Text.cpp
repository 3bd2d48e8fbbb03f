/*
 * Produces the glyph quads of a text on demand and keeps them until something they depend on
 * changes. The setters only store fields; layout() gathers the current settings, rectangle, font
 * name and atlas generation, compares them with those of the cached layout and lays out again on a
 * difference. populate() then maps the cached quads to the screen and tints them. The caches are
 * mutable because these const readers refresh them.
 */
#include "engine/ui/Text.h"

#include <array>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The alpha argument scales only the alpha channel: a vertex alpha of 1, a tint alpha of 0.5 and
// an alpha of 0.5 give 0.25, while the colour channels stay unpremultiplied.
Color tinted(Color vertex, Color tint, float alpha) {
    return {vertex.r * tint.r, vertex.g * tint.g, vertex.b * tint.b, vertex.a * tint.a * alpha};
}

// The scale of a map's linear part (its area factor's square root).
float scaleOf(const Affine2D& map) { return std::sqrt(std::abs(map.a * map.d - map.b * map.c)); }

// A glyph's corners on screen. Unturned text lands on whole pixels: its
// glyphs are laid out in whole screen pixels, and corners a rounding error
// off them would be cut a pixel short (or long) by the rasteriser.
std::array<Vec2, 4> cornersOnScreen(const Affine2D& toScreen, const Rect& r) {
    std::array<Vec2, 4> corners{toScreen.apply({r.x, r.y}), toScreen.apply({r.xMax(), r.y}),
                                toScreen.apply({r.xMax(), r.yMax()}), toScreen.apply({r.x, r.yMax()})};
    // Nonzero b or c means the text is turned or skewed; rounding its corners separately would
    // distort the glyphs, so they stay exact.
    if (toScreen.b != 0 || toScreen.c != 0) return corners;
    for (Vec2& corner : corners) corner = {std::round(corner.x), std::round(corner.y)};
    return corners;
}

}  // namespace

std::string Text::fontName() const { return font_.empty() ? std::string(kDefaultFont) : font_; }

Rect Text::layoutRect() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->rect() : Rect{};
}

TextSettings Text::settings() const {
    TextSettings settings{.text = text_,
                          .fontSize = fontSize_,
                          .fontStyle = fontStyle_,
                          .alignment = alignment_,
                          .horizontalOverflow = horizontalOverflow_,
                          .verticalOverflow = verticalOverflow_,
                          .lineSpacing = lineSpacing_,
                          .richText = richText_,
                          .bestFit = resizeTextForBestFit_,
                          .minSize = minSize_,
                          .maxSize = maxSize_,
                          .pixelsPerUnit = pixelsPerUnit()};
    // Without a RectTransform the layout rectangle is empty, and wrapping or truncating to it
    // would leave no room for the text.
    if (!rectTransform()) {
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
    }
    return settings;
}

float Text::pixelsPerUnit() const {
    const Canvas* canvas = rootCanvasOf(sceneObject());
    if (!canvas) return 1;
    const float scale = scaleOf(canvas->transform().localToWorld().then(canvas->worldToScreen()));
    // A canvas scaled to zero or to a non-finite size falls back to 1, so the layout never
    // receives an unusable glyph scale.
    return std::isfinite(scale) && scale > 0 ? scale : 1.0f;
}

bool Text::needsBold() const {
    // A plain search for the tag, without parsing the markup; a match only decides whether fonts()
    // tries to load the bold face.
    return fontStyle_ == FontStyle::Bold || (richText_ && text_.find("<b>") != std::string::npos);
}

const TextFonts* Text::fonts() const {
    const std::string name = fontName();
    // A failed load counts as resolved too, so a missing font is tried and logged once rather than
    // on each call, until the name changes. The bold face belongs to the name, so its flag is
    // reset as well.
    if (!fontsResolved_ || fontsFor_ != name) {
        fontsFor_ = name;
        fontsResolved_ = true;
        boldTried_ = false;
        fonts_ = {Resources::load<Font>(name), nullptr};
        if (!fonts_.regular) Log::error("Text cannot draw without its font :: " + name);
    }
    if (!fonts_.regular) return nullptr;
    // The bold face is loaded on first need, which may come long after the regular one when the
    // text or style changes. It is tried once per name, and a failure leaves the regular font
    // usable.
    if (!boldTried_ && needsBold()) {
        boldTried_ = true;
        fonts_.bold = Resources::load<Font>(name + std::string(kBoldSuffix));
    }
    return &fonts_;
}

const TextLayout& Text::layout() const {
    TextSettings current = settings();
    const Rect rect = layoutRect();
    std::string name = fontName();
    const TextFonts* resolved = fonts();
    const std::uint64_t generation = resolved ? resolved->atlasGeneration() : 0;
    // The generation is part of the comparison because quads hold texture coordinates into the
    // atlas, which are stale once it has been cleared, even if the text is unchanged.
    if (!layout_ || layout_->settings != current || layout_->rect != rect || layout_->fontName != name ||
        layout_->atlasGeneration != generation) {
        TextLayout laid = resolved ? layoutText(current, *resolved, rect) : TextLayout{};
        // Laying out may have cleared an atlas; the layout is of the new generation.
        const std::uint64_t madeIn = resolved ? resolved->atlasGeneration() : 0;
        // Storing the generation read before layoutText would make the next call see a mismatch
        // and lay out again for nothing.
        layout_ = CachedLayout{std::move(current), std::move(name), rect, madeIn, std::move(laid)};
    }
    return layout_->layout;
}

float Text::preferredWidth() const {
    TextSettings current = settings();
    std::string name = fontName();
    // Neither the rectangle nor the atlas generation is compared: the measurement is made without
    // a width limit, and only a number is kept, no quads.
    if (!preferredWidth_ || preferredWidth_->settings != current || preferredWidth_->fontName != name) {
        const TextFonts* resolved = fonts();
        const float width = resolved ? measureText(current, *resolved, std::nullopt).x : 0;
        preferredWidth_ = CachedWidth{std::move(current), std::move(name), width};
    }
    return preferredWidth_->width;
}

float Text::preferredHeight() const { return layout().size.y; }

void Text::populate(DrawList& list, const Affine2D& toScreen, float alpha) const {
    const Color tint = color();
    for (const GlyphQuad& quad : layout().quads) {
        list.addQuad(quad.texture, cornersOnScreen(toScreen, quad.rect), quad.uv, tinted(quad.color, tint, alpha));
    }
}

}  // namespace engine
