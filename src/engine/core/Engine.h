#pragma once
// The running engine: owns every subsystem of one run and advances them one
// frame at a time. There is at most one engine at a time; game code reaches
// it through the static facades (Time, Resources, SceneManager calls...).
//
// Frame order (docs/ARCHITECTURE.md):
//   1. clock advance, audio    7. animators
//   2. window events, input    8. late steps
//   3. main-thread work,       9. destroy queue
//      web requests, loads    10. scene switch
//   4. fixed steps, physics   11. layout and render, then
//   5. starts, frame steps,       end-of-frame routines
//      tweens
//   6. routines (update waits)
// Memory of destroyed objects is released at the very end of the frame.
#include <chrono>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/DestroyQueue.h"
#include "engine/core/EngineConfig.h"
#include "engine/core/FrameTimings.h"
#include "engine/core/FrameRunner.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/files/DataFolder.h"
#include "engine/http/HttpClient.h"
#include "engine/input/InputSystem.h"
#include "engine/object/LiveIndex.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceCache.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Window;

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();
    // The current engine; aborts with a message when none runs.
    static Engine& require();
    // Safe from any thread; none when no engine runs.
    static MainThreadQueue* mainThreadQueue();

    const EngineConfig& config() const { return config_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    DestroyQueue& destroyQueue() { return destroyQueue_; }
    ResourceCache& resourceCache() { return resources_; }
    RandomSource& random() { return random_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    HttpClient& http() { return *http_; }
    DataFolder& dataFolder() { return *dataFolder_; }
    Preferences& preferences() { return *preferences_; }
    Window* window() { return window_.get(); }
    InputSystem& input() { return *input_; }
    TweenManager& tweens() { return *tweens_; }
    AudioSystem& audio() { return *audio_; }
    Renderer& renderer() { return *renderer_; }
    LiveIndex& liveIndex() { return live_; }
    PhysicsWorld& physics() { return *physics_; }

    // One frame of `deltaSeconds` (never clamped).
    void step(double deltaSeconds);
    // Runs frames at the target rate with real time until quit is requested
    // or `maxFrames` (0: no limit) frames have run.
    void run(std::uint64_t maxFrames = 0);
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void setApplicationPaused(bool paused);
    void setApplicationFocused(bool focused);

    double realtimeSinceStartup() const;
    // Where the last step's time went, for profiling tools and benchmarks.
    const FrameTimings& lastFrameTimings() const { return timings_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Keeps a destroyed object's memory until the end of the frame.
    void bury(std::unique_ptr<Object> object) { graveyard_.push_back(std::move(object)); }

private:
    void shutdown();
    void dropUnusedPictures();

    EngineConfig config_;
    std::chrono::steady_clock::time_point startedAt_;
    Clock clock_;
    RandomSource random_;
    MainThreadQueue mainThread_;
    ResourceCache resources_;
    LiveIndex live_;
    Scheduler scheduler_;
    DestroyQueue destroyQueue_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<DataFolder> dataFolder_;
    std::unique_ptr<Preferences> preferences_;  // destroyed before dataFolder_ releases the folder
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SceneManager> scenes_;
    FrameRunner frames_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    FrameTimings timings_;
    int targetFrameRate_ = 60;
    std::uint64_t picturesKeptAtSwitch_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool focused_ = true;
};

}  // namespace engine
