/*
 * Draws frames with SDL's software renderer and checks the pixels that come out. The fixture owns
 * a whole engine with an offscreen window; a test typically adds sprites, calls frame() to step
 * once and read the screen back, and compares single pixels with pixelIs(). A capture reads the
 * last drawn frame, so a step must come before the first one, and further captures can reuse that
 * frame. One test goes round the engine's frame and gives its own draw list to a FrameSubmitter on
 * the same SDL renderer.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/FrameSubmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

using namespace engine;
using namespace tunefall::test;

namespace {

// A 100x80 screen drawn by the software renderer in a hidden window, with a
// camera at the origin showing 100 pixels a world unit: the world origin is
// pixel (50, 40).
struct Offscreen : ::testing::Test {
    ScratchFolder data{"offscreen"};
    LogCapture logs;
    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;

    static constexpr Color kBlue{0, 0, 1, 1};
    static constexpr Color kRed{1, 0, 0, 1};

    Offscreen() {
        EngineConfig config;
        config.offscreen = true;
        config.dataDir = data.path();
        config.assetsDir = data.path();
        config.windowWidth = 100;
        config.windowHeight = 80;
        config.randomSeed = 1;
        engine = std::make_unique<Engine>(config);
        camera = addCamera({0, 0, -10}, kBlue);
        // Replaces the 4.8 that addCamera sets. Half the screen height is now 0.4 units, so 80
        // pixels cover 0.8 units, which is 100 pixels a unit.
        camera->setOrthographicSize(0.4f);
    }
    ~Offscreen() override { engine.reset(); }

    // Steps before capturing, so scene changes made before the call are in the picture. A failed
    // capture marks the test as failed but still returns an empty texture, so callers can
    // dereference the result.
    std::shared_ptr<Texture2D> frame(Rect area = Rect{0, 0, 100, 80}) {
        engine->step(1.0 / 60);
        auto shot = engine->renderer().capture(area);
        EXPECT_TRUE(shot.ok()) << shot.error();
        return shot.ok() ? shot.value() : std::make_shared<Texture2D>();
    }
};

::testing::AssertionResult pixelIs(const Texture2D& image, int x, int y, Color expected) {
    const Color actual = image.getPixel(x, y);
    for (float difference : {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a}) {
        // Lets a channel be off by one 8-bit step, which rounding in a blend can cause, but not by
        // two.
        if (difference > 1.5f / 255 || difference < -1.5f / 255) {
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << actual.r << " " << actual.g
                                                 << " " << actual.b << " " << actual.a;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(Offscreen, OpensAHiddenSoftwareWindowOfTheConfiguredSize) {
    ASSERT_NE(engine->window(), nullptr);
    EXPECT_TRUE(engine->window()->softwareRenderer());
    EXPECT_EQ(Screen::width(), 100);
    EXPECT_EQ(Screen::height(), 80);
}

TEST_F(Offscreen, AResizedWindowResizesTheScreenAndTheFrame) {
    SDL_SetWindowSize(SDL_RenderGetWindow(engine->window()->renderer()), 120, 90);
    // The oversized area is cut to the screen, so the image's size tells how large the drawn frame
    // really is.
    auto image = frame(Rect{0, 0, 1000, 1000});
    EXPECT_EQ(Screen::width(), 120);
    EXPECT_EQ(Screen::height(), 90);
    EXPECT_EQ(image->width(), 120);
    EXPECT_EQ(image->height(), 90);
    EXPECT_TRUE(pixelIs(*image, 119, 89, kBlue));
}

TEST_F(Offscreen, ARedSpriteOnTheBlueBackgroundLandsOnExactPixels) {
    // 20x20 pixels centred on world (0, 0.2): pixels x 40..59, y 50..69 from the bottom.
    addSprite("Red", {0, 0.2f, 0}, Color::white(), solidSprite(20, 20, kRed));
    auto image = frame();
    ASSERT_EQ(image->width(), 100);
    ASSERT_EQ(image->height(), 80);
    for (auto [x, y] : {std::pair{40, 50}, {59, 50}, {40, 69}, {59, 69}, {50, 60}}) {
        EXPECT_TRUE(pixelIs(*image, x, y, kRed));
    }
    // Neighbours one pixel outside the sprite come first. (50, 20) would be red if the picture
    // were upside down, since rows 50..69 would then land on 10..29.
    for (auto [x, y] : {std::pair{39, 50}, {60, 50}, {40, 49}, {40, 70}, {50, 20}, {0, 0}, {99, 79}}) {
        EXPECT_TRUE(pixelIs(*image, x, y, kBlue));
    }
}

TEST_F(Offscreen, CapturesAPartOfTheFrameCutToTheScreen) {
    addSprite("Red", {0, 0.2f, 0}, Color::white(), solidSprite(20, 20, kRed));
    auto inside = frame(Rect{40, 50, 20, 20});
    ASSERT_EQ(inside->width(), 20);
    ASSERT_EQ(inside->height(), 20);
    EXPECT_TRUE(pixelIs(*inside, 0, 0, kRed));
    EXPECT_TRUE(pixelIs(*inside, 19, 19, kRed));

    // Reads the frame already drawn, without another step. Of x 90..109 and y 70..89 only 90..99
    // and 70..79 are on screen, which leaves 10x10.
    auto corner = engine->renderer().capture(Rect{90, 70, 20, 20});
    ASSERT_TRUE(corner.ok()) << corner.error();
    EXPECT_EQ(corner.value()->width(), 10);
    EXPECT_EQ(corner.value()->height(), 10);
    EXPECT_TRUE(pixelIs(*corner.value(), 9, 9, kBlue));

    // An area with no overlap at all is an error, not an empty image.
    auto outside = engine->renderer().capture(Rect{200, 200, 5, 5});
    ASSERT_FALSE(outside.ok());
    EXPECT_EQ(outside.error(), "Screen capture of an area outside the screen");
}

TEST_F(Offscreen, TexturesKeepTheirOrientationScaleExactlyAndAlphaBlends) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->setPixel(0, 0, kRed);
    texture->setPixel(1, 0, Color{0, 1, 0, 1});
    texture->setPixel(0, 1, Color::white());
    texture->setPixel(1, 1, Color{1, 1, 1, 0.5f});
    // 2 texture pixels at 10 per unit: 20 screen pixels, x 40..59, y 30..49.
    addSprite("Quadrants", {0, 0, 0}, Color::white(), Sprite::create(texture, Rect{0, 0, 2, 2}, {0.5f, 0.5f}, 10));
    auto image = frame();
    // One texture pixel covers 10x10 screen pixels. (49, 39) is the last red one and (50, 30) is
    // already pure green, so scaling must not mix neighbours.
    EXPECT_TRUE(pixelIs(*image, 40, 30, kRed));
    EXPECT_TRUE(pixelIs(*image, 49, 39, kRed));
    EXPECT_TRUE(pixelIs(*image, 50, 30, Color{0, 1, 0, 1}));
    EXPECT_TRUE(pixelIs(*image, 40, 40, Color::white()));
    // Half-transparent white over blue: red and green become 0.5 * 1 + 0.5 * 0, about 128 of 255,
    // and blue stays 1.
    EXPECT_TRUE(pixelIs(*image, 59, 49, Color{128 / 255.0f, 128 / 255.0f, 1, 1}));
}

TEST_F(Offscreen, ClipRectanglesAndUntexturedTrianglesReachThePixels) {
    FrameSubmitter submitter(engine->window()->renderer());
    DrawList list;
    list.pushClip(Rect{0, 0, 30, 80});
    list.addRect(nullptr, Rect{0, 0, 100, 10}, Rect{0, 0, 1, 1}, Color{0, 1, 0, 1});
    // Without this the next rectangle, at x 90..99, would fall outside the clip of x 0..29 and
    // vanish.
    list.popClip();
    list.addRect(nullptr, Rect{90, 70, 10, 10}, Rect{0, 0, 1, 1}, Color{2, 1, -1, 1});  // clamped to yellow
    submitter.draw(list, kBlue, 100, 80);
    auto shot = submitter.capture(Rect{0, 0, 100, 80});
    ASSERT_TRUE(shot.ok()) << shot.error();
    const Texture2D& image = *shot.value();
    EXPECT_TRUE(pixelIs(image, 0, 0, Color{0, 1, 0, 1}));
    EXPECT_TRUE(pixelIs(image, 29, 9, Color{0, 1, 0, 1}));
    EXPECT_TRUE(pixelIs(image, 30, 5, kBlue));
    EXPECT_TRUE(pixelIs(image, 10, 10, kBlue));
    EXPECT_TRUE(pixelIs(image, 95, 75, Color{1, 1, 0, 1}));
}

TEST_F(Offscreen, ChangedTexturesAreUploadedAgainAndUnusedOnesReleased) {
    auto texture = solidTexture(4, 4, kRed);
    SpriteRenderer* sprite =
        addSprite("Changing", {0, 0, 0}, Color::white(), Sprite::create(texture, Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 20));
    EXPECT_TRUE(pixelIs(*frame(), 50, 40, kRed));
    const TextureCache* cache = engine->renderer().textureCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->uploadCount(), 1u);
    frame();
    // The count is a running total, so an unchanged texture drawn again must leave it alone.
    EXPECT_EQ(cache->uploadCount(), 1u);

    texture->fill(Color{0, 1, 0, 1});
    EXPECT_TRUE(pixelIs(*frame(), 50, 40, Color{0, 1, 0, 1}));
    EXPECT_EQ(cache->uploadCount(), 2u);

    Object::destroy(&sprite->sceneObject());
    // The test still holds the texture, so its cache entry goes for lack of use, not because the
    // texture died. The <= runs one frame more than the keep limit.
    for (std::uint64_t i = 0; i <= TextureCache::kKeepUnusedFrames; ++i) frame();
    EXPECT_EQ(cache->size(), 0u);
}

TEST_F(Offscreen, NothingToCaptureBeforeTheFirstFrame) {
    // The fixture builds the engine without stepping it, so there is no frame yet.
    auto shot = engine->renderer().capture(Rect{0, 0, 10, 10});
    ASSERT_FALSE(shot.ok());
    EXPECT_EQ(shot.error(), "Screen capture before the first frame was drawn");
}

}  // namespace
