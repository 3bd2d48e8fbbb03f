#pragma once
#include <functional>

#include "engine/object/SceneObject.h"

namespace tunefall {

struct CommonUtils {
    template <class Callback, class... Args>
    static void SafeInvoke(const Callback& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }

    // The first T on the object or its descendants, inactive ones included.
    template <class T>
    static T* FindComponentInChildren(const engine::SceneObject* obj) {
        return obj ? obj->getComponentInChildren<T>(true) : nullptr;
    }
};

}  // namespace tunefall
