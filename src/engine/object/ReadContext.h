#pragma once
// State of one authored file being read into objects, components or records:
// the JSON path of the value at hand (for error texts that say exactly where
// the file is wrong), the ids declared in the file, and the references to
// resolve once the whole file has been built.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class SceneObject;
class Component;

class ReadContext {
public:
    explicit ReadContext(std::string file) : file_(std::move(file)) {}

    // Records an error at the current JSON path.
    void error(std::string_view message);
    void errorAt(const std::string& path, std::string_view message);
    bool failed() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    const std::string& file() const { return file_; }

    std::string path() const;
    class Scope {
    public:
        Scope(ReadContext& context, std::string segment) : context_(context) {
            context_.segments_.push_back(std::move(segment));
        }
        ~Scope() { context_.segments_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& context_;
    };
    Scope at(std::string_view key) { return Scope(*this, std::string(key)); }
    Scope at(std::size_t index) { return Scope(*this, std::to_string(index)); }

    void declare(const std::string& id, SceneObject* object);
    void declare(const std::string& id, Component* component);
    SceneObject* objectById(const std::string& id) const;
    Component* componentById(const std::string& id) const;

    // Runs after the whole file is built, so references may point forward.
    void defer(std::function<void(ReadContext&)> resolve);
    void resolveDeferred();

private:
    std::string file_;
    std::vector<std::string> segments_;
    std::vector<std::string> errors_;
    std::map<std::string, SceneObject*, std::less<>> objects_;
    std::map<std::string, Component*, std::less<>> components_;
    std::vector<std::function<void(ReadContext&)>> deferred_;
};

// Maps objects and components of a cloned tree to their copies, so that
// references inside the tree point into the copy.
class CloneContext {
public:
    void map(const Object* original, Object* copy) { copies_[original] = copy; }
    Object* copyOf(const Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }

private:
    std::map<const Object*, Object*> copies_;
};

}  // namespace engine
