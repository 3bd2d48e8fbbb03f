/*
 * Steps a packaged screen fade with chosen frame times and checks the alpha of its image. Alpha
 * moves by fadeSpeed times frame time and stops at 0 and 1. ScreenFade::instance holds the fade
 * that started last.
 */
#include <gtest/gtest.h>

#include "core/sceneflow/ScreenFade.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

struct BlackFade : ::testing::Test {
    BlackFade() {
        // The engine member is initialised before this body runs, as instantiation needs it.
        fade = instantiateAs<ScreenFade>("ScreenFade");
        test.step();
    }
    float alpha() const { return fade->fadeScreenImage->alpha(); }
    TestEngine test{tunefall::test::withGameAssets()};
    ScreenFade* fade = nullptr;
};

}  // namespace

TEST_F(BlackFade, PackagedFadeIsTransparentLetsTouchesThroughAndSortsBelowLoadingOverlays) {
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(ScreenFade::instance->get(), fade);
    ASSERT_TRUE(fade->fadeScreenImage);
    ASSERT_TRUE(fade->fadeScreenObject);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(fade->fadeScreenImage->raycastTarget());
    EXPECT_LT(fade->getComponent<Canvas>()->sortingOrder(), 1000);
}

TEST_F(BlackFade, FadeToBlackStepsBySpeedAndStopsExactlyAtOpaque) {
    fade->fadeSpeed = 2;
    fade->FadeToBlack();
    EXPECT_TRUE(fade->fading);
    // Speed 2 over 0.1 s adds 0.2 alpha, so the fifth frame reaches 1.
    test.step(1, 0.1);
    EXPECT_NEAR(alpha(), 0.2f, 1e-6);
    test.step(4, 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_FALSE(fade->fadeToBlack);
    EXPECT_TRUE(fade->fading);  // until the next FadeFromBlack
    test.step(3, 0.1);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(BlackFade, FadeFromBlackHalfWayTurnsBackFromTheCurrentAlpha) {
    fade->fadeSpeed = 2;
    fade->FadeToBlack();
    test.step(2, 0.1);
    ASSERT_NEAR(alpha(), 0.4f, 1e-6);
    // Turning back starts from 0.4: one 0.1 s frame leaves 0.2, and the next would take off 0.3,
    // so the stop at 0 shows.
    fade->FadeFromBlack();
    EXPECT_FALSE(fade->fading);
    test.step(1, 0.1);
    EXPECT_NEAR(alpha(), 0.2f, 1e-6);
    test.step(1, 0.15);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(fade->fadeFromBlack);
}

TEST_F(BlackFade, LastFadeToStartIsTheInstance) {
    ScreenFade* second = instantiateAs<ScreenFade>("ScreenFade");
    test.step();
    EXPECT_EQ(ScreenFade::instance->get(), second);
}
