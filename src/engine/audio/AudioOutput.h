#pragma once
// Where the mixer's sound goes: an output that asks for buffers of
// interleaved stereo float, usually on a thread of its own. The SDL device is
// one; tests and benchmarks plug in a simulated one whose timing is known.
//
// Times are seconds on the output's own clock (`now()`): the mixer stamps
// each callback with it and the main thread reads the heard frame at it, so
// an output with a simulated clock is measured on that clock throughout.
namespace engine {

class AudioOutput {
public:
    // Called for each buffer the output needs: fill `frames` stereo frames.
    class Renderer {
    public:
        virtual ~Renderer() = default;
        virtual void renderDevice(float* out, int frames) = 0;
    };

    virtual ~AudioOutput() = default;

    virtual int rate() const = 0;
    virtual int bufferFrames() const = 0;
    // Frames from the one a callback starts rendering, at the moment it is
    // called, to the one being heard then.
    virtual int latencyFrames() const = 0;
    virtual double now() const = 0;
    // Callbacks begin; `renderer` outlives them.
    virtual void start(Renderer& renderer) = 0;
    // Stops the callbacks; after it returns none is running.
    virtual void close() = 0;
};

}  // namespace engine
