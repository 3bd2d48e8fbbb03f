#pragma once
// The clocks of the running engine, for game code.
#include <cstdint>

namespace engine {

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double timeSinceLevelLoad();
    static float fixedDeltaTime();
    static std::uint64_t frameCount();
    static float timeScale();
    static void setTimeScale(float scale);
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
