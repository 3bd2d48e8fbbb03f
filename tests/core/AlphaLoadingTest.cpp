/*
 * Runs the loading overlay through its life: created on demand, faded in, counting up, faded out
 * and destroyed. AlphaLoading::Instance() creates an overlay when there is none, while the static
 * instance holder can be read without creating one, and the tests depend on that difference. Fades
 * are checked by stepping the engine to a point inside the fade and then past its end, each taking
 * roughly half a second. Limits covered are the time-out, a restart during the fade-out, a second
 * copy and a run without the packaged template.
 */
#include <gtest/gtest.h>

#include "core/AlphaLoading.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct AlphaLoadingOverlay : ::testing::Test {
    // Reads the holder directly: Instance() would create a new overlay and make this true whenever
    // it was asked.
    bool overlayUp() { return AlphaLoading::instance->get() != nullptr; }
    // Dereferences the holder unchecked, so it may be called only while an overlay is up.
    float bgAlpha() { return AlphaLoading::instance->get()->bg->alpha(); }
    TestEngine test{tunefall::test::withGameAssets()};
};

}  // namespace

TEST_F(AlphaLoadingOverlay, InstanceMakesOnePackagedOverlaySortedAboveTheGame) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(AlphaLoading::Instance(), overlay);
    ASSERT_TRUE(overlay->bg);
    ASSERT_TRUE(overlay->loadingText);
    Canvas* canvas = overlay->getComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode(), Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_GE(canvas->sortingOrder(), 1000);
    EXPECT_NE(overlay->sceneObject().findChild("content"), nullptr);
}

TEST_F(AlphaLoadingOverlay, StartFadesInAndEndFadesOutThenDestroys) {
    AlphaLoading::Instance()->StartLoading();
    test.step();
    EXPECT_EQ(AlphaLoading::Instance()->loadingText->text().back(), '%');
    // About 0.25 s lands inside the fade and another 0.3 s lands beyond its end, which brackets
    // the length without fixing it to a frame.
    test.stepSeconds(0.25);
    EXPECT_GT(bgAlpha(), 0.1f);
    EXPECT_LT(bgAlpha(), 1.0f);
    test.stepSeconds(0.3);
    EXPECT_FLOAT_EQ(bgAlpha(), 1.0f);

    AlphaLoading::Instance()->EndLoading();
    // The count jumps to 100 at once, while the overlay itself is still there and fading.
    EXPECT_EQ(AlphaLoading::Instance()->percent, 100);
    test.stepSeconds(0.25);
    ASSERT_TRUE(overlayUp());
    EXPECT_LT(bgAlpha(), 0.9f);
    EXPECT_EQ(AlphaLoading::Instance()->loadingText->text(), "100%");
    test.stepSeconds(0.3);
    EXPECT_FALSE(overlayUp());
}

TEST_F(AlphaLoadingOverlay, PercentCreepsButNeverReaches100WhileUp) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading();
    int previous = 0;
    // Long enough for the count to reach its ceiling. It may pause but not drop, and 99 is the
    // most it shows until EndLoading is called.
    for (int frame = 0; frame < 600; ++frame) {
        test.step();
        EXPECT_GE(overlay->percent, previous);
        EXPECT_LE(overlay->percent, 99);
        previous = overlay->percent;
    }
    EXPECT_EQ(overlay->percent, 99);
    EXPECT_EQ(overlay->loadingText->text(), "99%");
}

TEST_F(AlphaLoadingOverlay, EndsItselfAfterMaxTimeDestroy) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->maxTimeDestroy = 2;
    overlay->StartLoading();
    // The 2 s limit is approached from both sides, at 1.9 s and 2.1 s. Reaching it starts the
    // normal fade-out, so the object is still present then and goes about half a second later.
    test.stepSeconds(1.9);
    EXPECT_TRUE(overlayUp());
    EXPECT_FALSE(overlay->isEnding());
    test.stepSeconds(0.2);
    ASSERT_TRUE(overlayUp());
    EXPECT_TRUE(overlay->isEnding());
    test.stepSeconds(0.55);
    EXPECT_FALSE(overlayUp());
}

TEST_F(AlphaLoadingOverlay, InstanceAfterDestroyMakesAFreshOne) {
    // Held through Ref, which reads as null once its object is destroyed; a raw pointer would be
    // left dangling.
    Ref<AlphaLoading> first = AlphaLoading::Instance();
    first->StartLoading();
    test.stepSeconds(1);
    first->EndLoading();
    test.stepSeconds(0.6);
    ASSERT_FALSE(first);
    AlphaLoading* second = AlphaLoading::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->percent, 0);
    // Without StartLoading, a frame must not begin the fade: the new overlay stays transparent.
    test.step();
    EXPECT_FLOAT_EQ(second->bg->alpha(), 0.0f);
}

TEST_F(AlphaLoadingOverlay, StartAgainBeforeTheDestroyKeepsTheOverlayUp) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    overlay->StartLoading();
    test.stepSeconds(0.6);
    overlay->EndLoading();
    // Restarts partway through the fade-out. The next second is longer than the rest of that fade,
    // so a destroy still pending from EndLoading would have removed the overlay by then.
    test.stepSeconds(0.2);
    overlay->StartLoading();
    test.stepSeconds(1);
    ASSERT_TRUE(overlayUp());
    EXPECT_EQ(AlphaLoading::Instance(), overlay);
    EXPECT_FLOAT_EQ(bgAlpha(), 1.0f);
}

TEST_F(AlphaLoadingOverlay, SecondCopyRemovesItsOwnObject) {
    AlphaLoading* overlay = AlphaLoading::Instance();
    // Placed directly from the template, past Instance(). The copy must remove itself within a
    // frame and leave the first overlay registered.
    Ref<SceneObject> copy = instantiate("AlphaLoadingCanvas");
    test.step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(AlphaLoading::Instance(), overlay);
}

TEST(AlphaLoadingWithoutTemplate, BareOverlayStandsInAndSurvivesSceneLoads) {
    // Created without the game assets, so no overlay template is available and Instance() has to
    // build one itself.
    TestEngine test;
    test.writeAsset("scenes/Next.scene.json", R"({"objects": []})");
    AlphaLoading* overlay = AlphaLoading::Instance();
    ASSERT_NE(overlay, nullptr);
    overlay->StartLoading();
    test.engine().scenes().loadScene("Next");
    test.step();
    EXPECT_EQ(AlphaLoading::Instance(), overlay);
    overlay->EndLoading();
    test.stepSeconds(0.6);
    EXPECT_EQ(AlphaLoading::instance->get(), nullptr);
}
