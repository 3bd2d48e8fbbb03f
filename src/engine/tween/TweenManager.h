#pragma once
// Runs every live tween once per frame on the engine's clock.
namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // `deltaTime` is scaled by the time scale, `unscaledDeltaTime` is not.
    void update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween (engine shutdown).
    void clear();
};

}  // namespace engine
