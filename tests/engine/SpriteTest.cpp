/*
 * Checks how a sprite is cut from a texture, first through Sprite::create and then through
 * Resources::load on images, .sprite.json sidecars and .sheet.json sheets. The asset tests encode
 * small textures as PNG, write them with TestEngine, load a sprite by its path without extension
 * and compare its rect, pivot, scale and texture. Rects count pixels from the bottom-left corner.
 * The refusal tests look for both an empty result and a log line, so the wording of the log
 * messages is part of what is checked here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/graphics/Texture2D.h"
#include "engine/resources/Resources.h"
#include "support/PngBuilder.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Resources;
using engine::Sprite;
using engine::SpriteSheet;
using engine::Texture2D;
using engine::Vec2;

std::shared_ptr<Texture2D> blank(int width, int height) { return std::make_shared<Texture2D>(width, height); }

// A failed encode is recorded as a test failure and gives an empty string. EXPECT is used because
// ASSERT returns without a value and so cannot stand in a function that returns one.
std::string pngOf(const Texture2D& texture) {
    auto encoded = texture.encodeToPNG();
    EXPECT_TRUE(encoded.ok()) << encoded.error();
    return encoded.ok() ? testing_support::asString(encoded.value()) : std::string();
}

TEST(Sprite, SizesAndUvFollowTheRectFromTheBottomLeft) {
    // On the 200x100 texture the uv is 50/200, 25/100, 100/200 and 50/100. At 50 pixels per unit
    // the 100x50 rect is 2 by 1 world units.
    auto sprite = Sprite::create(blank(200, 100), Rect{50, 25, 100, 50}, Vec2{0.5f, 0}, 50);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), (Vec2{100, 50}));
    EXPECT_EQ(sprite->worldSize(), (Vec2{2, 1}));
    EXPECT_EQ(sprite->uv(), (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0}));

    // Pivot and pixels per unit are left out to pin the defaults: the centre, and 100 pixels per
    // unit, which makes 64x32 pixels 0.64 by 0.32 units.
    auto whole = Sprite::create(blank(64, 32), Rect{0, 0, 64, 32});
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->uv(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(whole->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(whole->pixelsPerUnit, 100);
    EXPECT_EQ(whole->worldSize(), (Vec2{0.64f, 0.32f}));
}

TEST(Sprite, CreateRefusesRectsThatDoNotFitTheTexture) {
    tunefall::test::TestEngine test;
    const auto texture = blank(32, 16);
    // Each row breaks one rule on the 32x16 texture. The edge rows miss narrowly: 30 + 4 = 34 is
    // past 32, and 8 + 9 = 17 is past 16. The rect with width -4 would still span pixels 4 to 8,
    // inside the texture, so its sign alone has to get it refused.
    const struct {
        const char* name;
        std::shared_ptr<const Texture2D> texture;
        Rect rect;
        float pixelsPerUnit;
    } cases[] = {
        {"no texture", nullptr, {0, 0, 8, 8}, 100},
        {"empty", texture, {4, 4, 0, 8}, 100},
        {"negative size", texture, {8, 8, -4, 4}, 100},
        {"past the right edge", texture, {30, 0, 4, 4}, 100},
        {"past the top edge", texture, {0, 8, 4, 9}, 100},
        {"left of the texture", texture, {-1, 0, 4, 4}, 100},
        {"zero pixels per unit", texture, {0, 0, 4, 4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the message logged for an earlier row would satisfy the check for a later
        // row that logs nothing.
        test.clearLogs();
        EXPECT_FALSE(Sprite::create(c.texture, c.rect, Sprite::kDefaultPivot, c.pixelsPerUnit));
        EXPECT_TRUE(test.loggedContaining("Sprite not created :: "));
    }
    // A rect that ends exactly on both far edges is accepted, so the limits refused above are
    // exclusive of the full size.
    EXPECT_TRUE(Sprite::create(texture, Rect{0, 0, 32, 16}));
}

// A sheet whose pixel (x, y) encodes its own coordinates, to check what a rect cuts out.
Texture2D coordinateSheet(int width, int height) {
    Texture2D sheet(width, height);
    for (int y = 0; y < height; ++y) {
        // Red holds x and green holds y, so the coordinates stay readable as bytes only while both
        // sides are at most 256.
        for (int x = 0; x < width; ++x) sheet.setPixel(x, y, Color::fromBytes(x, y, 0, 255));
    }
    return sheet;
}

// googletest builds a new fixture object for each test, so the engine is there before the first
// writeAsset and goes away after the test body.
class SpriteAssets : public testing::Test {
protected:
    tunefall::test::TestEngine test;
};

TEST_F(SpriteAssets, AnImageAloneIsAWholeTextureSprite) {
    test.writeAsset("ui/button.png", pngOf(coordinateSheet(12, 6)));
    auto sprite = Resources::load<Sprite>("ui/button");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "ui/button");
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 12, 6}));
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    // Comparing shared pointers compares addresses: the sprite must hold the very texture object
    // that a direct load returns, not an equal copy. The next line asks the same of the sprite
    // itself on a second load.
    EXPECT_EQ(sprite->texture, Resources::load<Texture2D>("ui/button"));
    EXPECT_EQ(Resources::load<Sprite>("ui/button"), sprite);
}

TEST_F(SpriteAssets, ASidecarCutsARectOutOfASharedSheet) {
    test.writeAsset("ui/sheet.png", pngOf(coordinateSheet(64, 32)));
    // At 32 pixels per unit the 16x4 rect measures 16/32 = 0.5 by 4/32 = 0.125 world units.
    test.writeAsset("ui/button.sprite.json",
                    R"({ "image": "ui/sheet", "rect": [16, 8, 16, 4], "pivot": [0.5, 0], "pixelsPerUnit": 32 })");
    // This image is 2x2, so if it were used in place of the sidecar, the rect and texture checks
    // below would fail.
    test.writeAsset("ui/button.png", pngOf(Texture2D(2, 2)));  // the sidecar wins over a same-named image

    auto sprite = Resources::load<Sprite>("ui/button");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "ui/button");
    EXPECT_EQ(sprite->rect, (Rect{16, 8, 16, 4}));
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(sprite->pixelsPerUnit, 32);
    EXPECT_EQ(sprite->worldSize(), (Vec2{0.5f, 0.125f}));
    EXPECT_EQ(sprite->texture, Resources::load<Texture2D>("ui/sheet"));
    // The rect's bottom-left corner is the sheet pixel (16, 8).
    EXPECT_EQ(sprite->texture->getPixel(int(sprite->rect.x), int(sprite->rect.y)), Color::fromBytes(16, 8, 0, 255));
}

TEST_F(SpriteAssets, ASidecarWithoutImageOrRectUsesItsOwnImageWhole) {
    test.writeAsset("fx/spark.png", pngOf(Texture2D(10, 20)));
    // With neither "image" nor "rect", the image is the one at the sidecar's own path and the rect
    // covers all its 10x20 pixels. Only the pivot departs from the defaults.
    test.writeAsset("fx/spark.sprite.json", R"({ "pivot": [0, 1] })");
    auto sprite = Resources::load<Sprite>("fx/spark");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, (Rect{0, 0, 10, 20}));
    EXPECT_EQ(sprite->pivot, (Vec2{0, 1}));
}

TEST_F(SpriteAssets, SheetSpritesShareOneTextureAndBrokenEntriesStayOut) {
    test.writeAsset("ui/sheet.png", pngOf(coordinateSheet(64, 32)));
    // Entry "a" leaves out pivot and scale to get the defaults, while "b" sets both. "outside"
    // starts within the 64-pixel width but ends at 48 + 32 = 80.
    test.writeAsset("ui/sheet.sheet.json", R"({
        "image": "ui/sheet",
        "sprites": {
            "a": { "rect": [0, 0, 32, 32] },
            "b": { "rect": [32, 16, 32, 16], "pivot": [0, 0], "pixelsPerUnit": 16 },
            "outside": { "rect": [48, 0, 32, 32] }
        }
    })");

    // The part before '#' is the path of the sheet, and the part after it is the key of an entry
    // under "sprites".
    auto a = Resources::load<Sprite>("ui/sheet#a");
    auto b = Resources::load<Sprite>("ui/sheet#b");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a->name, "ui/sheet#a");
    EXPECT_EQ(a->rect, (Rect{0, 0, 32, 32}));
    EXPECT_EQ(a->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(b->rect, (Rect{32, 16, 32, 16}));
    EXPECT_EQ(b->pivot, (Vec2{0, 0}));
    EXPECT_EQ(b->pixelsPerUnit, 16);
    // The rect [32, 16, 32, 16] on a 64x32 sheet is the top-right quarter, so all four uv values
    // come to one half.
    EXPECT_EQ(b->uv(), (Rect{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(a->texture, Resources::load<Texture2D>("ui/sheet"));

    auto sheet = Resources::load<SpriteSheet>("ui/sheet");
    ASSERT_TRUE(sheet);
    // One bad entry costs only itself: the two good ones remain, and the sheet still loads.
    EXPECT_EQ(sheet->sprites.size(), 2u);
    EXPECT_EQ(sheet->find("a"), a);

    // The message has to name the file, the entry and the rect, so that whoever edits the sheet
    // can find the mistake.
    EXPECT_TRUE(test.loggedContaining("ui/sheet.sheet.json: sprite \"outside\": rect [48, 0, 32, 32] lies outside"));
    EXPECT_FALSE(Resources::load<Sprite>("ui/sheet#outside"));
    EXPECT_FALSE(Resources::load<Sprite>("ui/sheet#nothing"));
    EXPECT_TRUE(test.loggedContaining("ui/sheet.sheet.json: no sprite \"nothing\""));
}

// One failing load: the files to write as pairs of path and content, the sprite to ask for, and a
// part of the log line that must appear. The name becomes the end of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct BadSpriteCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string spriteName;
    std::string expectedLog;
};

class BadSpriteFiles : public testing::TestWithParam<BadSpriteCase> {};

TEST_P(BadSpriteFiles, GiveNoSpriteAndAnErrorNamingTheFile) {
    const BadSpriteCase& c = GetParam();
    tunefall::test::TestEngine test;
    // Written for every case, so that one pointing at "ui/sheet" fails for the fault it is meant
    // to show and not for a missing image. Its 64x32 size also appears in an expected message.
    test.writeAsset("ui/sheet.png", pngOf(Texture2D(64, 32)));
    for (const auto& [path, content] : c.files) test.writeAsset(path, content);
    EXPECT_FALSE(Resources::load<Sprite>(c.spriteName));
    EXPECT_TRUE(test.loggedContaining(c.expectedLog)) << "expected a log line containing: " << c.expectedLog;
}

// The parameterised test runs only for the values listed here. In SidecarRectOutside the rect ends
// at 60 + 8 = 68, past the width of 64. In SidecarRectBeyondFloat, 1e300 is a valid JSON number
// but larger than a float can hold, and it is refused with the same message as a wrong count. The
// two broken JSON cases expect just the file's name, which leaves the parser's own wording free to
// change.
INSTANTIATE_TEST_SUITE_P(
    Sprite, BadSpriteFiles,
    testing::Values(
        BadSpriteCase{"Missing", {}, "ui/nothing", "Resource not found :: ui/nothing"},
        BadSpriteCase{"MissingSheet", {}, "ui/nosheet#a", "Resource not found :: ui/nosheet#a"},
        BadSpriteCase{"NotAnImage", {{"ui/x.png", "just text"}}, "ui/x", "ui/x.png: not a PNG or JPEG image"},
        BadSpriteCase{"BrokenSidecarJson", {{"ui/x.sprite.json", R"({ "image": "ui/sheet", )"}}, "ui/x",
                      "ui/x.sprite.json"},
        BadSpriteCase{"SidecarNotAnObject", {{"ui/x.sprite.json", "[1, 2]"}}, "ui/x",
                      "ui/x.sprite.json: not a JSON object"},
        BadSpriteCase{"SidecarRectOutside", {{"ui/x.sprite.json", R"({ "image": "ui/sheet", "rect": [60, 0, 8, 8] })"}},
                      "ui/x", "ui/x.sprite.json: rect [60, 0, 8, 8] lies outside the 64x32 image"},
        BadSpriteCase{"SidecarRectNotFourNumbers",
                      {{"ui/x.sprite.json", R"({ "image": "ui/sheet", "rect": [0, 0, 8] })"}}, "ui/x",
                      "ui/x.sprite.json: \"rect\" must be an array of 4 numbers"},
        BadSpriteCase{"SidecarRectBeyondFloat",
                      {{"ui/x.sprite.json", R"({ "image": "ui/sheet", "rect": [0, 0, 1e300, 8] })"}}, "ui/x",
                      "ui/x.sprite.json: \"rect\" must be an array of 4 numbers"},
        BadSpriteCase{"SidecarPivotNotNumbers",
                      {{"ui/x.sprite.json", R"({ "image": "ui/sheet", "pivot": ["middle", 0] })"}}, "ui/x",
                      "ui/x.sprite.json: \"pivot\" must be an array of 2 numbers"},
        BadSpriteCase{"SidecarNegativePixelsPerUnit",
                      {{"ui/x.sprite.json", R"({ "image": "ui/sheet", "pixelsPerUnit": -1 })"}}, "ui/x",
                      "ui/x.sprite.json: pixelsPerUnit must be positive"},
        BadSpriteCase{"SidecarImageMissing", {{"ui/x.sprite.json", R"({ "image": "ui/gone" })"}}, "ui/x",
                      "ui/x.sprite.json: image \"ui/gone\" cannot be loaded"},
        BadSpriteCase{"SidecarImageOutsideAssets", {{"ui/x.sprite.json", R"({ "image": "../secret" })"}}, "ui/x",
                      "ui/x.sprite.json: image \"../secret\" cannot be loaded"},
        BadSpriteCase{"BrokenSheetJson", {{"ui/sheet.sheet.json", "{ nope"}}, "ui/sheet#a", "ui/sheet.sheet.json"},
        BadSpriteCase{"SheetWithoutSprites", {{"ui/sheet.sheet.json", R"({ "image": "ui/sheet" })"}}, "ui/sheet#a",
                      "ui/sheet.sheet.json: \"sprites\" must be a JSON object"},
        BadSpriteCase{"SheetEntryWithoutRect",
                      {{"ui/sheet.sheet.json", R"({ "sprites": { "a": { "pivot": [0, 0] } } })"}}, "ui/sheet#a",
                      "ui/sheet.sheet.json: sprite \"a\": \"rect\" is missing"}),
    [](const testing::TestParamInfo<BadSpriteCase>& info) { return std::string(info.param.name); });

}  // namespace
