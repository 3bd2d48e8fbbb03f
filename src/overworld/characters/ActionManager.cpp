/*
 * Plays a list of scene objects in order as a routine, waiting on each according to the component
 * it carries. StartAction starts RunActions, which takes a hold on the walker and then awaits
 * RunAction for one object at a time; the end of an action gives back a hold that is still open.
 * holds_ counts what this component still owes, so disabling it midway returns that many and no
 * more.
 */
#include "overworld/characters/ActionManager.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "overworld/characters/NPCAutoMoveController.h"
#include "overworld/characters/NPCController.h"
#include "overworld/teleports/TeleportToScene.h"
#include "overworld/walker/PlayerController.h"
#include "rhythm/Dialog.h"
#include "rpg/GameManager.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<ActionManager>();

void setWalkerFree(bool free) {
    if (PlayerController* walker = PlayerController::instance->get()) walker->canMove = free;
}

// The hold GameManager's per-frame gate keeps until it is given back; without
// a party manager the walker is only stopped.
void holdWalker() {
    setWalkerFree(false);
    if (GameManager* manager = GameManager::instance->get()) manager->HoldWalker();
}

void releaseWalker() {
    if (GameManager* manager = GameManager::instance->get()) manager->ReleaseWalker();
    setWalkerFree(true);
}

bool confirmPressed() {
    return Input::getButtonDown("RPGConfirmPC") || Input::getButtonDown("RPGConfirmJoy") ||
           Input::getButtonUp("RPGConfirmTouch");
}

// Goes through layers and states in stored order and passes over states without a clip, so the
// result need not be the clip now playing.
const AnimationClip* firstClip(const AnimatorController& controller) {
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorState& state : layer.states) {
            if (state.clip) return state.clip.get();
        }
    }
    return nullptr;
}

// Gives 0, 1 or 2: one for a named current state, one more during a transition.
int clipsPlaying(const Animator& animator) {
    const AnimatorStateInfo current = animator.getCurrentStateInfo(0);
    int count = current.name.empty() ? 0 : 1;
    if (animator.isInTransition(0)) ++count;
    return count;
}

std::string number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void ActionManager::onStart() {
    if (playOnStart) StartAction();
}

void ActionManager::onEnable() {
    if (playOnActive) StartAction();
}

void ActionManager::StartAction() { startRoutine(RunActions()); }

Routine ActionManager::RunActions() {
    // Works on a copy, so a change to the list while the routine is suspended cannot disturb the
    // loop.
    const std::vector<Ref<SceneObject>> list = actions;
    // An empty list takes no hold, since no action would end to give it back.
    if (!list.empty() && PlayerController::instance->get()) {
        holdWalker();
        ++holds_;
    }
    for (const Ref<SceneObject>& action : list) co_await RunAction(action);
}

void ActionManager::releaseHolds() {
    for (; holds_ > 0; --holds_) releaseWalker();
}

void ActionManager::onDisable() { releaseHolds(); }

// A clip of 2 seconds waits 4 seconds at speed 0.5 and 1 second at speed 2. A negative speed gives
// a negative result, which RunAction does not wait for.
float ActionManager::animationWait(const Animator& animator) {
    const std::shared_ptr<const AnimatorController>& controller = animator.controller();
    const AnimationClip* clip = controller ? firstClip(*controller) : nullptr;
    const float speed = animator.getCurrentStateInfo(0).speed;
    if (!clip || speed == 0) return 0;
    return clip->length / speed;
}

Routine ActionManager::RunAction(Ref<SceneObject> action) {
    SceneObject* object = action.get();
    if (object) {
        Animator* animator = object->getComponent<Animator>();
        NPCAutoMoveController* walk = object->getComponent<NPCAutoMoveController>();
        TeleportToScene* teleport = object->getComponent<TeleportToScene>();
        Dialog* dialog = object->getComponent<Dialog>();
        object->setActive(true);
        if (walk) {
            walk->StartMoving();
            // The wait keeps a Ref, so a walk destroyed on the way reads as null and ends the
            // wait.
            co_await wait::until([walk = Ref<NPCAutoMoveController>(walk)] { return !walk || walk->isFinish; });
        } else if (dialog) {
            if (dialog->dialogTextId.empty()) dialog->dialogTextId = NPCController::kDefaultDialog;
            dialog->Load();
            const Ref<Dialog> shown = dialog;
            while (shown && shown->sceneObject().activeInHierarchy()) {
                // The frame passes before the buttons are read, so the press that was new when the
                // dialog opened does not skip it. The dialog is then checked again, as it may have
                // closed or gone in between.
                co_await wait::nextFrame();
                if (shown && shown->sceneObject().activeInHierarchy() && confirmPressed()) shown->Skip();
            }
        } else if (animator) {
            Log::info("speed " + number(animator->getCurrentStateInfo(0).speed) + " length " +
                      std::to_string(clipsPlaying(*animator)));
            const float seconds = animationWait(*animator);
            if (seconds > 0) co_await wait::seconds(seconds);
        } else if (teleport) {
            teleport->StartTeleport();
        }
    }
    // A null entry gets here too, so an emptied slot still gives the hold back and the list goes
    // on.
    finished = true;
    // In a single run the first action finds holds_ at 1, takes it to 0 and releases; later ones
    // find 0 and only set canMove, so the manager never gets back more holds than it gave.
    if (holds_ > 0) {
        --holds_;
        releaseWalker();
    } else {
        setWalkerFree(true);
    }
}

}  // namespace tunefall
