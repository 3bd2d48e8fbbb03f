#include "engine/ui/Text.h"

#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

Color tinted(Color vertex, Color tint, float alpha) {
    return {vertex.r * tint.r, vertex.g * tint.g, vertex.b * tint.b, vertex.a * tint.a * alpha};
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
                          .maxSize = maxSize_};
    if (!rectTransform()) {
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
    }
    return settings;
}

bool Text::needsBold() const {
    return fontStyle_ == FontStyle::Bold || (richText_ && text_.find("<b>") != std::string::npos);
}

const TextFonts* Text::fonts() const {
    const std::string name = fontName();
    if (!fontsResolved_ || fontsFor_ != name) {
        fontsFor_ = name;
        fontsResolved_ = true;
        boldTried_ = false;
        fonts_ = {Resources::load<Font>(name), nullptr};
        if (!fonts_.regular) Log::error("Text cannot draw without its font :: " + name);
    }
    if (!fonts_.regular) return nullptr;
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
    if (!layout_ || layout_->settings != current || layout_->rect != rect || layout_->fontName != name) {
        const TextFonts* resolved = fonts();
        TextLayout laid = resolved ? layoutText(current, *resolved, rect) : TextLayout{};
        layout_ = CachedLayout{std::move(current), std::move(name), rect, std::move(laid)};
    }
    return layout_->layout;
}

float Text::preferredWidth() const {
    TextSettings current = settings();
    std::string name = fontName();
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
        const Rect& r = quad.rect;
        list.addQuad(quad.texture,
                     {toScreen.apply({r.x, r.y}), toScreen.apply({r.xMax(), r.y}), toScreen.apply({r.xMax(), r.yMax()}),
                      toScreen.apply({r.x, r.yMax()})},
                     quad.uv, tinted(quad.color, tint, alpha));
    }
}

}  // namespace engine
