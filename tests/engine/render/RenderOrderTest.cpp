/*
 * Checks what the renderer draws, in which order and over which background, without looking at
 * pixels. Sprites get distinct tints that serve as name tags: a test builds a scene, steps one
 * frame and compares the colours of the quads in the draw list with the expected order. Background
 * colours are read from the renderer after the same step. The sorting layer table is also tested
 * alone, without an engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Light2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/RenderTestScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall::test;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

struct WorldOrder : ::testing::Test {
    TestEngine test;
    // Scene changes show up only after a step, so a test calls this again after changing
    // something.
    const DrawList& frame() {
        test.step();
        return test.engine().renderer().lastFrame();
    }
};

TEST_F(WorldOrder, SortsByLayerThenOrderThenDepthThenSceneOrder) {
    addCamera();
    struct Entry {
        const char* layer;
        int order;
        float z;
        Color color;
    };
    // Scene order differs from draw order on purpose; the two grey ones tie
    // on everything and keep scene order.
    const std::vector<Entry> entries{
        {"Default", 5, 0, kRed},
        {"Default", 0, 1, kGreen},   // farther than blue: first
        {"Default", 0, -1, kBlue},
        {"Default", 0, -1, kGrey},
        {"Default", 0, -1, Color{0.25f, 0.25f, 0.25f, 1}},
    };
    for (const Entry& e : entries) {
        SpriteRenderer* sprite = addSprite("S", {0, 0, e.z}, e.color);
        sprite->setSortingLayer(e.layer);
        sprite->setSortingOrder(e.order);
    }
    // Red was made first but has order 5, so it comes last. Green at z 1 is 11 units from the
    // camera at z -10, the others 9, and farther sprites are drawn first.
    const std::vector<Color> expected{kGreen, kBlue, kGrey, Color{0.25f, 0.25f, 0.25f, 1}, kRed};
    EXPECT_EQ(quadColors(frame()), expected);
}

TEST(SortingLayerOrder, ConfiguredLayersDecideAndUnknownNamesDrawAsDefaultWithOneWarning) {
    LogCapture logs;
    SortingLayers layers({"Background", "Default", "Foreground"});
    EXPECT_EQ(layers.indexOf("Background"), 0);
    EXPECT_EQ(layers.indexOf("Foreground"), 2);
    EXPECT_EQ(layers.indexOf("Clouds"), layers.indexOf("Default"));
    // Looked up more than once, yet the count below is 1: a name is warned about only the first
    // time.
    EXPECT_EQ(layers.indexOf("Clouds"), 1);
    EXPECT_EQ(logs.countExact("Unknown sorting layer 'Clouds', drawn as Default"), 1u);

    SortingLayers withoutDefault({"Back", "Front"});
    // A table without Default gets it at the front, so unknown names still have a layer to fall
    // back on.
    EXPECT_EQ(withoutDefault.names(), (std::vector<std::string>{"Default", "Back", "Front"}));
}

TEST_F(WorldOrder, LayersOutrankOrderInLayer) {
    test.engine().renderer().sortingLayers() = SortingLayers({"Default", "Front"});
    addCamera();
    addSprite("Front", {0, 0, 0}, kRed)->setSortingLayer("Front");
    addSprite("High order", {0, 0, 0}, kGreen)->setSortingOrder(100);
    addSprite("Mystery", {0, 0, 0}, kBlue)->setSortingLayer("Mystery");
    // Mystery was added last but counts as Default with order 0, so it is drawn before order 100.
    // Front comes after both, although its own order was never set.
    EXPECT_EQ(quadColors(frame()), (std::vector<Color>{kBlue, kGreen, kRed}));
    frame();
    EXPECT_EQ(test.countLogged("Unknown sorting layer 'Mystery', drawn as Default"), 1u);
}

TEST_F(WorldOrder, SkipsWhatTheCameraCannotSeeAndWhatIsDisabled) {
    addCamera();  // sees x in [-2.7, 2.7], y in [-4.8, 4.8]
    // Sprites are 10 pixels at 100 a unit, so they reach 0.05 units to either side. One that is
    // only partly in view is still drawn.
    addSprite("Centre", {0, 0, 0}, kRed);
    addSprite("Just inside", {2.74f, 0, 0}, kGreen);  // left edge at 2.69
    addSprite("Far right", {2.8f, 0, 0}, kBlue);      // left edge at 2.75
    addSprite("Far below", {0, -5, 0}, kGrey);
    addSprite("Disabled", {0, 0, 0}, kGrey)->setEnabled(false);
    SpriteRenderer* hidden = addSprite("Inactive", {0, 0, 0}, kGrey);
    hidden->sceneObject().setActive(false);
    EXPECT_EQ(quadColors(frame()), (std::vector<Color>{kRed, kGreen}));
}

TEST_F(WorldOrder, CamerasDrawInDepthOrderAndTheFirstClears) {
    Camera* front = addCamera({0, 0, -10}, kGreen);
    front->setDepth(2);
    // The cameras stand 100 units apart, so neither sees the other's sprite. This one was made
    // later, but its lower depth draws it first, and its background is the one used.
    Camera* back = addCamera({100, 0, -10}, kBlue);
    back->setDepth(-1);
    addSprite("Near the back camera", {100, 0, 0}, kRed);
    addSprite("Near the front camera", {0, 0, 0}, kGrey);
    const DrawList& list = frame();
    EXPECT_EQ(quadColors(list), (std::vector<Color>{kRed, kGrey}));
    EXPECT_EQ(test.engine().renderer().lastBackground(), kBlue);
}

TEST_F(WorldOrder, OnlyALitBackgroundTakesTheFramesLight) {
    Camera* camera = addCamera({0, 0, -10}, Color{0.2f, 0.4f, 0.8f, 1});
    auto* night = SceneObject::create("Night")->addComponent<Light2D>();
    night->setColor(Color{0.5f, 0.5f, 1, 1});
    night->setIntensity(0.5f);
    frame();
    EXPECT_EQ(test.engine().renderer().lastBackground(), (Color{0.2f, 0.4f, 0.8f, 1})) << "unlit by default";
    camera->setBackgroundLit(true);
    frame();
    // Colour times light colour times intensity: 0.2 * 0.5 * 0.5 = 0.05, 0.4 * 0.5 * 0.5 = 0.1 and
    // 0.8 * 1 * 0.5 = 0.4. Alpha is left alone.
    EXPECT_EQ(test.engine().renderer().lastBackground(), (Color{0.05f, 0.1f, 0.4f, 1}));
    night->setEnabled(false);
    frame();
    EXPECT_EQ(test.engine().renderer().lastBackground(), (Color{0.2f, 0.4f, 0.8f, 1})) << "no light: as authored";
}

TEST_F(WorldOrder, WithoutACameraTheWorldIsNotDrawn) {
    addSprite("Lonely", {0, 0, 0}, kRed);
    EXPECT_TRUE(frame().vertices().empty());
    EXPECT_EQ(test.engine().renderer().lastBackground(), Renderer::kNoCameraBackground);
}

TEST_F(WorldOrder, CaptureFailsHeadless) {
    // Draws a frame first, so the failure can't be the one for capturing before any frame.
    test.step();
    auto shot = test.engine().renderer().capture(Rect{0, 0, 10, 10});
    ASSERT_FALSE(shot.ok());
    EXPECT_EQ(shot.error(), "Screen capture needs a renderer; headless runs draw nothing");
}

}  // namespace
