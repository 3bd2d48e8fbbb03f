#pragma once
// The lazy singleton of long-lived services: found in the loaded scenes or
// created on first use, then kept alive across scene loads. Once any
// component of the type has been destroyed (quit, scene unload, explicit
// destroy) the type is shutting down for the rest of the run and Instance
// hands out nothing, so a late caller can never resurrect a dead service.
#include <mutex>
#include <string>

#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneQueries.h"

namespace tunefall {

using namespace engine;

template <class T>
class Singleton : public Component {
public:
    static inline RunLocal<Ref<T>> instance;
    static inline RunLocal<bool> isShuttingDown{false};

    static T* Instance();

protected:
    // Runs once on an instance that Instance created itself, never on one
    // found in a scene.
    virtual void Init() {}

    // Creation step: the newest component of the type becomes the instance.
    void onCreate() override { instance = static_cast<T*>(this); }
    void onDestroy() override { isShuttingDown = true; }

private:
    static std::recursive_mutex& instanceLock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

template <class T>
T* Singleton<T>::Instance() {
    const std::string& typeName = ComponentType::of<T>().name();
    if (*isShuttingDown) {
        Log::warning("[Singleton] Instance '" + typeName +
                     "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard lock(instanceLock());
    if (!*instance) {
        instance = findFirstActive<T>();
        if (countActive<T>() > 1) {
            Log::error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                "the scene might fix it.");
            return instance->get();
        }
        if (!*instance) {
            SceneObject* object = SceneObject::create("");
            instance = object->addComponent<T>();
            object->setName("(singleton) " + typeName);
            static_cast<Singleton<T>*>(instance->get())->Init();
            object->dontDestroyOnLoad();
            Log::info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + object->toString() +
                      "' was created and will survive scene loads.");
        } else {
            SceneObject& found = (*instance)->sceneObject();
            Log::info("[Singleton] Using instance already created: " + found.name());
            found.dontDestroyOnLoad();
        }
    }
    return instance->get();
}

}  // namespace tunefall
