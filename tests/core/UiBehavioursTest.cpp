/*
 * Steps small visual behaviours frame by frame and checks what they leave on screen: the sprite of
 * a flipbook, the position of swaying and following objects, and the removal of a short-lived one.
 * Flipbook tests translate the renderer's sprite back to its index in the list, so expectations
 * read as sequences of frames. The remaining tests build their own engine and scene.
 */
#include <gtest/gtest.h>

#include "core/DestroyOverLifetime.h"
#include "core/HoveringText.h"
#include "core/ImageAnimate.h"
#include "core/MovingLoop.h"
#include "core/MovingLopUI.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/RectTransform.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// Each sprite is a separate object, which matters because shownIndex tells them apart by pointer
// and not by content.
std::vector<std::shared_ptr<const Sprite>> sprites(int count) {
    std::vector<std::shared_ptr<const Sprite>> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(Sprite::create(std::make_shared<Texture2D>(4, 4), Rect{0, 0, 4, 4}));
    }
    return list;
}

// Returns -1 when the shown sprite is not in the list, as when the animation has not yet set one.
int shownIndex(const ImageAnimate& animate, const std::shared_ptr<const Sprite>& shown) {
    for (std::size_t i = 0; i < animate.spriteList.size(); ++i) {
        if (animate.spriteList[i] == shown) return static_cast<int>(i);
    }
    return -1;
}

// A renderer and an animation with four sprites on one object. Tests set timing and flags before
// the first step, so the animation starts with them.
struct Flipbook : ::testing::Test {
    Flipbook() {
        object = SceneObject::create("Flipbook");
        renderer = object->addComponent<SpriteRenderer>();
        animate = object->addComponent<ImageAnimate>();
        animate->spriteList = sprites(4);
    }
    // The sprite shown after each of `frames` frames of `delta` seconds.
    std::vector<int> shownAfterEachFrame(int frames, double delta) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            // Steps first and records afterwards, so entry 0 is the state after the first frame.
            test.step(1, delta);
            shown.push_back(shownIndex(*animate, renderer->sprite()));
        }
        return shown;
    }
    TestEngine test;
    SceneObject* object;
    SpriteRenderer* renderer;
    ImageAnimate* animate;
};

}  // namespace

TEST_F(Flipbook, OneShotShowsEverySpriteThenStopsOnTheLast) {
    animate->timeChange = 0.1f;
    animate->isLoop = false;
    // Each 0.15 s frame passes the 0.1 s threshold once, the first included
    // (the animation starts and updates in the same frame).
    EXPECT_EQ(shownAfterEachFrame(6, 0.15), (std::vector<int>{0, 1, 2, 3, 3, 3}));
    EXPECT_FALSE(animate->isPlaying);
}

TEST_F(Flipbook, LoopingWrapsAround) {
    animate->timeChange = 0.1f;
    // Looping is left at its default. The fifth frame goes back to sprite 0 where the one-shot
    // stays on 3.
    EXPECT_EQ(shownAfterEachFrame(6, 0.15), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_TRUE(animate->isPlaying);
}

TEST_F(Flipbook, ZeroFrameTimeNeverChangesTheSprite) {
    animate->timeChange = 0;
    // Every 0.5 s frame is longer than a frame time of 0, yet no sprite is ever set: zero switches
    // the animation off instead of making it run at full speed.
    EXPECT_EQ(shownAfterEachFrame(3, 0.5), (std::vector<int>{-1, -1, -1}));
}

TEST_F(Flipbook, StopShowsTheLastSpriteAtOnce) {
    animate->timeChange = 0.1f;
    test.step();
    // Takes effect without another step, and the later frames show that it does not resume.
    animate->Stop();
    EXPECT_EQ(shownIndex(*animate, renderer->sprite()), 3);
    EXPECT_EQ(animate->frameIndex, 3);
    EXPECT_EQ(shownAfterEachFrame(2, 0.5), (std::vector<int>{3, 3}));
}

TEST_F(Flipbook, WithoutAutoPlayWaitsForPlay) {
    animate->timeChange = 0.1f;
    animate->autoPlay = false;
    EXPECT_EQ(shownAfterEachFrame(2, 0.15), (std::vector<int>{-1, -1}));
    animate->Play();
    // Play begins at sprite 0; the two frames spent waiting do not count towards it.
    EXPECT_EQ(shownAfterEachFrame(2, 0.15), (std::vector<int>{0, 1}));
}

TEST(MovingLoop, StaysWithinItsRangeAndKeepsYAndZ) {
    TestEngine test;
    SceneObject* object = SceneObject::create("Cloud");
    // Starts at x 10, outside the range of 3, so the first frame already has to bring it inside.
    object->transform().setPosition({10, 4, 2});
    auto* loop = object->addComponent<MovingLoop>();
    // Start values beyond any real position, so the first frame replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 600; ++i) {
        test.step();
        const Vec3 p = object->transform().position();
        lowest = std::min(lowest, p.x);
        highest = std::max(highest, p.x);
        ASSERT_EQ(p.y, 4);
        ASSERT_EQ(p.z, 2);
    }
    EXPECT_GE(lowest, -3.0f);
    EXPECT_LE(highest, 3.0f);
    EXPECT_LT(lowest, -2.5f);  // it really sways
    EXPECT_GT(highest, 2.5f);
    // The sign of the speed gives the direction and flips at the ends, so only its size is
    // compared.
    EXPECT_EQ(std::abs(loop->speed), 2.0f);
}

TEST(MovingLoop, InterfaceVariantSwaysTheAnchoredX) {
    TestEngine test;
    SceneObject* object = SceneObject::createUI("Badge");
    object->rectTransform()->setAnchoredPosition({50, 7});
    object->addComponent<MovingLopUI>()->range = 10;
    float highest = -1e9f;
    for (int i = 0; i < 600; ++i) {
        test.step();
        const Vec2 p = object->rectTransform()->anchoredPosition();
        // The start at 50 is outside the range of 10, and this must hold from the first frame on.
        ASSERT_LE(std::abs(p.x), 10.0f);
        ASSERT_EQ(p.y, 7);
        highest = std::max(highest, p.x);
    }
    EXPECT_GT(highest, 9.0f);
}

TEST(DestroyOverLifetime, RemovesTheObjectLifetimeAfterItsFirstFrame) {
    TestEngine test;
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    Ref<SceneObject> object = SceneObject::create("Burst");
    object->addComponent<DestroyOverLifetime>()->lifetime = 0.5f;
    test.stepSeconds(0.45);
    EXPECT_TRUE(object);
    // Brings the total to 0.55 s, just past the lifetime of 0.5; the check before it came at 0.45.
    test.stepSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST(HoveringText, FollowsItsTargetWithTheOffset) {
    TestEngine test;
    SceneObject* tile = SceneObject::create("Tile");
    tile->transform().setPosition({1, 2, 0});
    auto* label = SceneObject::create("Score")->addComponent<HoveringText>();
    label->target = &tile->transform();
    label->offset = {0, 1.5f, 0};
    test.step();
    // Moved after the first frame, so the label must follow continuously and not only once: -4 +
    // 1.5 gives -2.5.
    tile->transform().setPosition({3, -4, 0});
    test.step();
    EXPECT_EQ(label->transform().position(), Vec3(3, -2.5f, 0));
}
