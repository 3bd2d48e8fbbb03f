/*
 * Exercises the Text component inside a headless engine, from loading font assets through the
 * cached layout to the vertices put in a draw list. Fonts exist for a test only if it calls
 * withFonts first, which lets the failure tests run the same component without them. Several tests
 * read the atlas render count or page addresses to learn whether a layout was really made again
 * and which font it used. Where a canvas scale is involved, the engine must be stepped before the
 * component sees it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/Files.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

// Returns an empty string if the file cannot be read; the fixture would then write an empty font
// file, and the test fails later when the font does not load.
std::string packagedFont(const std::string& file) {
    auto bytes = Files::readText(std::string(TUNEFALL_ASSETS_DIR) + "/fonts/" + file);
    return bytes ? bytes.value() : std::string();
}

// A headless engine whose assets folder holds the packaged fonts (or not).
struct TextComponentTest : ::testing::Test {
    // Called by the test and not by SetUp, since the tests for missing and broken fonts need a
    // folder without these files.
    void withFonts() {
        test.writeAsset("fonts/DejaVuSans.ttf", packagedFont("DejaVuSans.ttf"));
        test.writeAsset("fonts/DejaVuSans-Bold.ttf", packagedFont("DejaVuSans-Bold.ttf"));
    }
    // Makes a scene object of the given size with a Text on it. The component belongs to that
    // object, so the reference must not be deleted or used after the object is gone.
    Text& label(std::string content, Vec2 size = {400, 100}) {
        SceneObject* object = SceneObject::createUI("Label");
        object->rectTransform()->setSizeDelta(size);
        Text* text = object->addComponent<Text>();
        text->setText(std::move(content));
        return *text;
    }

    TestEngine test;
};

TEST_F(TextComponentTest, FontAssetsLoadOnceByName) {
    withFonts();
    const auto font = Resources::load<Font>("fonts/DejaVuSans");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name(), "fonts/DejaVuSans");
    // The second load gives the same shared font, so its faces and atlas are shared as well.
    EXPECT_EQ(Resources::load<Font>("fonts/DejaVuSans"), font);
    ASSERT_NE(font->face(28), nullptr);
    EXPECT_EQ(font->face(28), font->face(28));
    // A size below the smallest is clamped, so callers get a usable face even for a negative size.
    EXPECT_EQ(font->face(-5), font->face(Font::kMinSize));
}

TEST_F(TextComponentTest, PopulateTintsAndPlacesTheLayoutQuads) {
    withFonts();
    Text& text = label("<color=#00FF00>a</color>b");
    // Chosen with four different channels so that a swapped or skipped channel shows up in the
    // vertex colours.
    text.setColor({1, 0.5f, 0.25f, 0.8f});
    const TextLayout& layout = text.layout();
    ASSERT_EQ(layout.quads.size(), 2u);

    DrawList list;
    Affine2D toScreen;
    toScreen.tx = 10;
    toScreen.ty = 20;
    text.populate(list, toScreen, 0.5f);
    // Two glyphs of four vertices each make 8, and since both lie on one atlas page they share a
    // single batch.
    ASSERT_EQ(list.vertices().size(), 8u);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, layout.quads[0].texture);
    // Tag colour, component colour and the opacity passed to populate are multiplied. For the
    // green a: red 0 x 1 = 0, green 1 x 0.5 = 0.5, blue 0 x 0.25 = 0, alpha 1 x 0.8 x 0.5 = 0.4.
    // The untagged b starts from white and keeps the component's own colour.
    const Color expected[] = {{0, 0.5f, 0, 0.4f}, {1, 0.5f, 0.25f, 0.4f}};
    for (std::size_t glyph = 0; glyph < 2; ++glyph) {
        const Rect& r = layout.quads[glyph].rect;
        // Vertices go round the quad from the bottom left, so index 2 is the opposite corner; the
        // two together fix both position and size.
        const DrawVertex& bottomLeft = list.vertices()[glyph * 4];
        const DrawVertex& topRight = list.vertices()[glyph * 4 + 2];
        EXPECT_EQ(bottomLeft.position, (Vec2{r.x + 10, r.y + 20}));
        EXPECT_EQ(topRight.position, (Vec2{r.xMax() + 10, r.yMax() + 20}));
        EXPECT_EQ(bottomLeft.uv, (Vec2{layout.quads[glyph].uv.x, layout.quads[glyph].uv.y}));
        EXPECT_FLOAT_EQ(bottomLeft.color.r, expected[glyph].r);
        EXPECT_FLOAT_EQ(bottomLeft.color.g, expected[glyph].g);
        EXPECT_FLOAT_EQ(bottomLeft.color.b, expected[glyph].b);
        EXPECT_FLOAT_EQ(bottomLeft.color.a, expected[glyph].a);
    }
}

TEST_F(TextComponentTest, LayoutIsRemadeOnlyWhenItsInputsChange) {
    withFonts();
    Text& text = label("1 234");
    const TextLayout* first = &text.layout();
    const auto font = Resources::load<Font>("fonts/DejaVuSans");
    // Taken after the first layout, so the glyphs of that text are already counted.
    const std::size_t rendered = font->atlas().renderCount();
    const float width = text.layout().size.x;
    EXPECT_EQ(&text.layout(), first);
    EXPECT_EQ(text.layout().size.x, width);

    // Adds 5, 6 and 7 to the digits already in the atlas, which are the three extra renders
    // expected below.
    text.setText("1 234 567");
    EXPECT_GT(text.layout().size.x, width);
    text.setText("7 654 321");  // the same glyphs, in another order
    // Seven digits give seven quads; the two spaces leave none.
    EXPECT_EQ(text.layout().quads.size(), 7u);
    EXPECT_EQ(font->atlas().renderCount(), rendered + 3);

    // Resizing the rectangle, without touching the text, must also count as a changed input.
    text.rectTransform()->setSizeDelta({60, 300});  // now it wraps
    EXPECT_GT(text.layout().lineCount, 1);
}

TEST_F(TextComponentTest, ALabelUnderAScaledCanvasIsLaidOutInItsScreenPixels) {
    withFonts();
    SceneObject* root = SceneObject::createUI("Canvas");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>()->setScaleFactor(2.5f);
    SceneObject* object = SceneObject::createUI("Label", root);
    object->rectTransform()->setSizeDelta({400, 100});
    Text& text = *object->addComponent<Text>();
    text.setText("Đầu");
    text.setFontSize(20);
    // The scaler's factor reaches the label during a step, so the checks have to come after it.
    test.step();
    EXPECT_EQ(text.pixelsPerUnit(), 2.5f);
    EXPECT_EQ(text.layout().fontSize, 20) << "sizes stay in units";
    const auto font = Resources::load<Font>("fonts/DejaVuSans");
    // Size 20 at scale 2.5 is drawn with the 50-pixel face for sharpness, and its measurements are
    // divided by 2.5 to come back to units.
    const float lineHeight = float(font->face(50)->lineHeight());
    EXPECT_FLOAT_EQ(text.layout().size.y, lineHeight / 2.5f) << "measured with the 50-pixel face";

    root->getComponent<CanvasScaler>()->setScaleFactor(1);
    // Neither the text nor its rectangle changed, so a new layout here can come only from the
    // scale, now 20 x 1 = 20 pixels.
    test.step();
    EXPECT_FLOAT_EQ(text.layout().size.y, float(font->face(20)->lineHeight())) << "laid out again for the new scale";
}

TEST_F(TextComponentTest, AClearedAtlasMakesTheLayoutAgain) {
    withFonts();
    Text& text = label("Tiên");
    const auto font = Resources::load<Font>("fonts/DejaVuSans");
    // Kept to compare addresses after the clear.
    const Texture2D* page = text.layout().quads.at(0).texture;
    const std::size_t rendered = font->atlas().renderCount();
    // Clearing drops the glyph images that the cached layout points at, so layout() must notice
    // and make itself again although none of the label's own settings changed.
    font->atlas().clear();
    EXPECT_EQ(text.layout().quads.size(), 4u);
    // One render for each of the four letters; the accented one is a single glyph.
    EXPECT_EQ(font->atlas().renderCount(), rendered + 4) << "the glyphs are in the atlas again";
    EXPECT_EQ(text.layout().quads.at(0).texture, page) << "pages are reused, never freed";
    text.setAlignment(TextAnchor::LowerRight);
    text.setHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.layout().lineCount, 1);
}

TEST_F(TextComponentTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    withFonts();
    // Wide enough for one line, so this first layout supplies both the full width and the height
    // of one line.
    Text& text = label("one two three", {1000, 100});
    const float oneLineWidth = text.layout().size.x;
    const float lineHeight = text.layout().size.y;
    // At 80 units the three words take a line each. The preferred width still ignores the
    // rectangle, while the preferred height follows its width, hence three line heights.
    text.rectTransform()->setSizeDelta({80, 100});
    EXPECT_EQ(text.preferredWidth(), oneLineWidth);
    EXPECT_EQ(text.preferredHeight(), lineHeight * 3);
    text.setText("");
    EXPECT_EQ(text.preferredWidth(), 0);
    EXPECT_EQ(text.preferredHeight(), 0);
}

TEST_F(TextComponentTest, MissingFontLogsOnceAndDrawsNothing) {
    Text& text = label("Tiếp tục");
    DrawList list;
    // The text changes each frame, so a new layout is asked for each time; the message must still
    // appear once and not once a frame.
    for (int frame = 0; frame < 3; ++frame) {
        text.setText("Điểm " + std::to_string(frame));
        text.populate(list, Affine2D{}, 1);
        test.step();
    }
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_EQ(text.preferredWidth(), 0);
    EXPECT_EQ(test.countLogged("Text cannot draw without its font :: fonts/DejaVuSans"), 1u);
}

TEST_F(TextComponentTest, BrokenFontFileLogsWhyAndDrawsNothing) {
    // Two kinds of failure, contents that are no font and a file with no bytes, must give null and
    // log different reasons.
    test.writeAsset("fonts/Broken.ttf", "definitely not a TrueType file");
    test.writeAsset("fonts/Empty.ttf", "");
    EXPECT_EQ(Resources::load<Font>("fonts/Broken"), nullptr);
    EXPECT_EQ(Resources::load<Font>("fonts/Empty"), nullptr);
    EXPECT_EQ(test.logs().count(LogLevel::Error, {"Cannot load font ::", "Broken.ttf", "not a font"}), 1);
    EXPECT_EQ(test.logs().count(LogLevel::Error, {"Cannot load font ::", "Empty.ttf", "empty"}), 1);

    Text& text = label("x");
    // The label reports its unusable font itself, separately from the loader's message about the
    // file.
    text.setFont("fonts/Broken");
    DrawList list;
    text.populate(list, Affine2D{}, 1);
    EXPECT_TRUE(list.vertices().empty());
    EXPECT_TRUE(test.logged("Text cannot draw without its font :: fonts/Broken"));
}

TEST_F(TextComponentTest, BoldStyleUsesTheBoldFontAsset) {
    withFonts();
    Text& text = label("B");
    // Remembered before the style changes, to show that the glyph moves to another font's page.
    const Texture2D* regular = text.layout().quads.at(0).texture;
    text.setFontStyle(FontStyle::Bold);
    const auto bold = Resources::load<Font>("fonts/DejaVuSans-Bold");
    ASSERT_TRUE(bold);
    EXPECT_NE(text.layout().quads.at(0).texture, regular);
    // The style picks the bold asset by itself; the label's font name was not changed.
    EXPECT_EQ(text.layout().quads.at(0).texture, &bold->atlas().page(0));
}

TEST_F(TextComponentTest, AuthoredFieldsUseTheirNames) {
    withFonts();
    // The values differ from the defaults checked at the end of this test, so a field that was
    // ignored would show. Enum values are written in lower camel case, and the colour's last two
    // digits, hexadecimal 80, are an alpha of 128.
    test.writeAsset("Label.template.json", R"({"root": { "name": "Label", "rect": { "sizeDelta": [300, 80] },
        "components": [ { "type": "Text", "text": "Chơi", "font": "fonts/DejaVuSans-Bold", "fontSize": 20,
          "fontStyle": "bold", "color": "#FF000080", "alignment": "middleCenter",
          "horizontalOverflow": "overflow", "verticalOverflow": "overflow", "lineSpacing": 1.5,
          "richText": false, "resizeTextForBestFit": true, "minSize": 12, "maxSize": 30 } ] }})");
    SceneObject* object = instantiate("Label");
    ASSERT_NE(object, nullptr);
    const Text* text = object->getComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Chơi");
    EXPECT_EQ(text->font(), "fonts/DejaVuSans-Bold");
    EXPECT_EQ(text->fontSize(), 20);
    EXPECT_EQ(text->fontStyle(), FontStyle::Bold);
    EXPECT_EQ(text->color(), Color::fromBytes(255, 0, 0, 128));
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(text->horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->verticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_EQ(text->lineSpacing(), 1.5f);
    EXPECT_FALSE(text->richText());
    EXPECT_TRUE(text->resizeTextForBestFit());
    EXPECT_EQ(text->minSize(), 12);
    EXPECT_EQ(text->maxSize(), 30);
    // Best fit replaces the authored size of 20: four letters fit 300 by 80 even at the largest
    // allowed size, so the layout ends at the maximum of 30.
    EXPECT_EQ(text->layout().fontSize, 30);
    EXPECT_EQ(text->layout().quads.size(), 4u);

    // A label made in code, with just its text set, shows what a template gets for fields it
    // leaves out.
    const Text* defaults = label("x").sceneObject().getComponent<Text>();
    EXPECT_EQ(defaults->font(), Text::kDefaultFont);
    EXPECT_EQ(defaults->alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(defaults->horizontalOverflow(), HorizontalWrapMode::Wrap);
    EXPECT_EQ(defaults->verticalOverflow(), VerticalWrapMode::Truncate);
    EXPECT_TRUE(defaults->richText());
}

}  // namespace
