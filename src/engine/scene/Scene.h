#pragma once
// A loaded scene: a name and its root objects, in order.
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    // Where it comes among the loaded scenes (scene order): the scene of
    // objects that survive loads comes last.
    int loadOrder() const { return loadOrder_; }
    std::span<const std::unique_ptr<SceneObject>> rootObjects() const { return roots_; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class SceneObjectFactory;
    friend class Lifecycle;

    std::string name_;
    bool loaded_ = false;
    int loadOrder_ = 0;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
