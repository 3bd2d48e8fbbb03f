/*
 * Carries out scene loads in steps spread over frame phases. loadScene only notes a name and
 * loadSceneAsync starts a worker; pollAsync later collects what workers have read, and
 * applyPending turns it into objects. Both kinds of load meet in buildScene and bringUp, so a bad
 * file is found before the old scenes are touched. unloadCurrent leaves active_ null, so addScene
 * has to follow it before anything asks for the active scene.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/graphics/PrefetchedTextures.h"
#include "engine/log/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SceneObjectFactory.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/ObjectTreeReader.h"
#include "engine/scene/PrefetchedDocuments.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScenePrefetch.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr std::string_view kSceneExtension = ".scene.json";

std::string sceneResourceName(std::string_view name) { return "scenes/" + std::string(name); }

std::optional<std::filesystem::path> sceneFile(std::string_view name) {
    std::array<std::string_view, 1> extensions{kSceneExtension};
    return Resources::locate(sceneResourceName(name), extensions);
}

void dropPrefetched() {
    prefetchedTextures::clear();
    prefetchedDocuments::clear();
}

void logUnknownScene(std::string_view name) {
    Log::error("Scene '" + std::string(name) +
               "' couldn't be loaded because it is not among the packaged scenes (assets/scenes).");
}

}  // namespace

// persistent_ is kept out of scenes_, so unloadCurrent does not reach it and only unloadAll
// empties it.
SceneManager::SceneManager(Clock& clock, bool deterministic)
    : clock_(clock), deterministic_(deterministic), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    persistent_->loaded_ = true;
    persistent_->loadOrder_ = std::numeric_limits<int>::max();
    // activeScene() dereferences active_ unchecked, so there has to be a scene before the first
    // load.
    addScene("Untitled");
}

void SceneManager::addScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name));
    // Points at the heap object, not the vector's slot, so it stays valid when scenes_ grows.
    active_ = scenes_.back().get();
    active_->loaded_ = true;
    // Counted after the push: the first scene gets 0, a second one beside it 1.
    active_->loadOrder_ = static_cast<int>(scenes_.size()) - 1;
}

SceneManager::~SceneManager() { unloadAll(); }

const std::string& SceneManager::activeSceneName() const { return active_->name(); }

std::vector<Scene*> SceneManager::loadedScenes() const {
    std::vector<Scene*> list;
    for (const auto& scene : scenes_) list.push_back(scene.get());
    return list;
}

void SceneManager::forEachRoot(const std::function<void(SceneObject&)>& visit) {
    auto visitScene = [&](Scene& scene) {
        // Index loop: a visitor may add roots.
        for (std::size_t i = 0; i < scene.roots_.size(); ++i) visit(*scene.roots_[i]);
    };
    for (std::size_t i = 0; i < scenes_.size(); ++i) visitScene(*scenes_[i]);
    visitScene(*persistent_);
}

bool SceneManager::sceneExists(std::string_view name) const { return sceneFile(name).has_value(); }

std::vector<std::string> SceneManager::sceneNames() const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a missing folder gives an empty range, and so an empty list, instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::root() / "scenes", error)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !file.ends_with(kSceneExtension)) continue;
        // "Intro.scene.json" has 16 characters and the extension 11, which leaves the 5 of
        // "Intro".
        names.push_back(file.substr(0, file.size() - kSceneExtension.size()));
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

void SceneManager::loadScene(std::string_view name) {
    if (!sceneExists(name)) {
        logUnknownScene(name);
        return;
    }
    // There is one slot: a second call before applyPending replaces the first name.
    pendingLoad_ = std::string(name);
}

SceneLoad SceneManager::loadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<SceneLoadOperation>();
    auto file = sceneFile(name);
    if (!file) {
        logUnknownScene(name);
        // Done at once, so a routine awaiting the handle goes on and can ask failed().
        operation->done_ = true;
        operation->failed_ = true;
        return SceneLoad(operation);
    }
    PendingLoad load;
    load.name = std::string(name);
    load.operation = operation;
    // What the last load read ahead is dropped before this one's comes.
    dropPrefetched();
    std::vector<std::string> templates = startTemplatesOf(name);
    // Everything is captured by value and `this` is not, so the worker uses no member of the
    // manager.
    load.read = std::async(std::launch::async, [path = *file, assets = Resources::root(),
                                                templates = std::move(templates)] {
        ReadAhead read{readJsonFile(path), {}};
        // A failed read skips the prefetch; its error travels in the result to buildScene, which
        // logs it on the main thread.
        if (read.document) {
            PrefetchedAssets found = prefetchAssets(read.document.value(), assets, templates);
            for (PrefetchedImage& image : found.images) {
                // Shares the texture before the next line moves it away; the other way round, a
                // null pointer would be stored here.
                read.pictures.push_back(image.texture);
                prefetchedTextures::put(image.file, std::move(image.texture));
            }
            for (PrefetchedDocument& asset : found.documents) {
                prefetchedDocuments::put(asset.file, std::move(asset.document));
            }
        }
        return read;
    });
    asyncLoads_.push_back(std::move(load));
    return SceneLoad(operation);
}

void SceneManager::pollAsync() {
    for (auto& load : asyncLoads_) {
        // get() may be called only once on a future, so a load already collected is passed over.
        if (load.parsed) continue;
        // Waiting ties the frame in which the load is collected to the request and not to the
        // speed of the disk.
        if (deterministic_) load.read.wait();
        // A zero timeout only asks whether the worker has finished.
        if (load.read.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        ReadAhead read = load.read.get();
        load.parsed = std::move(read.document);
        load.uploading = std::move(read.pictures);
        load.operation->progress_ = 0.9f;
    }
}

// When both kinds of load are ready in one frame, the asynchronous one comes up first and the
// loadScene one then replaces it.
void SceneManager::applyPending() {
    if (!asyncLoads_.empty()) applyFirstAsyncLoad();
    if (pendingLoad_) {
        // The slot is emptied before bringUp, because a sceneLoaded listener may call loadScene
        // and its request must stay for the next frame. A moved-from optional still holds a value,
        // hence the reset.
        std::string name = std::move(*pendingLoad_);
        pendingLoad_.reset();
        auto file = sceneFile(name);
        if (!file) {
            logUnknownScene(name);
            return;
        }
        if (auto roots = buildScene(name, readJsonFile(*file))) bringUp(name, std::move(*roots));
    }
}

// The objects of a scene read in the background are built in the frame its
// file is ready and brought up in a later one, when activation is allowed:
// no frame carries both.
void SceneManager::applyFirstAsyncLoad() {
    // Only the front load advances, so loads come up in the order requested and one held back from
    // activation holds back those behind it.
    PendingLoad& first = asyncLoads_.front();
    if (!first.parsed) return;
    if (!first.uploading.empty()) {
        // False means some pictures are still to go, so the build waits for another frame. With no
        // callback set there is no such wait.
        if (uploadAhead_ && !uploadAhead_(first.uploading)) return;
        first.uploading.clear();
    }
    // The outer optional records that a build was tried, the inner one whether it worked, so the
    // build isn't repeated while activation is awaited.
    if (!first.built) {
        first.built = buildScene(first.name, *first.parsed);
        // Success waits for a later frame; a failure has nothing to bring up and is reported in
        // this one.
        if (first.built->has_value()) return;
    }
    if (first.built->has_value() && !first.operation->allowActivation_) return;
    // Taken out of the list before bringUp: a listener that calls loadSceneAsync may grow the
    // vector, which would leave `first` dangling.
    PendingLoad load = std::move(first);
    asyncLoads_.erase(asyncLoads_.begin());
    const bool built = load.built->has_value();
    if (built) bringUp(load.name, std::move(**load.built));
    // A failed load ends at 1 and done as well; only failed() tells it apart.
    load.operation->progress_ = 1.0f;
    load.operation->failed_ = !built;
    load.operation->done_ = true;
}

// Takes the Result and not the document, so read errors and tree errors are logged in one place
// for both kinds of load.
std::optional<SceneManager::Roots> SceneManager::buildScene(const std::string& name, const Result<Json>& document) {
    if (!document) {
        Log::error(document.error());
        return std::nullopt;
    }
    auto roots = ObjectTreeReader::readScene(document.value(), name + std::string(kSceneExtension));
    if (!roots) {
        Log::error("Scene '" + name + "' was not loaded:\n" + roots.error());
        return std::nullopt;
    }
    return std::move(roots.value());
}

// The new roots already exist while the old ones are destroyed. The old scenes must go before
// addScene, as unloadCurrent clears the whole list.
void SceneManager::bringUp(const std::string& name, Roots roots) {
    unloadCurrent();
    addScene(name);
    clock_.markSceneLoaded();
    for (auto& root : roots) SceneObjectFactory::place(std::move(root), nullptr, *active_);
    ++switches_;
    // Raised last, so listeners see the new active scene, its placed roots and the raised
    // switchCount.
    sceneLoaded_.raise(name);
}

void SceneManager::unloadCurrent() {
    for (auto& scene : scenes_) {
        // Destroying a root removes it from the list.
        while (!scene->roots_.empty()) Lifecycle::destroyNow(scene->roots_.back().get());
        scene->loaded_ = false;
    }
    // Freed only after every root is gone, so active_ still points at a live Scene while objects
    // are being destroyed.
    scenes_.clear();
    active_ = nullptr;
}

void SceneManager::unloadAll() {
    for (auto& load : asyncLoads_) {
        // A worker still running could fill the stores again after dropPrefetched below. A future
        // already collected is no longer valid and must not be waited on.
        if (load.read.valid()) load.read.wait();
    }
    asyncLoads_.clear();
    dropPrefetched();
    unloadCurrent();
    while (!persistent_->roots_.empty()) Lifecycle::destroyNow(persistent_->roots_.back().get());
    // Keeps active_ usable after the unload.
    addScene("Untitled");
}

}  // namespace engine
