#pragma once
// A headless engine with a screen, an overlay canvas covering it and an event
// system, plus helpers to place images in screen pixels and to feed touches.
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/TestEngine.h"

namespace tunefall::test {

class UiTestScene {
public:
    explicit UiTestScene(int width = 1080, int height = 1920, TestEngineOptions options = {}) : test(options) {
        engine::Screen::setSize(width, height);
        engine::Screen::clearSafeArea();
        canvasObject = engine::SceneObject::createUI("Canvas");
        canvas = canvasObject->addComponent<engine::Canvas>();
        events = engine::SceneObject::create("EventSystem")->addComponent<engine::EventSystem>();
    }

    // An image whose rectangle is `pixels` (the canvas has scale 1), under `parent` or the canvas.
    engine::Image* image(const char* name, engine::Rect pixels, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::createUI(name, parent ? parent : canvasObject);
        place(*object->rectTransform(), pixels, parent);
        return object->addComponent<engine::Image>();
    }

    // Anchors at the parent's bottom-left so the rectangle lands on `pixels`.
    void place(engine::RectTransform& rect, engine::Rect pixels, engine::SceneObject* parent = nullptr) const {
        engine::Vec2 origin;
        if (parent) {
            const engine::Affine2D toScreen = engine::objectToScreen(*parent);
            const engine::Rect parentRect = parent->rectTransform()->rect();
            origin = toScreen.apply({parentRect.x, parentRect.y});
        }
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({0, 0});
        rect.setPivot({0, 0});
        rect.setSizeDelta({pixels.width, pixels.height});
        rect.setAnchoredPosition({pixels.x - origin.x, pixels.y - origin.y});
    }

    void touch(int finger, engine::Vec2 position, engine::TouchPhase phase) {
        touches.push_back({finger, position, {}, phase});
    }
    // Runs one event-system step with the touches queued since the last one.
    void process(const engine::NavigationInput& navigation = {}) {
        events->process(touches, navigation);
        touches.clear();
    }
    void tap(engine::Vec2 position, int finger = 0) {
        touch(finger, position, engine::TouchPhase::Began);
        process();
        touch(finger, position, engine::TouchPhase::Ended);
        process();
    }

    TestEngine test;
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    std::vector<engine::Touch> touches;
};

}  // namespace tunefall::test
