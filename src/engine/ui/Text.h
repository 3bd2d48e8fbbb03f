#pragma once
// A UI text: UTF-8 content laid out in the object's rectangle and drawn in
// the graphic's colour (rich text colour tags multiply it).
//
// Glyphs are rendered for the canvas's scale on screen (pixelsPerUnit), so
// text is crisp and its marks are whole at every screen size; unturned
// text is drawn on whole screen pixels.
//
// The layout is cached with everything it was made from (settings, font
// name, rectangle, canvas scale, the atlases' generation) and is made again
// only when one of them changes, so a
// label redrawn unchanged costs no layout, and one that changes every frame
// (a score) costs the layout of a few glyphs that are already rendered.
// An object without a RectTransform lays its text out from its origin,
// neither wrapped nor truncated.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/text/TextOptions.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    static constexpr std::string_view kDefaultFont = "fonts/DejaVuSans";
    // Appended to the font's name to find its bold face.
    static constexpr std::string_view kBoldSuffix = "-Bold";

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // An asset name; empty means kDefaultFont.
    const std::string& font() const { return font_; }
    void setFont(std::string font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    // A multiple of each line's height.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { lineSpacing_ = spacing; }
    bool richText() const { return richText_; }
    void setRichText(bool rich) { richText_ = rich; }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void setResizeTextForBestFit(bool bestFit) { resizeTextForBestFit_ = bestFit; }
    int minSize() const { return minSize_; }
    void setMinSize(int size) { minSize_ = size; }
    int maxSize() const { return maxSize_; }
    void setMaxSize(int size) { maxSize_ = size; }

    // The layout for the current rectangle; empty when the font is missing.
    // The reference lasts until a call made after a change of its inputs.
    const TextLayout& layout() const;
    // The width of the text unwrapped (only "\n" breaks it), so content
    // fitting can grow a label instead of wrapping it.
    float preferredWidth() const;
    // The height of the text wrapped at the current rectangle's width.
    float preferredHeight() const;
    // Screen pixels per unit of the canvas this text is drawn by: a screen
    // canvas's scale factor, a world canvas's scale through its camera; 1
    // outside a canvas. Scales between the canvas and the text (a punch, a
    // pop-in) are left out: they change every frame, and glyphs for every
    // step of them would only fill the atlas.
    float pixelsPerUnit() const;

    void populate(DrawList& list, const Affine2D& toScreen, float alpha) const override;

    static void describe(Schema<Text>& s);

private:
    struct CachedLayout {
        TextSettings settings;
        std::string fontName;
        Rect rect;
        std::uint64_t atlasGeneration = 0;
        TextLayout layout;
    };
    struct CachedWidth {
        TextSettings settings;
        std::string fontName;
        float width = 0;
    };

    TextSettings settings() const;
    std::string fontName() const;
    Rect layoutRect() const;
    // None when the regular font cannot be loaded (logged once per name).
    const TextFonts* fonts() const;
    bool needsBold() const;

    std::string text_;
    std::string font_{kDefaultFont};
    int fontSize_ = 28;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    bool richText_ = true;
    bool resizeTextForBestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;

    // Caches, refreshed from the fields above when they are read.
    mutable std::optional<CachedLayout> layout_;
    mutable std::optional<CachedWidth> preferredWidth_;
    mutable std::string fontsFor_;
    mutable bool fontsResolved_ = false;
    mutable bool boldTried_ = false;
    mutable TextFonts fonts_;
};

inline void Text::describe(Schema<Text>& s) {
    s.base<Graphic>()
        .field("text", &Text::text_)
        .field("font", &Text::font_)
        .field("fontSize", &Text::fontSize_)
        .field("fontStyle", &Text::fontStyle_)
        .field("alignment", &Text::alignment_)
        .field("horizontalOverflow", &Text::horizontalOverflow_)
        .field("verticalOverflow", &Text::verticalOverflow_)
        .field("lineSpacing", &Text::lineSpacing_)
        .field("richText", &Text::richText_)
        .field("resizeTextForBestFit", &Text::resizeTextForBestFit_)
        .field("minSize", &Text::minSize_)
        .field("maxSize", &Text::maxSize_);
}

}  // namespace engine
