#pragma once
// An authored object tree (".template.json"), read once into a prototype that
// lives outside every scene and is never activated; instantiating clones it.
#include <array>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"

namespace engine {

class SceneObject;

class Template {
public:
    Template(std::string name, std::unique_ptr<SceneObject> prototype);
    ~Template();

    static std::shared_ptr<const Template> load(std::string_view name);

    const std::string& name() const { return name_; }
    const SceneObject& prototype() const { return *prototype_; }

private:
    std::string name_;
    std::unique_ptr<SceneObject> prototype_;
};

template <>
struct AssetTraits<Template> {
    static std::span<const std::string_view> extensions();
    static std::shared_ptr<const Template> load(const std::filesystem::path& file, std::string_view name);
};

inline std::shared_ptr<const Template> Template::load(std::string_view name) { return Resources::load<Template>(name); }

}  // namespace engine
