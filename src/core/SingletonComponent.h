#pragma once
// The simpler find-or-create singleton: no lock, no shutdown guard, no
// duplicate count. A duplicate created after the instance exists removes
// itself (its component, not its object) in its creation step.
#include "engine/core/RunLocal.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneQueries.h"

namespace tunefall {

using namespace engine;

template <class T>
class SingletonComponent : public Component {
public:
    static inline RunLocal<Ref<T>> instance;

    static T* Instance() {
        if (!*instance) {
            instance = findFirstActive<T>();
            if (!*instance) {
                SceneObject* object = SceneObject::create(ComponentType::of<T>().name());
                T* created = object->addComponent<T>();
                if (!*instance) instance = created;
            }
            (*instance)->sceneObject().dontDestroyOnLoad();
        }
        return instance->get();
    }

    // True when this component is the instance; otherwise removes it.
    bool CheckInstance() {
        if (Instance() == this) return true;
        Object::destroy(this);
        return false;
    }

protected:
    void onCreate() override { CheckInstance(); }
};

}  // namespace tunefall
