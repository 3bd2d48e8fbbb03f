#pragma once
// The lazy singleton of long-lived services: found in the loaded scenes or
// created on first use, then kept alive across scene loads.
//
// A component placed in a scene registers itself when it is created, but it
// only becomes the service when Instance first hands it out: then it is
// marked to survive scene loads, so the state it gathers is never lost to
// the next load. Copies met after that (another scene placing its own) are
// reported and never replace it; they live and die with their scenes.
//
// Once the service that Instance handed out has been destroyed (quit, an
// explicit destroy) the type is shutting down for the rest of the run and
// Instance hands out nothing, so a late caller can never resurrect a dead
// service. A placed copy that was never handed out dies with its scene
// without shutting the type down.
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
    // The newest component of the type, or the service once handed out.
    static inline RunLocal<Ref<T>> instance;
    static inline RunLocal<bool> isShuttingDown{false};

    static T* Instance();

protected:
    // Runs once on an instance that Instance created itself, never on one
    // found in a scene.
    virtual void Init() {}

    // Creation step: the newest component of the type becomes the instance.
    void onCreate() override { instance = static_cast<T*>(this); }
    void onDestroy() override {
        if (service->get() == this) isShuttingDown = true;
    }

private:
    static T* keepService(T* kept);
    static T* adoptFound(T* found);
    static T* createService();
    static void reportDuplicates();

    // The instance Instance handed out, kept alive across scene loads.
    static inline RunLocal<Ref<T>> service;

    static std::recursive_mutex& instanceLock() {
        static std::recursive_mutex lock;
        return lock;
    }
};

template <class T>
T* Singleton<T>::Instance() {
    if (*isShuttingDown) {
        Log::warning("[Singleton] Instance '" + ComponentType::of<T>().name() +
                     "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard lock(instanceLock());
    if (T* kept = service->get()) return keepService(kept);
    T* found = instance->get() ? instance->get() : findFirstActive<T>();
    if (countActive<T>() > 1) reportDuplicates();
    return found ? adoptFound(found) : createService();
}

// A copy created after the service (a scene placing its own) registered
// itself at creation: it is reported once and the service stays.
template <class T>
T* Singleton<T>::keepService(T* kept) {
    if (instance->get() != kept) {
        if (instance->get()) reportDuplicates();
        instance = kept;
    }
    return kept;
}

template <class T>
T* Singleton<T>::adoptFound(T* found) {
    SceneObject& object = found->sceneObject();
    Log::info("[Singleton] Using instance already created: " + object.name());
    object.dontDestroyOnLoad();
    instance = found;
    service = found;
    return found;
}

template <class T>
T* Singleton<T>::createService() {
    const std::string& typeName = ComponentType::of<T>().name();
    SceneObject* object = SceneObject::create("");
    T* created = object->addComponent<T>();
    instance = created;
    service = created;
    object->setName("(singleton) " + typeName);
    static_cast<Singleton<T>*>(created)->Init();
    object->dontDestroyOnLoad();
    Log::info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + object->toString() +
              "' was created and will survive scene loads.");
    return created;
}

template <class T>
void Singleton<T>::reportDuplicates() {
    Log::error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
        "the scene might fix it.");
}

}  // namespace tunefall
