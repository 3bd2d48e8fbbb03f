#pragma once
#include <memory>

namespace engine {

class SceneObject;

// Copies an object tree: names, flags, transforms and every described field
// of every component. References that point into the tree are redirected to
// the copies; references to the outside stay as they are. The copy is
// detached and inactive until the caller places it.
class Cloner {
public:
    static std::unique_ptr<SceneObject> clone(const SceneObject& original);
};

}  // namespace engine
