#pragma once
// Which mixer frame is being heard now, from the device callbacks' times.
//
// A sound card plays at the steady pace of its own crystal; its driver asks
// for each buffer around the moment the card needs it, early or late by the
// scheduler's whims. So the callbacks scatter about one straight line from
// time to frames whose slope is the card's true rate (a few parts in ten
// thousand off the nominal one, and for drivers that pace themselves with
// sleeps, several percent). The clock fits that line by least squares to
// the callbacks of the last ten seconds: a thousand callbacks average their
// jitter down to a small fraction of it, where following the latest
// callbacks would pass the jitter on. The heard frame is the line's frame
// now less the output latency; it never goes backwards, and never runs past
// what has been rendered by more than the callbacks have lately been late.
//
// The line is thrown away when the callbacks leave it: at once for a jump
// of more than three buffers (the device stalled or was paused), after half
// a second for a lasting shift of a millisecond or more (the driver changed
// its latency); it is then fitted again from the callbacks since, at the
// rate known from before until there are enough of them to tell it anew.
// Main thread only: the callback points are handed over by AudioSystem.
#include <cstdint>
#include <deque>

namespace engine {

class DeviceClock {
public:
    struct Callback {
        double seconds;      // when the callback started, on the output's clock
        std::int64_t frame;  // mixer frame it started rendering
    };
    static constexpr double kWindowSeconds = 10.0;

    DeviceClock(int outputRate, int bufferFrames, int latencyFrames);

    void add(const Callback& callback);
    // Monotonic; 0 before the first callback.
    std::int64_t heardFrame(double nowSeconds);
    int latencyFrames() const { return latencyFrames_; }

private:
    // Least-squares sums, relative to the reference point, of the window.
    struct Sums {
        double n = 0, t = 0, f = 0, tt = 0, tf = 0;
        void add(double dt, double df, double sign);
    };
    // The line's frame at `seconds` (a callback starting then would render it).
    double lineFrame(double seconds) const;
    double rate() const;
    double fittedRate() const;
    void restartFrom(std::size_t keep);
    void resum();
    void include(const Callback& callback, double sign);
    void followResidual(double residualFrames);

    int outputRate_;
    int bufferFrames_;
    int latencyFrames_;
    double knownRate_;  // the rate of the last line long enough to tell it
    std::deque<Callback> window_;
    Callback reference_{0, 0};
    Sums sums_;
    int dropsSinceResum_ = 0;
    double recentResidual_ = 0;  // frames, averaged over about half a second
    int shiftedFor_ = 0;         // callbacks in a row with a lasting shift
    double lateFrames_ = 0;      // how far late the callbacks have lately been
    std::int64_t lastHeard_ = 0;
};

}  // namespace engine
