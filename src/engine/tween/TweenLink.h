#pragma once
// The object whose life a tween follows. It is read through the object's
// handle before every use, so a tween never touches an object that has been
// destroyed, even though the tween may outlive it by part of a frame.
#include "engine/object/HandleTable.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

class TweenLink {
public:
    TweenLink() = default;
    TweenLink(const Object* object, LinkBehaviour behaviour);

    bool isSet() const { return kind_ != Kind::None; }
    // True when unlinked, or while the linked object lives.
    bool alive() const;
    // True when the tween should wait: linked with PauseWhileInactive to a
    // live object that is not active (a component: not active and enabled).
    bool holdsPlay() const;

private:
    enum class Kind { None, Component, SceneObject, Other };

    const Object* object_ = nullptr;
    HandleId handle_;
    Kind kind_ = Kind::None;
    LinkBehaviour behaviour_ = LinkBehaviour::KillOnDestroy;
};

}  // namespace engine
