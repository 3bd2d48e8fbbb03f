/*
 * Turns a set of switches into calls on the shared managers. onStart deals with the black screen,
 * the music and the player's placing once; onUpdate then goes through the others in a fixed order
 * on each frame. The timed fade and the two light changes clear their own switch after acting,
 * while the rest keep acting for as long as they are set. Managers are looked up at the moment of
 * use, so a scene that lacks one skips that effect.
 */
#include "overworld/cutscenes/CommonEvents.h"

#include "core/AudioManager.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/animation/Animator.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "overworld/boot/RolePlayingLayer.h"
#include "overworld/markers/EventManager.h"
#include "overworld/markers/QuestManager.h"
#include "overworld/title/Journey.h"
#include "overworld/walker/DirectionalLight.h"
#include "overworld/walker/PlayerController.h"
#include "overworld/walker/TouchControls.h"
#include "rpg/GameManager.h"
#include "rpg/battle/FieldMusic.h"
#include "rpg/menu/MenuFocus.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<CommonEvents>();

void markQuest(const std::string& name) {
    if (QuestManager* quests = QuestManager::instance->get()) quests->MarkQuestComplete(name);
}

void markEvent(const std::string& name) {
    if (EventManager* events = EventManager::instance->get()) events->MarkEventComplete(name);
}

void setCutSceneActive(bool active) {
    if (GameManager* manager = GameManager::instance->get()) manager->cutSceneActive = active;
}

void showTouchControls(bool shown) {
    if (TouchControls* touch = TouchControls::instance->get()) touch->Show(shown);
}

}  // namespace

void CommonEvents::ApplyLight(const LightSetting& setting) {
    DirectionalLight* persistent = DirectionalLight::instance->get();
    engine::Light2D* light = persistent ? persistent->sceneObject().getComponent<engine::Light2D>() : nullptr;
    if (!light) return;
    light->setIntensity(setting.intensity);
    light->setColor(setting.color);
}

void CommonEvents::onStart() {
    if (blackScreen) {
        if (ScreenFade* fade = ScreenFade::instance->get()) {
            // Cleared first, so a fade-in already under way does not take the black away again.
            fade->fadeFromBlack = false;
            if (engine::Image* image = fade->fadeScreenImage.get()) image->setColor({0, 0, 0, 1});
        }
    }
    if (changeBGM) {
        // The map's music has another owner: it stops, so one music plays.
        stopFieldMusic();
        if (AudioManager* sound = AudioManager::instance->get()) sound->PlayBGM(BGM);
    }
    placeAndFacePlayer();
}

void CommonEvents::placeAndFacePlayer() const {
    PlayerController* walker = PlayerController::instance->get();
    if (!walker) return;
    if (transposePlayer) walker->PlaceAt({x, y, z});
    // Hiding changes the sorting layer and leaves the object active. With hidePlayer off the
    // player's own layer is set, so the next script undoes what an earlier one hid.
    if (auto* sprite = walker->sceneObject().getComponentInChildren<engine::SpriteRenderer>(true)) {
        sprite->setSortingLayer(hidePlayer ? kHiddenPlayerLayer : kPlayerLayer);
    }
    engine::Animator* animator = walker->animator();
    if (!animator) return;
    // On one axis the later switch wins: with down and up both set, lastMoveY ends at 1. An axis
    // with no switch set keeps its old value.
    if (facePlayerDown) animator->setFloat("lastMoveY", -1);
    if (facePlayerLeft) animator->setFloat("lastMoveX", -1);
    if (facePlayerUp) animator->setFloat("lastMoveY", 1);
    if (facePlayerRight) animator->setFloat("lastMoveX", 1);
}

void CommonEvents::onUpdate() {
    const float delta = engine::Time::deltaTime();
    // Written on each frame, also when false. A mark made further down clears it again in the same
    // frame.
    setCutSceneActive(blockGameMenu);
    if (hideTouchButtons) showTouchControls(false);
    // Comes after hiding, so with both switches set and touch controls in use the buttons end up
    // shown.
    if (showTouchButtons && menu_focus::touchControlsOn()) showTouchControls(true);
    if (lockPlayer) {
        // Repeated on each frame because other code sets canMove back, as an ActionManager does
        // when an action ends.
        if (PlayerController* walker = PlayerController::instance->get()) walker->canMove = false;
    }
    if (activateScreenFade) runTimedFade(delta);
    if (fadeFromBlack) RolePlayingLayer::FadeFromBlack();
    if (markQuestComplete) {
        markQuest(questToMark);
        setCutSceneActive(false);
    }
    if (markEventComplete) {
        markEvent(eventToMark);
        setCutSceneActive(false);
    }
    if (changeScene) runSceneChange(delta);
    // Night goes before day, so day stays when both are set. Clearing the switch makes this a
    // single change, which later light changes can override.
    if (nightTime) {
        ApplyLight(kNight);
        nightTime = false;
    }
    if (dayTime) {
        ApplyLight(kDay);
        dayTime = false;
    }
}

// With fadeTime 1 and frames of 0.25 seconds, the fourth call reaches 0 and goes on to the marks,
// which are made before the fade turns back. The countdown uses fadeTime up: switching the fade on
// again without a new value ends it on its first frame.
void CommonEvents::runTimedFade(float delta) {
    RolePlayingLayer::FadeToBlack();
    fadeTime -= delta;
    if (fadeTime > 0) return;
    if (markQuestCompleteAfterFade) markQuest(questToMark);
    if (markEventCompleteAfterFade) markEvent(eventToMark);
    RolePlayingLayer::FadeFromBlack();
    activateScreenFade = false;
}

// Fades on every frame until the load happens; the load is asked for once.
void CommonEvents::runSceneChange(float delta) {
    RolePlayingLayer::FadeToBlack();
    transitionTime -= delta;
    // transitionTime keeps falling below 0 while the load is pending, so sceneRequested_ is what
    // limits goTo to one call.
    if (transitionTime > 0 || sceneRequested_) return;
    sceneRequested_ = true;
    journey::goTo(scene);
}

}  // namespace tunefall
