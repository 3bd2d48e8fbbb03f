/*
 * Holds the parts of routines that need the engine. Awaiting a nested routine links it to its
 * parent and runs it at once, while awaiting a wait only stores a condition in the promise. The
 * scheduler later follows those links and polls that condition to choose what to resume.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/routine/Scheduler.h"

namespace engine {

// After this returns, the coroutine goes to its final suspend point, so a parent awaiting it
// carries on as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        Log::error(std::string("Routine ended by an exception: ") + error.what());
    } catch (...) {
        Log::error("Routine ended by an unknown exception");
    }
}

// Returning true leaves the links for the scheduler: child leads down to the innermost wait,
// parent leads back up. False resumes the parent at once.
bool Routine::Awaiter::await_suspend(Handle parent) {
    parent.promise().child = &child.promise();
    child.promise().parent = &parent.promise();
    child.resume();
    if (!child.done()) return true;
    parent.promise().child = nullptr;
    child.promise().parent = nullptr;
    return false;
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) {
    auto& promise = waiting.promise();
    promise.condition = std::move(condition);
    Engine& engine = Engine::require();
    promise.madeInPass = engine.scheduler().pass();
    promise.madeInFrame = engine.clock().frameCount();
}

bool RoutineHandle::isRunning() const {
    Engine* engine = Engine::current();
    return id_ != 0 && engine && engine->scheduler().isRunning(id_);
}

namespace wait {
namespace {

constexpr double kTolerance = 1e-6;

}  // namespace

WaitAwaiter nextFrame() { return {WaitCondition{WaitPhase::Update, {}}}; }

WaitAwaiter endOfFrame() { return {WaitCondition{WaitPhase::EndOfFrame, {}}}; }

WaitAwaiter fixedStep() { return {WaitCondition{WaitPhase::FixedStep, {}}}; }

WaitAwaiter seconds(double seconds) {
    const Clock& clock = Engine::require().clock();
    // The due time is fixed when the wait is made, not when it is awaited: 0.5 seconds made at 2.0
    // is due at 2.499999.
    double due = clock.time() + seconds - kTolerance;
    return {WaitCondition{WaitPhase::Update, [&clock, due] { return clock.time() >= due; }}};
}

WaitAwaiter realSeconds(double seconds) {
    const Clock& clock = Engine::require().clock();
    double due = clock.unscaledTime() + seconds - kTolerance;
    return {WaitCondition{WaitPhase::Update, [&clock, due] { return clock.unscaledTime() >= due; }}};
}

WaitAwaiter until(std::function<bool()> predicate) {
    // An empty predicate makes this the same as nextFrame.
    return {WaitCondition{WaitPhase::Update, std::move(predicate)}};
}

WaitAwaiter whilst(std::function<bool()> predicate) {
    return {WaitCondition{WaitPhase::Update, [predicate = std::move(predicate)] { return !predicate(); }}};
}

}  // namespace wait
}  // namespace engine
