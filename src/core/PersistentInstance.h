#pragma once
// The one instance of a persistent service (advertising, remote values, the
// backend client): the first component to be created claims it and survives
// scene loads; a later one, from a scene loaded again or a second copy,
// destroys its own object and must do nothing more.
#include "engine/core/RunLocal.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace tunefall {

// True when `self` is (now) the instance; false for a later copy, whose
// object is then on its way out.
template <class T>
bool claimPersistentInstance(engine::RunLocal<engine::Ref<T>>& instance, T& self) {
    if (*instance && instance->get() != &self) {
        engine::Object::destroy(&self.sceneObject());
        return false;
    }
    instance = &self;
    self.sceneObject().dontDestroyOnLoad();
    return true;
}

}  // namespace tunefall
