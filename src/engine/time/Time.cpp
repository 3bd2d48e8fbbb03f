/*
 * Forwards each static call to the running engine: most go to its Clock, while real time and the
 * target frame rate belong to the engine itself. Nothing is kept here.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

Clock& clock() { return Engine::require().clock(); }

}  // namespace

// Between beginFixedStep() and endFixedStep() the clock answers with the fixed step instead.
float Time::deltaTime() { return clock().deltaTime(); }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
double Time::time() { return clock().time(); }
double Time::unscaledTime() { return clock().unscaledTime(); }
double Time::realtimeSinceStartup() { return Engine::require().realtimeSinceStartup(); }
double Time::timeSinceLevelLoad() { return clock().timeSinceSceneLoad(); }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime(); }
std::uint64_t Time::frameCount() { return clock().frameCount(); }
float Time::timeScale() { return clock().timeScale(); }
// The clock stores a negative scale as 0, so time can stop but not run backwards.
void Time::setTimeScale(float scale) { clock().setTimeScale(scale); }
int Time::targetFrameRate() { return Engine::require().targetFrameRate(); }
void Time::setTargetFrameRate(int framesPerSecond) { Engine::require().setTargetFrameRate(framesPerSecond); }

}  // namespace engine
