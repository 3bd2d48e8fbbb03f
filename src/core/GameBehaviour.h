#pragma once
// A component that looks its object and transforms up once and keeps them.
#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"

namespace tunefall {

using namespace engine;

class GameBehaviour : public Component {
public:
    SceneObject* CachedSceneObject();
    Transform* CachedTransform();
    // None when the transform is not a UI rectangle.
    RectTransform* CachedRectTransform();

private:
    Ref<SceneObject> cachedSceneObject;
    Ref<Transform> cachedTransform;
    Ref<RectTransform> cachedRectTransform;
};

}  // namespace tunefall
