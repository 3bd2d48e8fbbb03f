/*
 * Checks tweened behaviours by stepping time and sampling position, scale or rotation at chosen
 * moments. Show animations are attached to hidden objects, because becoming visible is what
 * triggers them; the others start with a step or a call to Tick. Samples are taken before, at or
 * after the end of a tween, and its end values are mostly compared with a small tolerance, since
 * they come from interpolation.
 */
#include <gtest/gtest.h>

#include "core/ImageScaleTick.h"
#include "core/RotationLoop.h"
#include "core/ScaleInOut.h"
#include "core/ShakeRandom.h"
#include "core/ShowAnimation.h"
#include "core/ShowAnimationTranform.h"
#include "engine/object/RectTransform.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

constexpr float kNear = 1e-3f;

struct Behaviours : ::testing::Test {
    TestEngine test;
};

}  // namespace

TEST_F(Behaviours, MoveFromBottomStartsBelowItsPlaceAndRisesToIt) {
    SceneObject* banner = SceneObject::create("Banner");
    banner->transform().setLocalPosition({2, 5, 1});
    // Added while inactive, as authored objects are created before they show.
    banner->setActive(false);
    auto* show = banner->addComponent<ShowAnimationTranform>();
    show->showAnimType = ShowAnimType::MOVE_FROM_BOTTOM;
    banner->setActive(true);
    // The start position is in place as soon as the object is shown, before any step, so it never
    // appears at its final place first.
    EXPECT_EQ(banner->transform().localPosition(), Vec3(2, 5 - 3000, 1));
    test.stepSeconds(0.25);
    const float halfway = banner->transform().localPosition().y;
    EXPECT_GT(halfway, 5 - 3000);
    EXPECT_LT(halfway, 5);
    // Brings the total to 0.55 s, by which time the banner has arrived.
    test.stepSeconds(0.3);
    EXPECT_NEAR(banner->transform().localPosition().y, 5, kNear);
    EXPECT_EQ(banner->transform().localPosition().x, 2);
}

TEST_F(Behaviours, ZoomOutGrowsFromNothingEachTimeItIsShown) {
    SceneObject* panel = SceneObject::createUI("Panel");
    panel->transform().setLocalScale({2, 2, 1});
    panel->setActive(false);
    panel->addComponent<ShowAnimation>();
    panel->setActive(true);
    EXPECT_EQ(panel->transform().localScale(), Vec3(0, 0, 0));
    test.stepSeconds(0.6);
    EXPECT_EQ(panel->transform().localScale(), Vec3(2, 2, 1));
    panel->setActive(false);
    // Hiding resets the scale to zero, but the authored scale of 2 must survive as the target for
    // the next showing.
    EXPECT_EQ(panel->transform().localScale(), Vec3(0, 0, 0));
    panel->setActive(true);
    test.stepSeconds(0.2);
    // Still growing after 0.2 s, so the second showing plays the animation again and does not jump
    // to the end.
    EXPECT_LT(panel->transform().localScale().x, 2);
}

TEST_F(Behaviours, InterfaceSlideMovesTheAnchoredPosition) {
    SceneObject* card = SceneObject::createUI("Card");
    card->rectTransform()->setAnchoredPosition({40, 10});
    card->setActive(false);
    auto* show = card->addComponent<ShowAnimation>();
    show->showAnimType = ShowAnimType::MOVE_FROM_RIGHT;
    show->maxWidth = 500;
    card->setActive(true);
    // The card starts maxWidth to the right of its place: 40 + 500 = 540.
    EXPECT_EQ(card->rectTransform()->anchoredPosition(), Vec2(540, 10));
    test.stepSeconds(0.6);
    EXPECT_NEAR(card->rectTransform()->anchoredPosition().x, 40, kNear);
}

TEST_F(Behaviours, BeatPulseGrowsThenReturnsToTheBaseScale) {
    SceneObject* speaker = SceneObject::create("Speaker");
    auto* tick = speaker->addComponent<ImageScaleTick>();
    tick->scale = {1.5f, 1.5f};
    tick->time = 0.1f;
    test.step();
    tick->Tick(120);
    // Tick sets the base scale at once. The z of 0 comes along because the pulse scale has only
    // two components.
    EXPECT_EQ(speaker->transform().localScale(), Vec3(1, 1, 0));
    test.stepSeconds(0.1);
    EXPECT_NEAR(speaker->transform().localScale().x, 1.5f, kNear);
    test.stepSeconds(0.1);
    EXPECT_NEAR(speaker->transform().localScale().x, 1, kNear);
}

TEST_F(Behaviours, ABeatDuringAPulseStartsAFreshOne) {
    SceneObject* speaker = SceneObject::create("Speaker");
    auto* tick = speaker->addComponent<ImageScaleTick>();
    tick->scale = {2, 2};
    tick->time = 0.2f;
    test.step();
    tick->Tick(120);
    // With 0.2 s for each direction, 0.3 s is halfway through the shrinking.
    test.stepSeconds(0.3);  // shrinking back
    tick->Tick(120);
    EXPECT_EQ(speaker->transform().localScale().x, 1);
    // The fresh pulse gets its full 0.2 s up and 0.2 s down; leftovers of the first one would pull
    // the scale away from 2 here.
    test.stepSeconds(0.2);
    EXPECT_NEAR(speaker->transform().localScale().x, 2, kNear);
    test.stepSeconds(0.2);
    EXPECT_NEAR(speaker->transform().localScale().x, 1, kNear);
}

TEST_F(Behaviours, ScaleInOutBreathesAndRests) {
    SceneObject* logo = SceneObject::create("Logo");
    auto* breathe = logo->addComponent<ScaleInOut>();
    breathe->time = 0.5f;
    breathe->delayTime = 1;
    test.step();
    test.stepSeconds(0.5);
    EXPECT_NEAR(logo->transform().localScale().x, 1.1f, kNear);
    test.stepSeconds(0.5);
    EXPECT_NEAR(logo->transform().localScale().x, 1, kNear);
    // The breath ends at 1.0 s and the rest lasts until 2.0, so this sample at 1.9 s falls just
    // before the next breath and the one at 2.5 s well inside it.
    test.stepSeconds(0.9);
    EXPECT_NEAR(logo->transform().localScale().x, 1, kNear);  // resting
    test.stepSeconds(0.6);
    EXPECT_GT(logo->transform().localScale().x, 1.01f);  // the next breath
}

TEST_F(Behaviours, RotationLoopTurnsOnceEveryPeriodAtAnEvenPace) {
    SceneObject* disc = SceneObject::create("Disc");
    disc->transform().setLocalRotation(30);
    disc->addComponent<RotationLoop>()->timePerLoop = 2;
    test.step();
    test.stepSeconds(0.5);
    // One turn in 2 s is 180 degrees a second, so 0.5 s adds 90 and 1.5 s adds 270, both on top of
    // the starting 30.
    EXPECT_NEAR(disc->transform().localRotation(), 30 + 90, 0.5f);
    test.stepSeconds(1.0);
    EXPECT_NEAR(disc->transform().localRotation(), 30 + 270, 0.5f);
}

TEST_F(Behaviours, RandomShakeWaitsShakesAndStopsWithItsComponent) {
    SceneObject* bell = SceneObject::create("Bell");
    auto* shake = bell->addComponent<ShakeRandom>();
    shake->minTime = 1;
    shake->maxTime = 2;
    test.step();
    EXPECT_GE(shake->interval, 1);
    EXPECT_LE(shake->interval, 2);
    // The wait is random, so the time is taken from the chosen interval: this stops 0.05 s short
    // of it, and the next step ends 0.25 s past it.
    test.stepSeconds(shake->interval - 0.05);
    EXPECT_EQ(bell->transform().localRotation(), 0);
    test.stepSeconds(0.3);
    EXPECT_NE(bell->transform().localRotation(), 0);
    Object::destroy(shake);
    test.step();
    // The angle is read after a step, once the removal has taken effect. The object stays at
    // whatever angle it had; it need not return to 0.
    const float stopped = bell->transform().localRotation();
    test.stepSeconds(1);
    EXPECT_EQ(bell->transform().localRotation(), stopped);
}
