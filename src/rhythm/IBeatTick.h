#pragma once
// Receives the beat of the song (or of a free-running beat clock).
namespace tunefall {

class IBeatTick {
public:
    virtual ~IBeatTick() = default;
    virtual void Tick(int bpm) = 0;
};

}  // namespace tunefall
