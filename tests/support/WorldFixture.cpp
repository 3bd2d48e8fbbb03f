/*
 * Drives the engine of a PlayFixture by requesting scenes, setting input and stepping frames.
 * enter leaves the waiting to waitForScene, and walk sets and clears the axes through holdStick.
 * holdStick steps no frames itself, so its value stays set until the next call.
 */
#include "support/WorldFixture.h"

#include "core/AlphaLoading.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/scene/SceneManager.h"

namespace tunefall::test {

WorldFixture::WorldFixture() : WorldFixture(withGameAssets()) {}

WorldFixture::WorldFixture(TestEngineOptions options) : play_(options) {}

const std::string& WorldFixture::activeScene() { return test().engine().scenes().activeSceneName(); }

bool WorldFixture::enter(const std::string& scene, bool withLoadingOverlay) {
    // Goes up before the load is requested, so the new scene finds the overlay already there.
    if (withLoadingOverlay) AlphaLoading::Instance()->StartLoading();
    test().engine().scenes().loadScene(scene);
    return waitForScene(scene);
}

bool WorldFixture::waitForScene(const std::string& scene, double realSeconds) {
    const bool arrived = test().stepUntil([&] { return activeScene() == scene; }, realSeconds);
    // One more frame: the new scene's components start in the frame after its load.
    if (arrived) test().step();
    return arrived;
}

// Needs a live PlayerController, so enter a map first.
PlayerController& WorldFixture::walker() { return *PlayerController::instance->get(); }

void WorldFixture::holdStick(engine::Vec2 value) {
    engine::VirtualInput::setAxis("Horizontal", value.x);
    engine::VirtualInput::setAxis("Vertical", value.y);
}

void WorldFixture::tap(engine::KeyCode key) {
    test().engine().input().pressKey(key);
    // Without this step, press and release would fall between the same two frames.
    test().step();
    test().engine().input().releaseKey(key);
    test().step();
}

void WorldFixture::walk(engine::Vec2 stick, double seconds) {
    holdStick(stick);
    // Rounds up to whole frames: 0.04 seconds is 2.4 frames, so 3 run.
    test().stepSeconds(seconds);
    holdStick({0, 0});
    test().step();
}

float WorldFixture::fadeAlpha() const {
    const ScreenFade* fade = ScreenFade::instance->get();
    // A missing fade or image counts as fully black, so waiting for a clear screen goes on.
    return fade && fade->fadeScreenImage ? fade->fadeScreenImage->alpha() : 1.0f;
}

}  // namespace tunefall::test
