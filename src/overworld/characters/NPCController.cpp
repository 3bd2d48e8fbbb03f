/*
 * Runs a talk that can lead into another scene: ShowDialogTalk loads the dialog with a callback,
 * and OnDialogClosed, reached through it, starts the playlist and loads the scene.
 */
#include "overworld/characters/NPCController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "rhythm/Dialog.h"
#include "rhythm/LevelController.h"

namespace tunefall {
namespace {
const bool registered = engine::ComponentType::registerType<NPCController>();
}

void NPCController::ShowDialogTalk() {
    engine::SceneObject* talk = dialogTalk.get();
    Dialog* dialog = talk ? talk->getComponent<Dialog>() : nullptr;
    if (!dialog) return;
    if (dialog->dialogTextId.empty()) dialog->dialogTextId = kDefaultDialog;
    // The callback keeps a Ref, since the character may be destroyed while the dialog is open;
    // closing it then does nothing.
    dialog->Load([self = engine::Ref<NPCController>(this)] {
        if (self) self->OnDialogClosed();
    });
}

void NPCController::OnDialogClosed() {
    if (telepotSceneName.empty()) return;
    engine::SceneManager& scenes = engine::Engine::require().scenes();
    // Checked before StartGame, so a wrong name cannot leave a playlist started with no scene to
    // play it.
    if (!scenes.sceneExists(telepotSceneName)) {
        engine::Log::error("NPCController :: no scene '" + telepotSceneName + "' to go to from " +
                           sceneObject().toString());
        return;
    }
    if (LevelController* level = LevelController::Instance()) level->StartGame(listSongsID);
    scenes.loadScene(telepotSceneName);
}

}  // namespace tunefall
