/*
 * Checks how world values follow from local ones down a parent chain, and how a rect gets its size
 * and place from anchors, pivot, size delta and parent size. The plain transform tests write on
 * one side of the conversion and read the other. The rect tests change the parent or one edge and
 * read back at once, with no frame stepped in between, so values must be current on read.
 */
#include <gtest/gtest.h>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"
#include "support/VecExpect.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

struct Transforms : ::testing::Test {
    TestEngine test;
};

// The tolerance absorbs float rounding, since a 90 degree turn does not give an exactly zero
// cosine.
void expectNear(Vec3 actual, Vec3 expected) { tunefall::test::expectNear(actual, expected, 1e-4f); }

}  // namespace

TEST_F(Transforms, WorldPositionComposesTranslationRotationAndScale) {
    SceneObject* parent = SceneObject::create("P");
    parent->transform().setLocalPosition({10, 0, 1});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2, 1});
    SceneObject* child = SceneObject::create("C", parent);
    child->transform().setLocalPosition({1, 0, 2});
    // Scale applies first, then rotation, then translation: (1, 0, 2) scales to (2, 0, 2), turns
    // to (0, 2, 2) and shifts to (10, 2, 3).
    expectNear(child->transform().position(), {10, 2, 3});
    EXPECT_FLOAT_EQ(child->transform().rotation(), 90);

    child->transform().setPosition({10, 4, 5});
    // The inverse undoes those steps in reverse: (0, 4, 4) relative to the parent, (4, 0, 4)
    // turned back, then x and y halved.
    expectNear(child->transform().localPosition(), {2, 0, 4});
}

TEST_F(Transforms, SetParentKeepsWorldValuesOrLocalValues) {
    SceneObject* parent = SceneObject::create("P");
    parent->transform().setLocalPosition({5, 5, 0});
    parent->transform().setLocalScale({2, 2, 1});
    SceneObject* a = SceneObject::create("A");
    a->transform().setLocalPosition({1, 1, 0});
    SceneObject* b = SceneObject::create("B");
    b->transform().setLocalPosition({1, 1, 0});

    a->setParent(parent, true);
    expectNear(a->transform().position(), {1, 1, 0});
    // Under a parent scaled by 2, the same world size needs half the local scale. The local
    // position becomes (1 - 5) / 2 = -2 in x and y.
    expectNear(a->transform().localScale(), {0.5f, 0.5f, 1});
    b->setParent(parent, false);
    expectNear(b->transform().localPosition(), {1, 1, 0});
    expectNear(b->transform().position(), {7, 7, 0});
}

TEST_F(Transforms, NegativeAndZeroScalesAreAllowed) {
    SceneObject* flipped = SceneObject::create("F");
    flipped->transform().setLocalScale({-1, 1, 0});
    SceneObject* child = SceneObject::create("C", flipped);
    child->transform().setLocalPosition({3, 1, 0});
    expectNear(child->transform().position(), {-3, 1, 0});

    SceneObject* collapsed = SceneObject::create("Z");
    collapsed->transform().setLocalScale({0, 0, 0});
    SceneObject* inside = SceneObject::create("I", collapsed);
    inside->transform().setPosition({4, 4, 0});  // cannot be reached; must not produce NaN
    Vec3 p = inside->transform().position();
    EXPECT_FALSE(std::isnan(p.x));
    EXPECT_FALSE(std::isnan(inside->transform().localPosition().x));
}

TEST_F(Transforms, RectFollowsParentSizeChanges) {
    SceneObject* canvas = SceneObject::createUI("Canvas");
    canvas->rectTransform()->setSizeDelta({1080, 1920});
    SceneObject* panel = SceneObject::createUI("Panel", canvas);
    RectTransform* rect = panel->rectTransform();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 0.5f});
    rect->setSizeDelta({-20, 0});
    rect->setPivot({0.5f, 0});
    rect->setAnchoredPosition({0, 10});
    EXPECT_FLOAT_EQ(rect->rect().width, 1060);
    EXPECT_FLOAT_EQ(rect->rect().height, 960);
    // The lower anchor lies on the canvas bottom, 960 below its centre, and pivot y 0 puts the
    // panel's origin on its own lower edge, so only the anchored 10 is added.
    EXPECT_FLOAT_EQ(rect->localPosition().y, -960 + 10);

    canvas->rectTransform()->setDrivenSize(Vec2{720, 1280});
    EXPECT_FLOAT_EQ(rect->rect().width, 700);
    EXPECT_FLOAT_EQ(rect->localPosition().y, -640 + 10);

    rect->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rect->rect().width, 300);
    rect->setLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 640);
}

TEST_F(Transforms, SettingOneCornerOffsetKeepsTheOtherCornerInPlace) {
    SceneObject* canvas = SceneObject::createUI("Canvas");
    canvas->rectTransform()->setSizeDelta({600, 1000});
    RectTransform* rect = SceneObject::createUI("Panel", canvas)->rectTransform();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setPivot({0.25f, 0.75f});
    rect->setSizeDelta({-40, -100});
    rect->setAnchoredPosition({10, -30});
    const Vec2 lowerLeft = rect->offsetMin();
    EXPECT_FLOAT_EQ(lowerLeft.x, 10 + 40 * 0.25f);
    EXPECT_FLOAT_EQ(lowerLeft.y, -30 + 100 * 0.75f);

    // Size delta is offsetMax minus offsetMin, so moving one corner has to change both size delta
    // and anchored position. The delta becomes (-15 - 20, -120 - 45) = (-35, -165).
    rect->setOffsetMax({-15, -120});
    EXPECT_FLOAT_EQ(rect->offsetMax().x, -15);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, -120);
    EXPECT_FLOAT_EQ(rect->offsetMin().x, lowerLeft.x);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, lowerLeft.y);
    EXPECT_FLOAT_EQ(rect->rect().height, 1000 - 120 - lowerLeft.y);

    rect->setOffsetMin({5, 50});
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 50);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, -120);
    EXPECT_FLOAT_EQ(rect->rect().width, 600 - 15 - 5);
}
