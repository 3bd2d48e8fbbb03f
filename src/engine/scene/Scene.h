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
    std::span<const std::unique_ptr<SceneObject>> rootObjects() const { return roots_; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class SceneObjectFactory;
    friend class Lifecycle;

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
