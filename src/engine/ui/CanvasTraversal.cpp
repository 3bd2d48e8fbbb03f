/*
 * Recurses through a canvas's objects, reporting enabled graphics and mask rectangles to a
 * visitor. WalkState is passed by value, so what a group or transform changes reaches the subtree
 * below but not siblings.
 */
#include "engine/ui/CanvasTraversal.h"

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

struct WalkState {
    Affine2D toScreen;
    float alpha = 1;
    bool blocksRaycasts = true;
};

template <class T>
bool hasEnabled(const SceneObject& object) {
    for (T* component : object.getComponents<T>()) {
        if (component->isActiveAndEnabled()) return true;
    }
    return false;
}

void applyGroups(const SceneObject& object, WalkState& state) {
    for (CanvasGroup* group : object.getComponents<CanvasGroup>()) {
        if (!group->isActiveAndEnabled()) continue;
        // Groups multiply: 0.5 inside 0.5 leaves 0.25.
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
    }
}

void walk(const SceneObject& object, WalkState state, CanvasVisitor& visitor) {
    if (!object.activeInHierarchy()) return;
    applyGroups(object, state);
    const RectTransform* rect = object.rectTransform();
    const bool clips = rect && hasEnabled<RectMask2D>(object);
    // Begins before the object's own graphics, so the mask clips those too. A rotated mask clips
    // to its bounding box.
    if (clips) visitor.beginClip(screenBounds(state.toScreen, rect->rect()));
    for (Graphic* graphic : object.getComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) visitor.visitGraphic(*graphic, state.toScreen, state.alpha, state.blocksRaycasts);
    }
    for (const auto& child : object.children()) {
        if (!child->activeSelf()) continue;
        const Transform& t = child->transform();
        WalkState inner = state;
        // The child's local transform applies first, then the parent's map.
        inner.toScreen = Affine2D::trs(t.localPosition().xy(), t.localRotation(), t.localScale().xy()).then(state.toScreen);
        walk(*child, inner, visitor);
    }
    // The same flag guards both calls, keeping clips paired.
    if (clips) visitor.endClip();
}

}  // namespace

void traverseCanvas(const Canvas& root, CanvasVisitor& visitor) {
    WalkState state;
    // Starts from the full world transform, so objects above the root count as well.
    state.toScreen = root.transform().localToWorld().then(root.worldToScreen());
    walk(root.sceneObject(), state, visitor);
}

}  // namespace engine
