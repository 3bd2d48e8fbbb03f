/*
 * Checks how a vertical ScrollRect turns normalized positions, drags, velocity and wheel input
 * into movement of its content. With 1000 units of content in a 400 tall viewport there are 600 to
 * scroll, so the content's anchored y runs from 0 at the top to 600 at the bottom. Drags and wheel
 * input go through the event system alone, while inertia and spring-back need engine steps.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "UiTestScene.h"

using namespace engine;
using tunefall::test::UiTestScene;

namespace {

// A 400 x 400 viewport at the screen's bottom-left with a 1000 tall content anchored at its top.
struct ScrollView : ::testing::Test {
    UiTestScene ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vec2> changes;

    void SetUp() override {
        Image* viewport = ui.image("Viewport", {0, 0, 400, 400});
        viewport->sceneObject().addComponent<RectMask2D>();
        SceneObject* box = SceneObject::createUI("Content", &viewport->sceneObject());
        content = box->rectTransform();
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        // Anchors and pivot on the top edge make anchoredPosition.y the distance scrolled, and
        // changing the height leaves the top in place.
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 1000});
        scroll = viewport->sceneObject().addComponent<ScrollRect>();
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->onValueChanged().addListener([this](Vec2 v) { changes.push_back(v); });
    }

    void drag(Vec2 from, Vec2 to) {
        ui.touch(0, from, TouchPhase::Began);
        ui.process();
        ui.touch(0, to, TouchPhase::Moved);
        ui.process();
        // Lifting where the last move ended adds no travel of its own.
        ui.touch(0, to, TouchPhase::Ended);
        ui.process();
    }
    float y() const { return content->anchoredPosition().y; }
};

}  // namespace

TEST_F(ScrollView, NormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 600);
    scroll->setVerticalNormalizedPosition(0.25f);
    // y is 600 * (1 - position), here 600 * 0.75 = 450.
    EXPECT_FLOAT_EQ(y(), 450);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5f);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes.back().y, 0.25f, 1e-5f);

    content->setSizeDelta({0, 300});  // content that fits does not scroll
    scroll->setVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollView, ClampedDragStopsAtTheEdges) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    drag({200, 100}, {200, 350});
    EXPECT_FLOAT_EQ(y(), 250);  // the content follows the finger from its press
    drag({200, 100}, {200, 1900});
    // Drags add up: 250 + 1800 is cut to 600, and the next one starts from there, giving 600 - 350
    // = 250.
    EXPECT_FLOAT_EQ(y(), 600);
    drag({200, 350}, {200, 0});
    EXPECT_FLOAT_EQ(y(), 250);
    drag({200, 390}, {200, -1000});
    EXPECT_FLOAT_EQ(y(), 0);
    ui.test.step(30);
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollView, ElasticDragResistsPastTheEdgeAndSpringsBack) {
    scroll->setMovementType(ScrollRect::MovementType::Elastic);
    // Without inertia, only the spring can move the content after the release.
    scroll->setInertia(false);
    drag({200, 0}, {200, 800});
    // An unresisted drag would reach 800, so a value between 600 and 800 shows the resistance.
    EXPECT_GT(y(), 600);
    EXPECT_LT(y(), 800);
    ui.test.stepSeconds(1.5);
    EXPECT_NEAR(y(), 600, 1.0f);
}

TEST_F(ScrollView, InertiaGlidesAndSlowsDown) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    scroll->setVelocity({0, 600});
    ui.test.step(6);
    const float afterTenth = y();
    EXPECT_GT(afterTenth, 40);
    // At a steady 600 units per second a tenth of a second covers 60, so less than that shows the
    // slowing.
    EXPECT_LT(afterTenth, 60);
    EXPECT_LT(scroll->velocity().y, 600);
    ui.test.stepSeconds(10);
    EXPECT_LE(y(), 600);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollView, WheelScrollsBySensitivityAndStopMovementHalts) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    scroll->setScrollSensitivity(50);
    NavigationInput wheel;
    wheel.scrollPosition = {200, 200};
    wheel.scrollDelta = {0, -1};  // towards the player: further down the list
    ui.process(wheel);
    EXPECT_FLOAT_EQ(y(), 50);
    wheel.scrollDelta = {0, 3};
    ui.process(wheel);
    // Three notches back would be 150 units, but only 50 are left above, so the content stops at
    // 0.
    EXPECT_FLOAT_EQ(y(), 0);

    scroll->setVelocity({0, 500});
    scroll->stopMovement();
    ui.test.step(5);
    EXPECT_FLOAT_EQ(y(), 0);
}
