/*
 * Keeps a run-wide list of persistent objects and switches them off and on as a group. Creation
 * adds a component to the list and destruction takes it out; one listener on scene loads asks
 * whether the active scene holds a loader and, if not, hides the group and stops the music.
 * Showing again takes a call of ShowAll, which touches just the objects that hiding switched off.
 */
#include "overworld/boot/RolePlayingLayer.h"

#include <vector>

#include "core/AudioManager.h"
#include "core/AudioManager2.h"
#include "core/sceneflow/ScreenFade.h"
#include "engine/core/Engine.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneQueries.h"
#include "overworld/boot/MainObjectsLoader.h"

namespace tunefall {
namespace {

using namespace engine;

const bool registered = ComponentType::registerType<RolePlayingLayer>();

// The members of this run, and whether the scene-load listener is in place.
RunLocal<std::vector<Ref<RolePlayingLayer>>> members;
RunLocal<bool> listening{false};

void stopMapMusic() {
    if (AudioManager2* sound = AudioManager2::instance->get()) sound->StopBGM();
    if (AudioManager* sound = AudioManager::instance->get()) sound->StopMusic();
}

}  // namespace

void RolePlayingLayer::onCreate() {
    members->emplace_back(this);
    // One listener serves the whole list, so only the first creation in a run adds it.
    if (*listening) return;
    listening = true;
    Engine::require().scenes().sceneLoaded().add([](const std::string&) { onSceneLoaded(); });
}

void RolePlayingLayer::onDestroy() {
    std::erase_if(*members, [this](const Ref<RolePlayingLayer>& member) { return !member || member.get() == this; });
}

bool RolePlayingLayer::InRolePlayingScene() {
    for (MainObjectsLoader* loader : findAll<MainObjectsLoader>(true)) {
        // A loader found in another loaded scene does not count: its own scene has to be the
        // active one.
        if (loader->sceneObject().scene() == &Engine::require().scenes().activeScene()) return true;
    }
    return false;
}

void RolePlayingLayer::onSceneLoaded() {
    if (!InRolePlayingScene()) HideAll();
}

void RolePlayingLayer::HideAll() {
    bool anyShowing = false;
    for (const Ref<RolePlayingLayer>& member : *members) {
        RolePlayingLayer* layer = member.get();
        // An object that is already inactive keeps its hidden_ as it was, so ShowAll will not
        // switch on something that was off for another reason, and a second HideAll in a row
        // changes nothing.
        if (!layer || !layer->sceneObject().activeSelf()) continue;
        layer->hidden_ = true;
        layer->sceneObject().setActive(false);
        anyShowing = true;
    }
    // From one song scene to the next the members are already hidden, so the sound is left alone.
    if (anyShowing) stopMapMusic();
}

void RolePlayingLayer::ShowAll() {
    for (const Ref<RolePlayingLayer>& member : *members) {
        RolePlayingLayer* layer = member.get();
        if (!layer || !layer->hidden_) continue;
        layer->hidden_ = false;
        layer->sceneObject().setActive(true);
    }
}

void RolePlayingLayer::FadeToBlack() {
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeToBlack();
}

void RolePlayingLayer::FadeFromBlack() {
    if (ScreenFade* fade = ScreenFade::instance->get()) fade->FadeFromBlack();
}

}  // namespace tunefall
