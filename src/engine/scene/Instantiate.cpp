/*
 * Turns an object or a template's prototype into a live copy in a scene. The overloads come down
 * to two helpers, which clone the original and hand the detached copy to the factory's place with
 * a callback that adjusts its pose. placeCopy keeps the local pose or restores the world one,
 * while placeCopyAt sets a given world position.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObjectFactory.h"
#include "engine/object/Transform.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// A parent that is in no scene counts like no parent here: the active scene is used.
Scene& targetScene(SceneObject* parent) {
    return parent && parent->scene() ? *parent->scene() : Engine::require().scenes().activeScene();
}

SceneObject* placeCopy(const SceneObject& original, SceneObject* parent, bool keepWorld) {
    Vec3 position = original.transform().position();
    float rotation = original.transform().rotation();
    // The callback sets world rotation and position but not scale, and it captures locals by
    // reference, so place must run it before returning.
    return SceneObjectFactory::place(Cloner::clone(original), parent, targetScene(parent), [&](SceneObject& copy) {
        if (!keepWorld) return;
        copy.transform().setRotation(rotation);
        copy.transform().setPosition(position);
    });
}

SceneObject* placeCopyAt(const SceneObject& original, Vec3 position, SceneObject* parent) {
    return SceneObjectFactory::place(Cloner::clone(original), parent, targetScene(parent),
                                     [&](SceneObject& copy) { copy.transform().setPosition(position); });
}

}  // namespace

SceneObject* instantiate(const SceneObject& original, SceneObject* parent, bool worldPositionStays) {
    return placeCopy(original, parent, worldPositionStays);
}

SceneObject* instantiate(const Template& source, SceneObject* parent, bool worldPositionStays) {
    return placeCopy(source.prototype(), parent, worldPositionStays);
}

// Rotation and scale stay the local ones copied from the original.
SceneObject* instantiate(const SceneObject& original, Vec3 position, SceneObject* parent) {
    return placeCopyAt(original, position, parent);
}

SceneObject* instantiate(const Template& source, Vec3 position, SceneObject* parent) {
    return placeCopyAt(source.prototype(), position, parent);
}

SceneObject* instantiate(std::string_view templateName, SceneObject* parent) {
    auto source = Template::load(templateName);
    if (!source) {
        Log::error("Cannot instantiate missing template :: " + std::string(templateName));
        return nullptr;
    }
    return instantiate(*source, parent);
}

}  // namespace engine
