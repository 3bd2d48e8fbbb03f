#pragma once
// Which mixer frame is being heard now, from the device callbacks' times.
// Each callback records the steady-clock time it ran and the mixer frame it
// started rendering; a least-squares line through the callbacks of the last
// two seconds maps time to frames at the device's true rate (drivers that
// pace themselves with coarse sleeps run several percent off their nominal
// rate). The heard frame projects the latest callbacks forward at that rate,
// so the clock moves smoothly between callbacks; the output latency is
// subtracted, and the result never goes backwards nor runs past what has
// been rendered.
// Main thread only: the callback points are handed over by AudioSystem.
#include <cstdint>
#include <vector>

namespace engine {

class DeviceClock {
public:
    struct Callback {
        double seconds;      // steady clock, when the callback started
        std::int64_t frame;  // mixer frame it started rendering
    };
    static constexpr double kWindowSeconds = 2.0;

    DeviceClock(int outputRate, int bufferFrames, int latencyFrames);

    void add(const Callback& callback);
    // Monotonic; 0 before the first callback.
    std::int64_t heardFrame(double nowSeconds);
    int latencyFrames() const { return latencyFrames_; }

private:
    // Frames per second the device truly consumes.
    double rate() const;
    double predictFrame(double seconds) const;

    int outputRate_;
    int bufferFrames_;
    int latencyFrames_;
    std::vector<Callback> window_;
    std::int64_t lastHeard_ = 0;
};

}  // namespace engine
