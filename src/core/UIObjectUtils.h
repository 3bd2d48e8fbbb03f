#pragma once
// Creating interface objects from templates under a parent, fitting images
// to their sprites, and loading remote pictures into raw images.
#include <functional>

#include "engine/math/Vec.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace tunefall {

using namespace engine;

struct UIObjectUtils {
    static SceneObject* Spawn(const Template& source, Vec3 position, Vec3 scale, SceneObject* parent,
                              bool worldPositionStays);
    template <class T>
    static T* Spawn(const Template& source, SceneObject* parent, bool worldPositionStays) {
        return componentOf<T>(Spawn(source, Vec3::zero(), Vec3::one(), parent, worldPositionStays));
    }
    template <class T>
    static T* Spawn(const Template& source, Vec3 position, SceneObject* parent, bool worldPositionStays) {
        return componentOf<T>(Spawn(source, position, Vec3::one(), parent, worldPositionStays));
    }
    template <class T>
    static T* Spawn(const Template& source, Vec3 position, Vec3 scale, SceneObject* parent, bool worldPositionStays) {
        return componentOf<T>(Spawn(source, position, scale, parent, worldPositionStays));
    }

    static SceneObject* PlaceUnder(SceneObject* obj, Vec3 position, Vec3 scale, SceneObject* parent,
                                   bool worldPositionStays);
    // Wider-than-tall sprites set the height from the width; others change nothing.
    static void FitHeightToSprite(Image* image);
    // A routine, not yet started, that downloads a picture into the raw image.
    static Routine ImageLoad(RawImage* rawImage, std::string url, std::function<void()> onComplete,
                             std::function<void()> onFail, bool showLoading);

private:
    template <class T>
    static T* componentOf(SceneObject* object) {
        return object ? object->getComponent<T>() : nullptr;
    }
};

}  // namespace tunefall
