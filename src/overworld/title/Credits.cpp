/*
 * Plays the credits music and, once asked to end, runs the whole exit as one timed routine.
 * EndCredits guards the start with ending_, EndCreditsCo sets the order of steps, and fadeBlack
 * changes the black image's alpha frame by frame while the sequence waits for it.
 */
#include "overworld/title/Credits.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/object/ComponentType.h"
#include "engine/time/Time.h"
#include "overworld/title/Journey.h"

namespace tunefall {
namespace {

using engine::Input;

const bool registered = engine::ComponentType::registerType<Credits>();

constexpr float kFadeSeconds = 1;

void setAlpha(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color colour = image->color();
    colour.a = alpha;
    image->setColor(colour);
}

}  // namespace

void Credits::onStart() {
    if (AudioManager* sound = AudioManager::instance->get()) sound->PlayBGM(creditsMusic);
}

void Credits::onUpdate() {
    if (Input::getButtonDown("RPGConfirmPC") || Input::getButtonDown("RPGConfirmJoy")) EndCredits();
}

void Credits::EndCredits() {
    if (ending_) return;
    ending_ = true;
    startRoutine(EndCreditsCo());
}

engine::Routine Credits::fadeBlack(float from, float to, float seconds) {
    // A fade from 0 to 1 over 1 second gives alpha 0.25 at t = 0.25. With seconds at 0 the loop is
    // skipped, so nothing divides by zero.
    for (float t = 0; t < seconds; t += engine::Time::deltaTime()) {
        setAlpha(blackScreen.get(), from + (to - from) * std::clamp(t / seconds, 0.0f, 1.0f));
        co_await engine::wait::nextFrame();
    }
    // The loop ends without drawing the last step, so the exact end value is set here.
    setAlpha(blackScreen.get(), to);
}

engine::Routine Credits::EndCreditsCo() {
    if (engine::SceneObject* shown = credits.get()) shown->setActive(true);
    if (engine::SceneObject* canvas = creditsCanvas.get()) canvas->dontDestroyOnLoad();
    co_await engine::wait::seconds(1.5);
    co_await fadeBlack(0, 1, kFadeSeconds);
    // Fills the fade up to 3 seconds: 1 second of fading, then 2 of black.
    co_await engine::wait::seconds(3 - kFadeSeconds);
    if (engine::Text* text = creditsText.get()) text->setColor({0, 0, 0, 0});
    co_await engine::wait::seconds(1);
    // Reached 5.5 seconds after the start (1.5 + 1 + 2 + 1), with the screen already black, so the
    // change of scene is covered.
    journey::goTo(nextScene);
    journey::takeDownRolePlayingLayer();
    if (engine::SceneObject* shown = credits.get()) shown->setActive(false);
    co_await engine::wait::seconds(0.5);
    co_await fadeBlack(1, 0, kFadeSeconds);
    co_await engine::wait::seconds(3 - kFadeSeconds);
    if (engine::SceneObject* canvas = creditsCanvas.get()) engine::SceneObject::destroy(canvas);
}

}  // namespace tunefall
