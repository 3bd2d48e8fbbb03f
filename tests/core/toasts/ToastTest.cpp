/*
 * Runs toasts through their life: showToast puts one up at -400, it rises, goes back to the pool,
 * and then its callback runs. The fixture writes one scene with a toast holder and one without,
 * and done counts the callbacks. A toast is over within 2.6 s, which is why tests step that long
 * before they look at the pool or show the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/toasts/Toast.h"
#include "core/toasts/ToastHolder.h"
#include "core/toasts/ToastManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// The holder is stretched over the canvas: anchors from 0 to 1 and no extra size of its own.
constexpr const char* kScreenWithHolder = R"({"objects": [
    {"name": "Canvas", "rect": {"sizeDelta": [640, 1138]}, "components": [{"type": "Canvas"}],
     "children": [{"name": "Toasts", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "ToastHolder"}]}]}]})";

struct Toasts : ::testing::Test {
    Toasts() {
        test.copyGameAssets({"Toast.template.json", "fonts"});
        test.writeAsset("scenes/Screen.scene.json", kScreenWithHolder);
        test.writeAsset("scenes/Bare.scene.json", R"({"objects": []})");
        open("Screen");
    }
    void open(const char* scene) {
        test.engine().scenes().loadScene(scene);
        test.step();
    }
    ToastManager& toasts() { return *ToastManager::Instance(); }
    std::vector<Toast*> shown() {
        std::vector<Toast*> up;
        for (Toast* toast : findAll<Toast>()) {
            // The pool keeps finished toasts, so only those still showing count.
            if (toast->isShowing()) up.push_back(toast);
        }
        return up;
    }
    static float y(Toast* toast) { return toast->rectTransform->anchoredPosition().y; }

    TestEngine test;
    int done = 0;
};

}  // namespace

TEST_F(Toasts, TwoAtOnceRiseTogetherTheNewestOnTopAndThePoolGrowsToTwo) {
    toasts().showToast("Mở khoá bài hát thành công!", false, [this] { ++done; });
    toasts().showToast("Thêm vào yêu thích", false, [this] { ++done; });
    std::vector<Toast*> up = shown();
    ASSERT_EQ(up.size(), 2u);
    // The search order is not relied on; the two toasts are told apart by their text.
    Toast* first = up[0]->infoText == "Thêm vào yêu thích" ? up[1] : up[0];
    Toast* second = first == up[0] ? up[1] : up[0];
    EXPECT_FLOAT_EQ(y(first), -400);
    EXPECT_FLOAT_EQ(y(second), -400);
    EXPECT_EQ(first->sceneObject().parent(), second->sceneObject().parent());
    // The higher sibling index is what puts the newer toast on top.
    EXPECT_GT(second->sceneObject().siblingIndex(), first->sceneObject().siblingIndex());
    EXPECT_EQ(toasts().pooledCount(), 2u);

    test.stepSeconds(1.25);
    EXPECT_GT(y(first), -400);
    EXPECT_LT(y(first), -350);
    EXPECT_FLOAT_EQ(y(first), y(second));
    EXPECT_EQ(done, 0);
    test.stepSeconds(1.3);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(toasts().freeCount(), 2u);
}

TEST_F(Toasts, OnDoneRunsOnceAfterTheToastIsBackInThePool) {
    std::vector<std::size_t> freeWhenDone;
    // The callback itself records the free count: 1 means the toast had been returned before the
    // callback ran.
    toasts().showToast("Xong", false, [&] { freeWhenDone.push_back(toasts().freeCount()); });
    test.stepSeconds(2.6);
    EXPECT_EQ(freeWhenDone, std::vector<std::size_t>{1});
    test.stepSeconds(3);
    EXPECT_EQ(freeWhenDone.size(), 1u);
}

TEST_F(Toasts, TheBackgroundTakesTheSizeOfItsMessage) {
    toasts().showToast("Ngắn");
    Toast* shortOne = shown().front();
    // Read before the next toast is shown, since the pool may hand out the same object with a new
    // size.
    const float shortWidth = shortOne->rectTransform->sizeDelta().x;
    test.stepSeconds(2.6);
    toasts().showToast("Một thông báo dài hơn nhiều so với thông báo trước");
    Toast* longOne = shown().front();
    EXPECT_GT(longOne->rectTransform->sizeDelta().x, shortWidth);
    EXPECT_GE(longOne->rectTransform->sizeDelta().x, longOne->label->sceneObject().rectTransform()->sizeDelta().x);
}

TEST_F(Toasts, WithoutAHolderTheErrorIsLoggedPerCallAndOnDoneStillRuns) {
    open("Bare");
    // With no holder there is nothing to show, yet each call still owes its callback. It comes on
    // the next frame, so the caller is not re-entered during showToast.
    toasts().showToast("Một", false, [this] { ++done; });
    toasts().showToast("Hai", false, [this] { ++done; });
    EXPECT_EQ(test.countLogged("Can not find toast holder. Please add one"), 2u);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(done, 0);  // never inside the call
    test.step();
    EXPECT_EQ(done, 2);
}

TEST_F(Toasts, ASceneChangeUnderARisingToastEndsItOnceAndLeavesNoDeadToastInThePool) {
    toasts().showToast("Đang bay", false, [this] { ++done; });
    test.stepSeconds(1);
    open("Screen");  // the holder and the rising toast go with the old screen
    test.step();
    EXPECT_EQ(done, 1);
    toasts().showToast("Màn mới", false, [this] { ++done; });
    EXPECT_EQ(shown().size(), 1u);
    // One, not two: the toast destroyed with the old screen has left the pool, and the new one is
    // its only entry.
    EXPECT_EQ(toasts().pooledCount(), 1u);
    test.stepSeconds(2.6);
    EXPECT_EQ(done, 2);
}
