#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

void expectNear(Vec3 actual, Vec3 expected) { tunefall::test::expectNear(actual, expected, 1e-4f); }

}  // namespace

TEST_F(Transforms, WorldPositionComposesTranslationRotationAndScale) {
    SceneObject* parent = SceneObject::create("P");
    parent->transform().setLocalPosition({10, 0, 1});
    parent->transform().setLocalRotation(90);
    parent->transform().setLocalScale({2, 2, 1});
    SceneObject* child = SceneObject::create("C", parent);
    child->transform().setLocalPosition({1, 0, 2});
    expectNear(child->transform().position(), {10, 2, 3});
    EXPECT_FLOAT_EQ(child->transform().rotation(), 90);

    child->transform().setPosition({10, 4, 5});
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

namespace {

// World values computed afresh from the local values up the chain: the
// truth the cached transforms are held to.
Affine2D referenceLocalToWorld(const SceneObject& object) {
    const Transform& t = object.transform();
    const Affine2D own = Affine2D::trs(t.localPosition().xy(), t.localRotation(), t.localScale().xy());
    return object.parent() ? own.then(referenceLocalToWorld(*object.parent())) : own;
}

Vec3 referenceLossyScale(const SceneObject& object) {
    const Vec3 own = object.transform().localScale();
    return object.parent() ? scaled(own, referenceLossyScale(*object.parent())) : own;
}

float referenceZ(const SceneObject& object) {
    const float z = object.transform().localPosition().z;
    return object.parent() ? referenceZ(*object.parent()) + z * referenceLossyScale(*object.parent()).z : z;
}

void expectMatchesReference(const SceneObject& object, int step) {
    const Affine2D expected = referenceLocalToWorld(object);
    const Affine2D actual = object.transform().localToWorld();
    for (const auto& [a, e] : {std::pair{actual.a, expected.a}, {actual.b, expected.b}, {actual.c, expected.c},
                               {actual.d, expected.d}, {actual.tx, expected.tx}, {actual.ty, expected.ty}}) {
        ASSERT_NEAR(a, e, 1e-3f * (1 + std::abs(e))) << "step " << step << ", " << object.name();
    }
    ASSERT_NEAR(object.transform().position().z, referenceZ(object), 1e-3f) << "step " << step;
    const Vec3 scale = referenceLossyScale(object);
    ASSERT_NEAR(object.transform().lossyScale().x, scale.x, 1e-3f * (1 + std::abs(scale.x))) << "step " << step;
}

}  // namespace

// Reads in between changes leave caches that later changes (of the object,
// of any ancestor, or of the tree) must make stale again.
TEST_F(Transforms, CachedWorldValuesFollowEveryChangeOfTheChainAboveThem) {
    std::mt19937 random(5);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 24; ++i) {
        SceneObject* parent = objects.empty() || i % 5 == 0 ? nullptr : objects[random() % objects.size()];
        objects.push_back(SceneObject::create("T" + std::to_string(i), parent));
    }
    for (int step = 0; step < 3000; ++step) {
        SceneObject* object = objects[random() % objects.size()];
        Transform& t = object->transform();
        switch (random() % 6) {
            case 0: t.setLocalPosition({uniform(-5, 5), uniform(-5, 5), uniform(-2, 2)}); break;
            case 1: t.setLocalRotation(uniform(-180, 180)); break;
            case 2: t.setLocalScale({uniform(0.5f, 2), uniform(-2, 2), uniform(0.5f, 2)}); break;
            case 3: t.translate({uniform(-1, 1), uniform(-1, 1), 0}); break;
            case 4: {
                SceneObject* parent = objects[random() % objects.size()];
                if (parent != object && !parent->isChildOf(object)) object->setParent(parent, random() % 2 == 0);
                break;
            }
            case 5: object->setParent(nullptr, false); break;
        }
        expectMatchesReference(*objects[random() % objects.size()], step);
        if (step % 100 == 0) {
            for (const SceneObject* each : objects) expectMatchesReference(*each, step);
        }
        if (HasFatalFailure()) return;
    }
}

TEST_F(Transforms, ChildRectMovesWhenAnAncestorResizesAfterItWasRead) {
    SceneObject* canvas = SceneObject::createUI("Canvas");
    canvas->rectTransform()->setSizeDelta({400, 200});
    SceneObject* panel = SceneObject::createUI("Panel", canvas);
    panel->rectTransform()->setAnchorMin({0, 0});
    panel->rectTransform()->setAnchorMax({1, 1});
    panel->rectTransform()->setSizeDelta({0, 0});
    SceneObject* corner = SceneObject::createUI("Corner", panel);
    corner->rectTransform()->setAnchorMin({1, 1});
    corner->rectTransform()->setAnchorMax({1, 1});
    expectNear(corner->transform().position(), {200, 100, 0});
    canvas->rectTransform()->setSizeDelta({600, 300});
    expectNear(corner->transform().position(), {300, 150, 0});
    EXPECT_FLOAT_EQ(panel->rectTransform()->rect().width, 600);
    canvas->transform().setLocalScale({2, 2, 1});
    expectNear(corner->transform().position(), {600, 300, 0});
}
