#pragma once
// The game controllers SDL reports, opened when they are plugged in and
// closed when they go (or with the input system). Their buttons and axes
// arrive as ordinary SDL events; this only keeps the handles, for rumble.
#include <map>
#include <optional>

struct _SDL_GameController;

namespace engine {

class GameControllers {
public:
    GameControllers() = default;
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Opens the controller at SDL's device index; its instance id, or none
    // (logged) when it cannot be opened.
    std::optional<int> open(int deviceIndex);
    void close(int instanceId);
    std::size_t count() const { return open_.size(); }

    // Intensities 0..1 for the low and high frequency motors; whether any
    // controller took it.
    bool rumble(float lowFrequency, float highFrequency, int milliseconds);

private:
    std::map<int, _SDL_GameController*> open_;
};

}  // namespace engine
