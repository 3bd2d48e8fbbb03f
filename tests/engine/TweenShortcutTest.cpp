/*
 * Checks the ready-made tweens for transforms, rects, graphics, sprites and cameras, and the tie
 * between a tween and the object it drives. A table of start and end-check pairs runs each simple
 * shortcut through one shared test, first to its end and then into the destruction of its target.
 * Separate tests count setter calls around destruction, since a tween holding a raw pointer must
 * stop writing once that object is gone. Shakes and punches are sampled frame by frame, because
 * their path matters as well as their exact return to the start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"

using namespace engine;
using tunefall::test::TestEngine;

namespace {

// Members initialise in declaration order, so the engine is set up before the object is created in
// it. The transform reference belongs to that object, so a test that destroys the object must not
// use the reference afterwards.
struct Shortcuts : ::testing::Test {
    TestEngine test;
    SceneObject* object = SceneObject::create("Mover");
    Transform& transform = object->transform();
};

// One row of the shared test. Both functions receive both objects and use the one that carries
// their component; start launches the tween and returns its handle, and atEnd tells whether the
// final value has been reached.
struct ShortcutCase {
    const char* name;
    std::function<Tween(SceneObject& world, SceneObject& ui)> start;
    std::function<bool(SceneObject& world, SceneObject& ui)> atEnd;
};

// Each tween lasts 0.5 s, and its end must differ from the object's initial value, or the check
// made right after the start would fail. The comparisons are exact, so the last frame has to land
// on the end value itself and not merely near it. Single-axis rows also prove that the other axes
// stay at 0, and the rotation rows that 270 and -90 are read back unwrapped.
const ShortcutCase kShortcuts[] = {
    {"move", [](SceneObject& w, SceneObject&) { return Tweens::move(w.transform(), {1, 2, 3}, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().position() == Vec3{1, 2, 3}; }},
    {"moveX", [](SceneObject& w, SceneObject&) { return Tweens::moveX(w.transform(), 4, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().position() == Vec3{4, 0, 0}; }},
    {"moveY", [](SceneObject& w, SceneObject&) { return Tweens::moveY(w.transform(), 4, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().position() == Vec3{0, 4, 0}; }},
    {"localMove", [](SceneObject& w, SceneObject&) { return Tweens::localMove(w.transform(), {3, 2, 1}, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().localPosition() == Vec3{3, 2, 1}; }},
    {"localMoveX", [](SceneObject& w, SceneObject&) { return Tweens::localMoveX(w.transform(), -2, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().localPosition() == Vec3{-2, 0, 0}; }},
    {"localMoveY", [](SceneObject& w, SceneObject&) { return Tweens::localMoveY(w.transform(), -2, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().localPosition() == Vec3{0, -2, 0}; }},
    {"scale", [](SceneObject& w, SceneObject&) { return Tweens::scale(w.transform(), {2, 3, 1}, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().localScale() == Vec3{2, 3, 1}; }},
    {"scaleUniform", [](SceneObject& w, SceneObject&) { return Tweens::scale(w.transform(), 0.5f, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().localScale() == Vec3{0.5f, 0.5f, 0.5f}; }},
    {"rotate", [](SceneObject& w, SceneObject&) { return Tweens::rotate(w.transform(), 270, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().rotation() == 270; }},
    {"localRotate", [](SceneObject& w, SceneObject&) { return Tweens::localRotate(w.transform(), -90, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.transform().localRotation() == -90; }},
    {"anchorPos", [](SceneObject&, SceneObject& u) { return Tweens::anchorPos(*u.rectTransform(), {5, 6}, 0.5f); },
     [](SceneObject&, SceneObject& u) { return u.rectTransform()->anchoredPosition() == Vec2{5, 6}; }},
    {"anchorPosX", [](SceneObject&, SceneObject& u) { return Tweens::anchorPosX(*u.rectTransform(), 5, 0.5f); },
     [](SceneObject&, SceneObject& u) { return u.rectTransform()->anchoredPosition() == Vec2{5, 0}; }},
    {"anchorPosY", [](SceneObject&, SceneObject& u) { return Tweens::anchorPosY(*u.rectTransform(), 6, 0.5f); },
     [](SceneObject&, SceneObject& u) { return u.rectTransform()->anchoredPosition() == Vec2{0, 6}; }},
    {"sizeDelta", [](SceneObject&, SceneObject& u) { return Tweens::sizeDelta(*u.rectTransform(), {30, 40}, 0.5f); },
     [](SceneObject&, SceneObject& u) { return u.rectTransform()->sizeDelta() == Vec2{30, 40}; }},
    {"graphicColor",
     [](SceneObject&, SceneObject& u) { return Tweens::color(*u.getComponent<Image>(), {1, 0, 0, 0.5f}, 0.5f); },
     [](SceneObject&, SceneObject& u) { return u.getComponent<Image>()->color() == Color{1, 0, 0, 0.5f}; }},
    {"graphicFade", [](SceneObject&, SceneObject& u) { return Tweens::fade(*u.getComponent<Image>(), 0, 0.5f); },
     [](SceneObject&, SceneObject& u) { return u.getComponent<Image>()->color() == Color{1, 1, 1, 0}; }},
    {"fillAmount",
     [](SceneObject&, SceneObject& u) { return Tweens::fillAmount(*u.getComponent<Image>(), 0.25f, 0.5f); },
     [](SceneObject&, SceneObject& u) { return u.getComponent<Image>()->fillAmount() == 0.25f; }},
    {"spriteColor",
     [](SceneObject& w, SceneObject&) { return Tweens::color(*w.getComponent<SpriteRenderer>(), {0, 1, 0}, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.getComponent<SpriteRenderer>()->color() == Color{0, 1, 0}; }},
    {"spriteFade",
     [](SceneObject& w, SceneObject&) { return Tweens::fade(*w.getComponent<SpriteRenderer>(), 0.2f, 0.5f); },
     [](SceneObject& w, SceneObject&) {
         // Only alpha may change in a fade, so the other channels must still hold their initial 1.
         return w.getComponent<SpriteRenderer>()->color() == Color{1, 1, 1, 0.2f};
     }},
    {"orthoSize",
     [](SceneObject& w, SceneObject&) { return Tweens::orthoSize(*w.getComponent<Camera>(), 8, 0.5f); },
     [](SceneObject& w, SceneObject&) { return w.getComponent<Camera>()->orthographicSize() == 8; }},
};

// Parameterised tests need their own fixture type, so this one does not share the engine and
// object of Shortcuts; the test body creates what it needs.
class EachShortcut : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(EachShortcut, ReachesItsEndAndDiesWithItsComponent) {
    TestEngine test;
    SceneObject* world = SceneObject::create("World");
    world->addComponent<SpriteRenderer>();
    world->addComponent<Camera>();
    SceneObject* ui = SceneObject::createUI("Ui");
    // Fixes both coordinates at 0, which the single-axis anchor rows expect to find in the axis
    // they leave alone.
    ui->rectTransform()->setAnchoredPosition({0, 0});
    ui->addComponent<Image>();
    const ShortcutCase& c = GetParam();

    // The returned handle is dropped, and the tween has to run on without it.
    c.start(*world, *ui);
    // Starting must not jump to the end value. This also shows that the later check is not true
    // from the outset.
    EXPECT_FALSE(c.atEnd(*world, *ui));
    // Thirty frames of default length have to cover the 0.5 s that the rows use.
    test.step(30);
    EXPECT_TRUE(c.atEnd(*world, *ui)) << c.name;

    // A second tween is started and given one frame, so that destruction meets it while it is
    // running. Both objects are destroyed because the row may use either.
    Tween again = c.start(*world, *ui);
    test.step(1);
    Object::destroy(world);
    Object::destroy(ui);
    test.step(2);
    EXPECT_FALSE(again.isActive()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(All, EachShortcut, ::testing::ValuesIn(kShortcuts),
                         [](const ::testing::TestParamInfo<ShortcutCase>& info) {
                             // The test framework accepts only letters, digits and underscores
                             // here and needs unique names, so a new row must not repeat a name or
                             // contain spaces or dashes.
                             return std::string(info.param.name);
                         });

TEST_F(Shortcuts, ShortcutsAreTargetedAtTheirComponent) {
    Tweens::moveX(transform, 5, 1);
    Tweens::scale(transform, 2, 1);
    EXPECT_TRUE(Tweens::isTweening(&transform));
    // Kill returns how many tweens it ended. Both were targeted at the transform without an
    // explicit link, and as no frame ran before the kill, the position is still at its origin.
    EXPECT_EQ(Tweens::kill(&transform), 2);
    test.step(10);
    EXPECT_EQ(transform.position(), Vec3{});
}

// A component whose writes are counted, to see that nothing writes after it is destroyed.
struct Gauge : Component {
    float level = 0;
};

TEST_F(Shortcuts, ATweenOnADestroyedObjectNeverWritesAgain) {
    auto* gauge = object->addComponent<Gauge>();
    int writes = 0;
    int kills = 0;
    // The getter and setter hold a raw pointer to the gauge, so the link to that component is what
    // ends the tween before the pointer goes stale. The counters are captured by reference and
    // live until the end of the test body.
    Tween tween = Tweens::to([gauge] { return gauge->level; },
                             [gauge, &writes](float v) {
                                 gauge->level = v;
                                 ++writes;
                             },
                             1.0f, 1.0f)
                      .link(gauge)
                      .onKill([&] { ++kills; });
    Tween move = Tweens::moveX(transform, 10, 1);
    test.step(10);
    Object::destroy(object);
    test.step(1);  // the destroy takes effect at the end of this frame
    // Taken after the frame that carries out the destruction, because the tween may still write
    // during that frame.
    const int writesBefore = writes;
    test.step(30);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(tween.isActive());
    EXPECT_FALSE(move.isActive());
    // The kill callback has to run when the link ends the tween, and only once, even though many
    // frames follow.
    EXPECT_EQ(kills, 1);
}

TEST_F(Shortcuts, ATweenOnAnObjectDestroyedEarlierInTheFrameDoesNotWrite) {
    auto* gauge = object->addComponent<Gauge>();
    int writes = 0;
    Tweens::to([gauge] { return gauge->level; },
               [gauge, &writes](float v) {
                   gauge->level = v;
                   ++writes;
               },
               1.0f, 1.0f)
        .link(gauge);
    test.step(2);
    // Unlike the deferred destroy, this takes effect at once, so the count is taken without
    // another step and the very next frame may not add to it.
    Object::destroyImmediate(object);
    const int writesBefore = writes;
    test.step(2);
    EXPECT_EQ(writes, writesBefore);
}

TEST_F(Shortcuts, PausedWhileTheLinkedObjectIsInactive) {
    auto* gauge = object->addComponent<Gauge>();
    Tween tween = Tweens::to([gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1.0f)
                      .ease(Ease::Linear)
                      .link(object, LinkBehaviour::PauseWhileInactive);
    test.step(1, 0.25);
    object->setActive(false);
    test.step(2, 0.25);
    // The two inactive frames would have brought the level to 0.75 had time kept running. It
    // resumes from 0.25, so one more frame gives 0.5, with no jump to catch up.
    EXPECT_FLOAT_EQ(gauge->level, 0.25f);
    object->setActive(true);
    test.step(1, 0.25);
    EXPECT_FLOAT_EQ(gauge->level, 0.5f);
    Object::destroy(object);
    test.step(2);
    EXPECT_FALSE(tween.isActive());
}

// Plays one shake of 1 s and returns the position after each of 60 frames. The seed is set before
// the shake is created, so that whatever random numbers it draws come from the same point of the
// sequence in each run.
std::vector<Vec3> recordShake(TestEngine& test, std::uint64_t seed) {
    Random::seed(seed);
    SceneObject* shaken = SceneObject::create("Shaken");
    shaken->transform().setLocalPosition({1, 2, 0});
    Tweens::shakePosition(shaken->transform(), 1, 2);
    std::vector<Vec3> path;
    for (int i = 0; i < 60; ++i) {
        test.step();
        path.push_back(shaken->transform().localPosition());
    }
    // Destruction is deferred, so one more frame is stepped to remove the object before the next
    // recording starts.
    Object::destroy(shaken);
    test.step();
    return path;
}

TEST_F(Shortcuts, ShakesRepeatWithTheSameSeedAndEndOnTheStart) {
    const std::vector<Vec3> first = recordShake(test, 42);
    const std::vector<Vec3> second = recordShake(test, 42);
    const std::vector<Vec3> other = recordShake(test, 43);
    // Positions are compared exactly, frame by frame, which works because both runs take the same
    // steps from the same start.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(first.back(), (Vec3{1, 2, 0}));
    // Finds the greatest distance from the start over frames from up to, but not including, to.
    // Comparing the first 15 frames with the last 15 shows the fade without relying on a single
    // random sample.
    auto largest = [&](int from, int to) {
        float size = 0;
        for (int i = from; i < to; ++i) size = std::max(size, (first[i] - Vec3{1, 2, 0}).length());
        return size;
    };
    EXPECT_GT(largest(0, 15), 0.5f);
    EXPECT_LT(largest(45, 60), largest(0, 15)) << "fades out";
    // Each of two axes may move by up to 2, so the distance can reach 2 × √2; 1.4143 is that root
    // rounded slightly up.
    for (const Vec3& p : first) EXPECT_LE((p - Vec3{1, 2, 0}).length(), 2 * 1.4143f);
}

TEST_F(Shortcuts, ShakeRotationAndScaleComeBackToTheStart) {
    transform.setLocalRotation(30);
    transform.setLocalScale({2, 2, 1});
    Tweens::shakeRotation(transform, 0.5f, 45);
    Tweens::shakeScale(transform, 0.5f, Vec3{0.5f, 0.5f, 0});
    // Ten of the thirty frames put the check in mid-shake; the other twenty finish it. The start
    // values must then come back exactly, with no leftover offset.
    test.step(10);
    EXPECT_NE(transform.localRotation(), 30);
    test.step(20);
    EXPECT_EQ(transform.localRotation(), 30);
    EXPECT_EQ(transform.localScale(), (Vec3{2, 2, 1}));
}

TEST_F(Shortcuts, PunchesSwingTowardsThePunchAndComeBack) {
    transform.setLocalPosition({1, 0, 0});
    // The start has y at 0, so y reads directly as the offset caused by the punch.
    Tweens::punchPosition(transform, {0, 2, 0}, 1, 4, 0.5f);
    Tweens::punchRotation(transform, 20, 1);
    float highest = 0, lowest = 0;
    for (int i = 0; i < 60; ++i) {
        test.step();
        highest = std::max(highest, transform.localPosition().y);
        lowest = std::min(lowest, transform.localPosition().y);
        // The punch has no x component, so x must stay exactly at its start in every frame, not
        // only at the end.
        EXPECT_EQ(transform.localPosition().x, 1);
    }
    // The peak is seen only at whole frames, so the highest sample may fall a little short of the
    // full punch of 2.
    EXPECT_NEAR(highest, 2, 0.05f);
    EXPECT_LT(lowest, -0.1f) << "elastic swing back past the start";
    // With elasticity 0.5 and a punch of 2, the swing back may reach 0.5 × 2 = 1 below the start;
    // the small extra term allows for rounding.
    EXPECT_GE(lowest, -1.0f - 1e-5f) << "no further than elasticity × punch";
    EXPECT_EQ(transform.localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(transform.localRotation(), 0);
}

TEST_F(Shortcuts, PunchScaleEndsOnTheStartScale) {
    Tweens::punchScale(transform, {0.5f, 0.5f, 0}, 0.5f);
    test.step(10);
    // The check in mid-punch makes sure that the scale moved at all; without it, a punch that did
    // nothing would pass.
    EXPECT_NE(transform.localScale(), Vec3::one());
    test.step(20);
    EXPECT_EQ(transform.localScale(), Vec3::one());
}

}  // namespace
