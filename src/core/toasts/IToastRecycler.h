#pragma once
namespace engine {
class SceneObject;
}

namespace tunefall {

// Where a toast gives its object back when it has ended.
class IToastRecycler {
public:
    virtual ~IToastRecycler() = default;
    virtual void backToCache(engine::SceneObject* toastObject) = 0;
};

}  // namespace tunefall
