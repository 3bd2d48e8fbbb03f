#pragma once
// The engine's audio: the mixer and its device. Headless runs have no
// device; the mixer then advances exactly by the stepped frame time.
namespace engine {

class AudioSystem {
public:
    explicit AudioSystem(bool headless);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Once per frame, right after the clock advanced.
    void advance(double unscaledDeltaSeconds);
};

}  // namespace engine
