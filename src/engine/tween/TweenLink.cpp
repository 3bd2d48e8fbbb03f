/*
 * Records which object a tween follows and answers whether the tween may go on or must wait,
 * checking the handle before the stored pointer is followed.
 */
#include "engine/tween/TweenLink.h"

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace engine {

TweenTarget TweenTarget::of(const Object* object) {
    if (!object) return {};
    return {object, object->handleId()};
}

TweenLink::TweenLink(const Object* object, LinkBehaviour behaviour) : behaviour_(behaviour) {
    if (!object) return;
    object_ = object;
    handle_ = object->handleId();
    // The type is resolved once here, so holdsPlay can pick a static cast by kind_ alone.
    if (dynamic_cast<const Component*>(object)) {
        kind_ = Kind::Component;
    } else if (dynamic_cast<const SceneObject*>(object)) {
        kind_ = Kind::SceneObject;
    } else {
        kind_ = Kind::Other;
    }
}

bool TweenLink::alive() const {
    if (kind_ == Kind::None) return true;
    // The handle comes first: once it is dead, object_ may dangle and must not be read.
    return HandleTable::isAlive(handle_) && !object_->isDestroyed();
}

bool TweenLink::holdsPlay() const {
    if (behaviour_ != LinkBehaviour::PauseWhileInactive || !alive()) return false;
    switch (kind_) {
        case Kind::Component: return !static_cast<const Component*>(object_)->isActiveAndEnabled();
        case Kind::SceneObject: return !static_cast<const SceneObject*>(object_)->activeInHierarchy();
        default: return false;
    }
}

}  // namespace engine
