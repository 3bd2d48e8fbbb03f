/*
 * Drives component hooks in two ways: the frame phases go through the list live_.beginPhase
 * returns, while the broadcasts gather their own list by walking scenes_. Both test
 * isActiveAndEnabled again right before each call, because an earlier hook in the same pass may
 * have switched a component off. The update phases also require started_, which runStarts sets, so
 * a component gets no update hook before its onStart.
 */
#include "engine/core/FrameRunner.h"

#include "engine/object/Component.h"
#include "engine/object/LiveIndex.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {

std::vector<Component*> FrameRunner::liveComponents() {
    std::vector<Component*> live;
    scenes_.forEachRoot([&](SceneObject& root) {
        root.forEachInSubtree(
            [&](SceneObject& object) {
                if (!object.activeInHierarchy()) return;
                for (const auto& component : object.components()) {
                    if (component->isActiveAndEnabled()) live.push_back(component.get());
                }
            },
            false);
    });
    return live;
}

template <class F>
void FrameRunner::forEachLive(F&& call) {
    // The list is complete before the first call, so a hook that adds or removes objects cannot
    // disturb the scene walk.
    for (Component* component : liveComponents()) {
        if (component->isActiveAndEnabled()) call(*component);
    }
}

void FrameRunner::runStarts() {
    // Starts may make more components live; those start in this pass too.
    bool any = true;
    // Ends only after a pass that starts nothing. If A's onStart brings in B, the first pass
    // starts A, the second B, and the third finds nothing new.
    while (any) {
        any = false;
        for (Component* component : live_.beginPhase(LivePhase::Start)) {
            if (component->started_ || !component->isActiveAndEnabled()) continue;
            // Set before onStart runs, so a later pass skips this component even if its own
            // onStart leads to another one.
            component->started_ = true;
            LiveIndex::started(*component);
            any = true;
            component->onStart();
        }
    }
}

void FrameRunner::runFixedUpdate() {
    for (Component* component : live_.beginPhase(LivePhase::FixedUpdate)) {
        if (component->started_ && component->isActiveAndEnabled()) component->onFixedUpdate();
    }
}

void FrameRunner::runUpdate() {
    for (Component* component : live_.beginPhase(LivePhase::Update)) {
        if (component->started_ && component->isActiveAndEnabled()) component->onUpdate();
    }
}

void FrameRunner::runLateUpdate() {
    for (Component* component : live_.beginPhase(LivePhase::LateUpdate)) {
        if (component->started_ && component->isActiveAndEnabled()) component->onLateUpdate();
    }
}

void FrameRunner::broadcastPause(bool paused) {
    forEachLive([paused](Component& component) { component.onApplicationPause(paused); });
}

void FrameRunner::broadcastFocus(bool focused) {
    forEachLive([focused](Component& component) { component.onApplicationFocus(focused); });
}

void FrameRunner::broadcastQuit() {
    forEachLive([](Component& component) { component.onApplicationQuit(); });
}

}  // namespace engine
