/*
 * Each pointer is looked up on first use and reused; an object without a rectangle leaves that
 * cache empty, so its cast is tried again every call.
 */
#include "core/GameBehaviour.h"

namespace tunefall {

SceneObject* GameBehaviour::CachedSceneObject() {
    if (!cachedSceneObject) cachedSceneObject = &sceneObject();
    return cachedSceneObject.get();
}

Transform* GameBehaviour::CachedTransform() {
    if (!cachedTransform) cachedTransform = &transform();
    return cachedTransform.get();
}

RectTransform* GameBehaviour::CachedRectTransform() {
    if (!cachedRectTransform) cachedRectTransform = dynamic_cast<RectTransform*>(CachedTransform());
    return cachedRectTransform.get();
}

}  // namespace tunefall
