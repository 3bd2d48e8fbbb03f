/*
 * Tests how a SpriteRenderer turns its sprite, transform and flips into a quad, and how lights
 * change the quad's colour. The fixture sets up an engine and a camera that shows 100 pixels a
 * world unit. Most tests step a frame and read the renderer's draw list; the corner cases call
 * populate() on a list of their own, which needs no frame. The last test builds the same kind of
 * objects from a scene file, which also takes the fixture's camera away.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/RenderTestScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall::test;

namespace {

struct Sprites : ::testing::Test {
    TestEngine test;
    Camera* camera = addCamera();
    const DrawList& frame() {
        test.step();
        return test.engine().renderer().lastFrame();
    }
};

// Compares corner by corner in order, so a mirrored or turned picture fails even if it covers the
// same rectangle.
void expectCorners(const std::array<Vec2, 4>& actual, const std::array<Vec2, 4>& expected) {
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("corner " + std::to_string(i));
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f);
    }
}

void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Screen corners (bottom-left, bottom-right, top-right, top-left of the
// picture) of a 200x100 pixel sprite; the world origin is pixel (270, 480)
// and a world unit is 100 pixels.
TEST_F(Sprites, QuadCornersFollowPivotPixelsPerUnitFlipsAndTransform) {
    struct Case {
        const char* name;
        Vec2 pivot;
        float pixelsPerUnit;
        Vec3 position;
        float rotation;
        Vec3 scale;
        bool flipX, flipY;
        std::array<Vec2, 4> screen;
    };
    // Corners are the pixel offset from the pivot, flipped, scaled and turned, then added to the
    // object's screen position. For the pivot (-1, 2), the left edge lies 200 pixels right of the
    // origin and the bottom edge 200 below it: (470, 280). In the quarter turn, the bottom-left
    // offset (-100, -50) becomes (50, -100), which gives (320, 380).
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, 100, {0, 0, 0}, 0, {1, 1, 1}, false, false,
         {{{170, 430}, {370, 430}, {370, 530}, {170, 530}}}},
        {"corner pivot, 50 per unit, moved", {0, 0}, 50, {1, 1, 0}, 0, {1, 1, 1}, false, false,
         {{{370, 580}, {770, 580}, {770, 780}, {370, 780}}}},
        {"pivot outside the rect", {-1, 2}, 100, {0, 0, 0}, 0, {1, 1, 1}, false, false,
         {{{470, 280}, {670, 280}, {670, 380}, {470, 380}}}},
        {"flip x mirrors about the pivot", {0, 0}, 100, {0, 0, 0}, 0, {1, 1, 1}, true, false,
         {{{270, 480}, {70, 480}, {70, 580}, {270, 580}}}},
        {"flip y mirrors about the pivot", {0, 0}, 100, {0, 0, 0}, 0, {1, 1, 1}, false, true,
         {{{270, 480}, {470, 480}, {470, 380}, {270, 380}}}},
        {"quarter turn counter-clockwise", {0.5f, 0.5f}, 100, {0, 0, 0}, 90, {1, 1, 1}, false, false,
         {{{320, 380}, {320, 580}, {220, 580}, {220, 380}}}},
        {"negative scale", {0, 0}, 100, {0, 0, 0}, 0, {-2, 1, 1}, false, false,
         {{{270, 480}, {-130, 480}, {-130, 580}, {270, 580}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* sprite = addSprite("S", c.position, Color::white(), solidSprite(200, 100, Color::white(), c.pivot, c.pixelsPerUnit));
        sprite->transform().setLocalRotation(c.rotation);
        sprite->transform().setLocalScale(c.scale);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        // Has no viewport, so the corners at x -130 in the negative scale case aren't cut off at
        // the screen edge.
        DrawList list;
        sprite->populate(list, *camera);
        ASSERT_EQ(list.vertices().size(), 4u);
        expectCorners(quadCorners(list), c.screen);
        Object::destroyImmediate(&sprite->sceneObject());
    }
}

TEST_F(Sprites, ParentTransformsApplyAndTheSpriteRectChoosesTheUvs) {
    SceneObject* parent = SceneObject::create("Parent");
    parent->transform().setLocalPosition({0.5f, 0, 0});
    parent->transform().setLocalScale({2, 2, 1});
    auto sheet = solidTexture(400, 200, Color::white());
    auto cut = Sprite::create(sheet, Rect{100, 50, 100, 50}, {0.5f, 0.5f}, 50);  // 2 x 1 units
    SpriteRenderer* sprite = addSprite("Child", {0, 0, 0}, Color::white(), cut);
    // With false the child keeps its local values and so takes on the parent's move and scale. Its
    // 2 x 1 units become 4 x 2, which is 400 x 200 pixels around (320, 480).
    sprite->sceneObject().setParent(parent, false);

    const DrawList& list = frame();
    ASSERT_EQ(list.vertices().size(), 4u);
    expectCorners(quadCorners(list), {{{120, 380}, {520, 380}, {520, 580}, {120, 580}}});
    // The cut starts at 100 of 400 and 50 of 200 texture pixels, so 0.25 both ways, and ends at
    // 200 and 100, so 0.5.
    EXPECT_EQ(list.vertices()[0].uv, (Vec2{0.25f, 0.25f}));
    EXPECT_EQ(list.vertices()[2].uv, (Vec2{0.5f, 0.5f}));
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, sheet.get());
}

TEST_F(Sprites, BoundsAreTheWorldRectangleOfTheTurnedQuad) {
    SpriteRenderer* sprite = addSprite("S", {3, 4, 0}, Color::white(), solidSprite(100, 100));
    Rect upright = sprite->bounds();
    EXPECT_NEAR(upright.x, 2.5f, 1e-5f);
    EXPECT_NEAR(upright.width, 1, 1e-5f);
    sprite->transform().setLocalRotation(45);
    Rect turned = sprite->bounds();
    // A unit square turned by 45 degrees is as wide as its diagonal, and its centre stays put.
    EXPECT_NEAR(turned.width, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(turned.center().x, 3, 1e-4f);
    EXPECT_NEAR(turned.center().y, 4, 1e-4f);

    sprite->setSprite(nullptr);
    // Without a sprite the bounds shrink to a point at the object's position, and no quad is
    // drawn.
    EXPECT_EQ(sprite->bounds(), (Rect{3, 4, 0, 0}));
    EXPECT_TRUE(frame().vertices().empty());
}

TEST_F(Sprites, TheLastEnabledGlobalLightTintsWorldSprites) {
    addSprite("S", {0, 0, 0}, Color{1, 1, 1, 0.5f});
    // With no light in the scene the tint goes through unchanged.
    expectColor(frame().vertices()[0].color, Color{1, 1, 1, 0.5f});

    auto* dim = SceneObject::create("Dim light")->addComponent<Light2D>();
    dim->setColor(Color{1, 0.5f, 0.25f, 1});
    dim->setIntensity(0.8f);
    // Light colour times intensity: 0.5 * 0.8 = 0.4 and 0.25 * 0.8 = 0.2. The sprite's alpha of
    // 0.5 isn't dimmed.
    expectColor(frame().vertices()[0].color, Color{0.8f, 0.4f, 0.2f, 0.5f});

    auto* red = SceneObject::create("Red light")->addComponent<Light2D>();
    red->setColor(Color{1, 0, 0, 1});
    // The newer light takes the place of the older one; the two aren't added or multiplied.
    expectColor(frame().vertices()[0].color, Color{1, 0, 0, 0.5f});

    red->setEnabled(false);
    // The older light takes over again once the newer is disabled. Deactivating a light's object
    // has the same effect as disabling the light.
    expectColor(frame().vertices()[0].color, Color{0.8f, 0.4f, 0.2f, 0.5f});
    dim->sceneObject().setActive(false);
    expectColor(frame().vertices()[0].color, Color{1, 1, 1, 0.5f});
}

TEST_F(Sprites, ALinearLightScalesTheLinearValuesSoADimLightStaysVisible) {
    addSprite("S", {0, 0, 0}, Color{1, 1, 1, 1});
    auto* moon = SceneObject::create("Moon")->addComponent<Light2D>();
    moon->setColor(Color{0, 0.2f, 1, 1});
    moon->setIntensity(0.1f);
    // Without this the light would multiply the encoded values directly and give 0.02 and 0.1,
    // close to black.
    moon->setLinear(true);
    // 0.02 and 0.1 in linear light are 0.02^(1/2.2) and 0.1^(1/2.2) once encoded.
    expectColor(frame().vertices()[0].color, Color{0, 0.16894f, 0.35112f, 1});
    moon->setIntensity(1);
    moon->setColor(Color::white());
    expectColor(frame().vertices()[0].color, Color{1, 1, 1, 1});  // full light changes nothing
}

TEST_F(Sprites, SceneFilesAuthorSpritesLightsAndTheirSortingFields) {
    auto texture = solidTexture(4, 4, Color::white());
    // The lambda runs at once and turns the PNG bytes into the string that writeAsset takes. The
    // scene file then names the image without its extension.
    test.writeAsset("ship.png", [&] {
        auto png = texture->encodeToPNG();
        return std::string(png.value().begin(), png.value().end());
    }());
    test.writeAsset("scenes/Lit.scene.json", R"({"objects": [
      { "name": "Ship", "position": [0, 0, 0], "components": [
        { "type": "SpriteRenderer", "sprite": "ship", "color": [1, 0, 0, 1], "flipX": true,
          "sortingLayer": "Default", "sortingOrder": 3 } ] },
      { "name": "Sun", "components": [ { "type": "Light2D", "color": [0.5, 1, 1], "intensity": 0.5 } ] }
    ]})");
    test.engine().scenes().loadScene("Lit");
    // The objects are looked up only after a step has followed the load.
    test.step();
    SceneObject* ship = SceneObject::find("Ship");
    ASSERT_NE(ship, nullptr);
    auto* sprite = ship->getComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->flipX());
    EXPECT_EQ(sprite->sortingOrder(), 3);
    ASSERT_TRUE(sprite->sprite());
    EXPECT_EQ(SceneObject::find("Sun")->getComponent<Light2D>()->intensity(), 0.5f);
    // The scene replaced the camera, so nothing is drawn until one is added.
    addCamera();
    // The red tint of 1 times the light's red 0.5 times intensity 0.5 is 0.25. Green and blue are
    // 0 in the tint, so the light can't raise them.
    expectColor(frame().vertices()[0].color, Color{0.25f, 0, 0, 1});
}

}  // namespace
