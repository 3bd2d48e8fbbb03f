#pragma once
// The listener's overall volume, applied after every source (0..1, ramped).
namespace engine {

struct AudioListener {
    static float volume();
    static void setVolume(float volume);
};

}  // namespace engine
