/*
 * Collects what reading one file yields besides the built objects: errors tagged with file and
 * path, two id tables, and callbacks that wait until resolveDeferred runs them.
 */
#include "engine/object/ReadContext.h"

namespace engine {

std::string ReadContext::path() const {
    if (segments_.empty()) return "/";
    std::string text;
    // Segments "objects" and "3" give "/objects/3".
    for (const auto& segment : segments_) text += "/" + segment;
    return text;
}

void ReadContext::error(std::string_view message) { errorAt(path(), message); }

void ReadContext::errorAt(const std::string& path, std::string_view message) {
    errors_.push_back(file_ + ": " + path + ": " + std::string(message));
}

void ReadContext::declare(const std::string& id, SceneObject* object) {
    // A duplicate is only recorded as an error; the newer pointer still replaces an older one in
    // this table.
    if (objects_.count(id) || components_.count(id)) error("duplicate id '" + id + "'");
    objects_[id] = object;
}

void ReadContext::declare(const std::string& id, Component* component) {
    if (objects_.count(id) || components_.count(id)) error("duplicate id '" + id + "'");
    components_[id] = component;
}

SceneObject* ReadContext::objectById(const std::string& id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second;
}

Component* ReadContext::componentById(const std::string& id) const {
    auto it = components_.find(id);
    return it == components_.end() ? nullptr : it->second;
}

void ReadContext::defer(std::function<void(ReadContext&)> resolve) { deferred_.push_back(std::move(resolve)); }

void ReadContext::resolveDeferred() {
    // The list is moved out first, so a callback may defer again without disturbing this loop; its
    // additions wait for the next call.
    auto pending = std::move(deferred_);
    deferred_.clear();
    for (auto& resolve : pending) resolve(*this);
}

}  // namespace engine
