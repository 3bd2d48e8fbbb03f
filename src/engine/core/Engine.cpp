/*
 * Builds the subsystems of a run, drives them through each frame and takes them down in a fixed
 * order. run() measures time and calls step(), which passes the delta to the clock and then lets
 * input, game logic, physics, rendering and cleanup follow one another. The static accessors reach
 * the instance through one atomic pointer, set in the constructor and cleared as the last act of
 * shutdown().
 */
#include "engine/core/Engine.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <typeindex>

#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/animation/AnimationStep.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/graphics/Texture2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/core/RunLocal.h"

namespace engine {
namespace {

std::atomic<Engine*> currentEngine{nullptr};
// Goes up with every engine built and is not reset at shutdown, so each run in the process has its
// own id, the first being 1.
std::atomic<std::uint64_t> runCounter{0};

std::uint64_t seedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

std::uint64_t currentRunId() { return runCounter.load(); }

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tunefall";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "tunefall";
    }
    return "tunefall-data";
}

// Members initialise in the order the header declares them. config_ comes first and takes over the
// argument, which is why the others read config_ and not config.
Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      startedAt_(std::chrono::steady_clock::now()),
      random_(config_.randomSeed ? config_.randomSeed : seedFromClock()),
      destroyQueue_(clock_),
      http_(std::make_unique<HttpClient>()),
      physics_(std::make_unique<PhysicsWorld>()),
      scenes_(std::make_unique<SceneManager>(clock_, config_.headless && config_.deterministicLoads)),
      frames_(*scenes_, live_),
      targetFrameRate_(config_.targetFrameRate) {
    if (currentEngine.load()) {
        std::fprintf(stderr, "Only one engine may run at a time\n");
        std::abort();
    }
    ++runCounter;
    currentEngine = this;
    clock_.setFixedDeltaTime(config_.fixedDeltaTime);
    // Filled in before the data folder and preferences are built from it, so config() reports the
    // folder really used.
    if (config_.dataDir.empty()) config_.dataDir = defaultDataDir();
    dataFolder_ = std::make_unique<DataFolder>(config_.dataDir);
    // A folder this process may not write to makes the preferences read-only as well.
    preferences_ = std::make_unique<Preferences>(config_.dataDir / DataFolder::kPreferencesFile,
                                                 dataFolder_->writable() ? Preferences::Access::ReadWrite
                                                                         : Preferences::Access::ReadOnly);
    Screen::setSize(config_.windowWidth, config_.windowHeight);
    if (config_.safeArea) Screen::setSafeArea(*config_.safeArea);
    Screen::setOrientation(config_.orientation);
    input_ = std::make_unique<InputSystem>();
    tweens_ = std::make_unique<TweenManager>();
    audio_ = std::make_unique<AudioSystem>(config_.headless);
    if (config_.displayMode() != DisplayMode::Headless) {
        window_ = Window::open({config_.windowTitle, config_.windowWidth, config_.windowHeight,
                                config_.displayMode() == DisplayMode::Offscreen, config_.softwareRenderer});
        if (!window_) Log::error("No window could be opened; running without one");
    }
    renderer_ = std::make_unique<Renderer>(window_.get(), config_.sortingLayers);
    scenes_->setUploadAhead([renderer = renderer_.get()](std::span<const std::shared_ptr<const Texture2D>> pictures) {
        return renderer->uploadAhead(pictures);
    });
}

Engine::~Engine() { shutdown(); }

// The order matters: quit hooks and scene unloading run while the subsystems still exist, and
// preferences go before the data folder they live in. currentEngine is cleared last, so code that
// runs during the teardown can still call require().
void Engine::shutdown() {
    frames_.broadcastQuit();
    scenes_->unloadAll();
    physics_.reset();
    tweens_->clear();
    scheduler_.stopAll();
    live_.dropLeavers();
    graveyard_.clear();
    resources_.clear();
    mainThread_.drain();
    http_.reset();
    preferences_.reset();
    dataFolder_.reset();
    renderer_.reset();
    audio_.reset();
    tweens_.reset();
    input_.reset();
    window_.reset();
    currentEngine = nullptr;
}

Engine* Engine::current() { return currentEngine.load(); }

Engine& Engine::require() {
    Engine* engine = currentEngine.load();
    if (!engine) {
        std::fprintf(stderr, "No engine is running\n");
        std::abort();
    }
    return *engine;
}

MainThreadQueue* Engine::mainThreadQueue() {
    Engine* engine = currentEngine.load();
    return engine ? &engine->mainThread_ : nullptr;
}

double Engine::realtimeSinceStartup() const {
    // Headless time follows the engine clock that the caller steps, not the wall clock.
    if (config_.headless) return clock_.unscaledTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

void Engine::step(double deltaSeconds) {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point began = Steady::now();
    clock_.advance(deltaSeconds);
    audio_->advance(deltaSeconds);
    if (window_) window_->pollEvents(*this);
    input_->beginFrame();
    mainThread_.drain();
    http_->poll();
    scenes_->pollAsync();
    preferences_->retryPendingSave();

    frames_.runStarts();
    // A frame may hold no fixed step or several. In each one game code runs before physics, and
    // routines waiting for the step resume after it.
    for (int steps = clock_.takeFixedSteps(); steps > 0; --steps) {
        clock_.beginFixedStep();
        frames_.runFixedUpdate();
        physics_->step(clock_.fixedDeltaTime());
        scheduler_.runPhase(WaitPhase::FixedStep);
        clock_.endFixedStep();
    }
    // A second round, so that objects made during the fixed steps can start before this frame's
    // update.
    frames_.runStarts();
    frames_.runUpdate();
    tweens_->update(clock_.deltaTime(), clock_.unscaledDeltaTime());
    scheduler_.runPhase(WaitPhase::Update);
    advanceAnimators(*scenes_, clock_.deltaTime());
    frames_.runLateUpdate();

    // Both come before rendering, so the picture shows the scene after this frame's destroys and
    // switch.
    destroyQueue_.run();
    scenes_->applyPending();

    const Steady::time_point rendering = Steady::now();
    renderer_->renderFrame(*scenes_);
    const Steady::time_point rendered = Steady::now();
    scheduler_.runPhase(WaitPhase::EndOfFrame);
    live_.dropLeavers();
    graveyard_.clear();
    // Has to follow the clearing of the graveyard, since buried objects may still hold pictures.
    if (scenes_->switchCount() != picturesKeptAtSwitch_) dropUnusedPictures();
    const Steady::time_point ended = Steady::now();
    timings_.renderSeconds = std::chrono::duration<double>(rendered - rendering).count();
    // Logic is all but the rendering: if rendering runs from 6 to 10 ms of an 11 ms step, it gets
    // 4 and logic gets 6 + 1 = 7.
    timings_.logicSeconds = std::chrono::duration<double>((rendering - began) + (ended - rendered)).count();
}

// Pictures are the run's big assets: once a switch's old objects are gone,
// those only the cache still holds go too, or every stage of every song
// played would stay in memory for the run. Other assets stay cached.
void Engine::dropUnusedPictures() {
    static const std::array<std::type_index, 3> pictureTypes{typeid(Texture2D), typeid(Sprite), typeid(SpriteSheet)};
    resources_.dropUnused(pictureTypes);
    // Remembers the switch just handled, so the cache is not swept again until the count changes.
    picturesKeptAtSwitch_ = scenes_->switchCount();
}

void Engine::run(std::uint64_t maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    std::uint64_t frames = 0;
    while (!quitRequested_ && (maxFrames == 0 || frames < maxFrames)) {
        auto now = Clock::now();
        double delta = std::chrono::duration<double>(now - last).count();
        last = now;
        // Headless frames have a constant length and no sleep: a target of 60 gives 1/60 s each,
        // and a target of 0 or less gives a full second.
        step(config_.headless ? 1.0 / std::max(1, targetFrameRate_) : delta);
        ++frames;
        if (!config_.headless && targetFrameRate_ > 0) {
            // Measured from the frame's start, so work counts towards the wait: at 60 frames a
            // second, 5 ms of work leaves about 11.7 ms of sleep, and an overlong frame leaves
            // none.
            auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(1.0 / targetFrameRate_));
            std::this_thread::sleep_until(frameEnd);
        }
    }
}

void Engine::setApplicationPaused(bool paused) {
    // Repeated reports of the same state are swallowed, so hooks hear only changes.
    if (paused_ == paused) return;
    paused_ = paused;
    frames_.broadcastPause(paused);
}

// focused_ starts out true, so a first report of gained focus broadcasts nothing.
void Engine::setApplicationFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    frames_.broadcastFocus(focused);
}

}  // namespace engine
