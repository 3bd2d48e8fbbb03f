#pragma once
// Scenes by name ("scenes/<Name>.scene.json" in the assets). A load replaces
// every loaded scene except the one holding objects that survive loads, and
// takes effect in the frame's scene-switch phase, so code after the call
// still runs in the old scene. The new scene is read completely before the
// old one goes: a broken or unknown scene logs an error and changes nothing.
// An asynchronous load reads the file on a worker, builds the objects in the
// frame it is ready and brings them up in a later frame, so that no frame
// carries both. With a device to draw on, the pictures the worker decoded go
// to it over the frames before the build, a share each frame.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Schema.h"
#include "engine/util/Result.h"

namespace engine {

class Scene;
class SceneObject;
class Clock;
class Texture2D;

// Progress of an asynchronous load: 0 to 0.9 while the file is read, then
// held at 0.9 while activation is not allowed, 1 once the scene is active.
class SceneLoadOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
};

// A handle that routines can await (co_await wait::done(load)).
class SceneLoad {
public:
    SceneLoad() = default;
    explicit SceneLoad(std::shared_ptr<SceneLoadOperation> operation) : operation_(std::move(operation)) {}
    bool isDone() const { return !operation_ || operation_->isDone(); }
    float progress() const { return operation_ ? operation_->progress() : 1.0f; }
    bool failed() const { return operation_ && operation_->failed(); }
    void setAllowSceneActivation(bool allow) {
        if (operation_) operation_->setAllowSceneActivation(allow);
    }
    bool allowSceneActivation() const { return !operation_ || operation_->allowSceneActivation(); }

private:
    std::shared_ptr<SceneLoadOperation> operation_;
};

class SceneManager {
public:
    // A deterministic manager (headless runs) waits for a file being read in
    // the background at the next frame instead of polling for it.
    SceneManager(Clock& clock, bool deterministic);
    ~SceneManager();

    Scene& activeScene() { return *active_; }
    const std::string& activeSceneName() const;
    Scene& persistentScene() { return *persistent_; }
    // Loaded scenes, without the one of surviving objects.
    std::vector<Scene*> loadedScenes() const;
    // Every root of every loaded scene, surviving objects last.
    void forEachRoot(const std::function<void(SceneObject&)>& visit);

    bool sceneExists(std::string_view name) const;
    // The names of the packaged scenes, sorted.
    std::vector<std::string> sceneNames() const;
    void loadScene(std::string_view name);
    SceneLoad loadSceneAsync(std::string_view name);
    void reloadActiveScene() { loadScene(activeSceneName()); }
    // Raised with the scene's name once a load has replaced the scenes, in
    // the scene-switch phase: the new objects exist and have been created
    // and enabled, none has started.
    Event<const std::string&>& sceneLoaded() { return sceneLoaded_; }
    // How many loads have replaced the scenes so far.
    std::uint64_t switchCount() const { return switches_; }

    // Hands the pictures decoded for a load to the drawing device ahead of
    // their first draw, a share a frame; true once all of them are there.
    using UploadAhead = std::function<bool(std::span<const std::shared_ptr<const Texture2D>>)>;
    void setUploadAhead(UploadAhead upload) { uploadAhead_ = std::move(upload); }

    // Frame phases.
    void pollAsync();
    void applyPending();
    // Destroys every scene's objects (engine shutdown).
    void unloadAll();

private:
    using Roots = std::vector<std::unique_ptr<SceneObject>>;
    using Pictures = std::vector<std::shared_ptr<const Texture2D>>;
    struct ReadAhead {
        Result<Json> document;
        Pictures pictures;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoadOperation> operation;
        std::future<ReadAhead> read;
        std::optional<Result<Json>> parsed;
        Pictures uploading;  // decoded pictures not yet on the device
        std::optional<std::optional<Roots>> built;  // once tried: the objects, or none when the file was bad
    };

    void applyFirstAsyncLoad();
    // The objects of a scene file, not yet in any scene; none (logged) for a bad file.
    static std::optional<Roots> buildScene(const std::string& name, const Result<Json>& document);
    // Replaces the loaded scenes by one of these objects.
    void bringUp(const std::string& name, Roots roots);
    // A new, empty scene loaded after the others; it becomes the active one.
    void addScene(const std::string& name);
    void unloadCurrent();

    Clock& clock_;
    bool deterministic_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::optional<std::string> pendingLoad_;
    std::vector<PendingLoad> asyncLoads_;
    UploadAhead uploadAhead_;
    Event<const std::string&> sceneLoaded_;
    std::uint64_t switches_ = 0;
};

}  // namespace engine
