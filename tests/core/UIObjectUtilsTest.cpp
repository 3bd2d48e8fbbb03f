/*
 * Exercises the small helpers that spawn templates, fit images, look up animator parameters,
 * invoke callbacks and fill in labels. The tests share a fixture that writes two templates into
 * the engine's test assets; some write further JSON assets of their own and instantiate them.
 * Results are read straight from the transforms and components.
 */
#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "core/GameUtils.h"
#include "core/StringUtils.h"
#include "core/UIObjectUtils.h"
#include "engine/scene/Instantiate.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

using namespace tunefall;
using tunefall::test::TestEngine;

namespace {

// A component without fields, used where a test needs a type of its own to look for.
struct Badge : Component {
    static void describe(Schema<Badge>&) {}
};
// Runs during static initialisation, before any test loads a template, so that "Badge" in the JSON
// below can be resolved to the type.
const bool registered = ComponentType::registerType<Badge>();

struct Utilities : ::testing::Test {
    Utilities() {
        // Anchored to all four sides of its parent, with a size delta of 30 by 40 that would make
        // it larger than the parent if spawning left it alone.
        test.writeAsset("Stretch.template.json", R"({"root": {"name": "Stretch", "components": [{"type": "Badge"}],
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [30, 40]}}})");
        // Carries a position of its own, which the spawn position has to replace.
        test.writeAsset("Point.template.json", R"({"root": {"name": "Point", "position": [9, 9, 0]}})");
    }
    TestEngine test;
};

// The sprite covers the whole texture, so its aspect ratio is simply width to height.
std::shared_ptr<Sprite> spriteOf(int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    return Sprite::create(texture, Rect{0, 0, float(width), float(height)}, {0.5f, 0.5f});
}

}  // namespace

TEST_F(Utilities, SpawnPlacesRectangleAndFillsStretchedParent) {
    SceneObject* canvas = SceneObject::createUI("Canvas");
    canvas->rectTransform()->setSizeDelta({500, 800});
    auto tpl = Template::load("Stretch");
    Badge* badge = UIObjectUtils::Spawn<Badge>(*tpl, Vec3{5, 6, 1}, canvas, false);
    ASSERT_NE(badge, nullptr);
    RectTransform* rect = badge->rectTransform();
    EXPECT_EQ(badge->sceneObject().parent(), canvas);
    EXPECT_EQ(rect->anchoredPosition3D(), Vec3(5, 6, 1));
    // With stretched anchors the size is the parent's plus the delta, so a zero delta gives the
    // canvas width of 500 and not 530.
    EXPECT_EQ(rect->sizeDelta(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(rect->rect().width, 500);
    EXPECT_EQ(UIObjectUtils::Spawn<Text>(*tpl, canvas, false), nullptr);  // no such component
}

TEST_F(Utilities, SpawnOfPlainObjectSetsLocalPositionAndScale) {
    SceneObject* parent = SceneObject::create("Parent");
    parent->transform().setPosition({100, 0, 0});
    SceneObject* point = UIObjectUtils::Spawn(*Template::load("Point"), Vec3{1, 2, 0}, Vec3{2, 2, 1}, parent, false);
    EXPECT_EQ(point->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(point->transform().localScale(), Vec3(2, 2, 1));
    // The parent stands at x 100, which tells a local position from a world one: 100 + 1 is 101.
    EXPECT_EQ(point->transform().position(), Vec3(101, 2, 0));
}

TEST_F(Utilities, FitHeightToSpriteOnlyForWideSprites) {
    SceneObject* object = SceneObject::createUI("Face");
    object->rectTransform()->setSizeDelta({300, 300});
    auto* image = object->addComponent<Image>();
    image->setSprite(spriteOf(200, 100));
    UIObjectUtils::FitHeightToSprite(image);
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 300);
    // The width of 300 is kept and the height follows the 200 by 100 sprite: 300 * 100 / 200 =
    // 150.
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, 150);
    image->setSprite(spriteOf(100, 200));
    UIObjectUtils::FitHeightToSprite(image);
    // A tall sprite is left alone; fitting it would have given 300 * 200 / 100 = 600.
    EXPECT_FLOAT_EQ(image->rectTransform()->rect().height, 150);
    // Nothing to compare here: the call only has to return without touching the null image.
    UIObjectUtils::FitHeightToSprite(nullptr);
}

TEST_F(Utilities, HasParameterChecksExactNames) {
    test.writeAsset("Singer.controller.json",
                    R"({"parameters": [{"name": "Sing0", "type": "trigger"}, {"name": "IdleSpeed", "type": "float"}]})");
    test.writeAsset("Singer.template.json",
                    R"({"root": {"name": "Singer", "components": [{"type": "Animator", "controller": "Singer"}]}})");
    SceneObject* singer = instantiate("Singer");
    auto* animator = singer->getComponent<Animator>();
    EXPECT_TRUE(GameUtils::HasParameter("Sing0", animator));
    EXPECT_TRUE(GameUtils::HasParameter("IdleSpeed", animator));
    EXPECT_FALSE(GameUtils::HasParameter("sing0", animator));
    EXPECT_FALSE(GameUtils::HasParameter("Sing0", nullptr));
}

TEST_F(Utilities, CommonUtilsInvokesOnlySetCallbacksAndFindsInactiveChildren) {
    int calls = 0;
    std::function<void()> none;
    // Calling an empty std::function directly would throw std::bad_function_call, so SafeInvoke
    // has to test it first.
    CommonUtils::SafeInvoke(none);
    CommonUtils::SafeInvoke(std::function<void(int)>([&](int v) { calls += v; }), 3);
    EXPECT_EQ(calls, 3);
    SceneObject* root = SceneObject::create("Root");
    SceneObject* hidden = SceneObject::create("Hidden", root);
    // Hidden on purpose: the search must not skip inactive objects.
    hidden->setActive(false);
    auto* badge = hidden->addComponent<Badge>();
    EXPECT_EQ(CommonUtils::FindComponentInChildren<Badge>(root), badge);
    EXPECT_EQ(CommonUtils::FindComponentInChildren<Badge>(nullptr), nullptr);
}

TEST_F(Utilities, StringUtilsNamesItsTextsAfterTheirObjects) {
    // The refs point at the ids of the children, not at their names. One text starts as "?" and
    // the other has none, and both must end up showing the name of the object they sit on.
    test.writeAsset("Labels.template.json", R"({"root": {"name": "Labels", "components": [
        {"type": "StringUtils", "tranlateText": [{"ref": "play"}, {"ref": "quit"}]}], "children": [
        {"name": "Chơi ngay", "id": "play", "rect": {}, "components": [{"type": "Text", "text": "?"}]},
        {"name": "Thoát", "id": "quit", "rect": {}, "components": [{"type": "Text"}]} ]}})");
    SceneObject* labels = instantiate("Labels");
    // The labels are read only after a frame, which gives the component its chance to fill them
    // in.
    test.step();
    EXPECT_EQ(labels->findChild("Chơi ngay")->getComponent<Text>()->text(), "Chơi ngay");
    EXPECT_EQ(labels->findChild("Thoát")->getComponent<Text>()->text(), "Thoát");
}
