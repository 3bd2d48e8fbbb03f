#include "engine/core/FrameRunner.h"

#include "engine/object/Component.h"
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
    for (Component* component : liveComponents()) {
        if (component->isActiveAndEnabled()) call(*component);
    }
}

void FrameRunner::runStarts() {
    // Starts may make more components live; those start in this pass too.
    bool any = true;
    while (any) {
        any = false;
        forEachLive([&](Component& component) {
            if (component.started_) return;
            component.started_ = true;
            any = true;
            component.onStart();
        });
    }
}

void FrameRunner::runFixedUpdate() {
    forEachLive([](Component& component) {
        if (component.started_) component.onFixedUpdate();
    });
}

void FrameRunner::runUpdate() {
    forEachLive([](Component& component) {
        if (component.started_) component.onUpdate();
    });
}

void FrameRunner::runLateUpdate() {
    forEachLive([](Component& component) {
        if (component.started_) component.onLateUpdate();
    });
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
