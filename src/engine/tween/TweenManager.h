#pragma once
// Owns every tween of the running engine and advances them once a frame,
// after the components' frame steps.
//
// Timing contract:
//  - A tween created during frame N (in a frame step, a routine, another
//    tween's callback...) first advances in frame N+1's tween update, by that
//    frame's delta. So a tween of duration d shows its end value in the frame
//    where the deltas summed since its creation frame reach d; the creation
//    frame itself is never counted.
//  - The value at play time t of a loop of duration d (delay excluded) is
//    start + (end - start) × ease(t / d). Completing writes the end value
//    itself. Time differences under a microsecond are rounding: sixty
//    1/60 s frames make one second.
//  - Scaled tweens advance by the scaled frame delta, unscaled ones by the
//    real one.
//  - Callbacks run inside the update and may create, kill, complete or
//    restart any tween, the one that fired included. A killed tween stays in
//    memory until the update ends, so nothing can free a tween under a
//    running callback; its handle reads as inactive at once.
//  - A linked tween whose object has been destroyed is killed before it
//    moves and never writes again; one paused while inactive waits.
//
// Tweens are keyed by target, so killing or finding a target's tweens is one
// lookup, not a scan.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // `deltaTime` is scaled by the time scale, `unscaledDeltaTime` is not.
    void update(float deltaTime, float unscaledDeltaTime);
    // Drops every tween without firing callbacks (engine shutdown).
    void clear();

    // Takes ownership of a new tween; it plays from the next frame.
    TweenCore& add(std::unique_ptr<TweenCore> tween);
    // The live tween a handle names, or null.
    TweenCore* find(std::uint32_t slot, std::uint64_t serial) const;

    // Ends `tween` and its parts (completing first if asked); fires onKill.
    void kill(TweenCore& tween, bool complete = false);
    // Kills `tween` if it has reached its end and kills itself then.
    void settle(TweenCore& tween);
    void setTarget(TweenCore& tween, TweenTarget target);

    // Control of tweens not inside a sequence; each returns how many it touched.
    int killTarget(const TweenTarget& target, bool complete);
    int killById(const TweenId& id, bool complete);
    int killAll(bool complete);
    int completeAll();
    int setPlayingOfTarget(const TweenTarget& target, bool playing);
    int setPlayingById(const TweenId& id, bool playing);

    // Live tweens with this target, parts of sequences included.
    std::vector<TweenCore*> tweensOf(const TweenTarget& target) const;
    // Live tweens not inside a sequence (a sequence counts as one).
    int activeCount() const;

private:
    struct TargetKey {
        std::uint64_t value = 0;
        bool object = false;
        bool operator==(const TargetKey&) const = default;
        static TargetKey of(const TweenTarget& target);
    };
    struct TargetKeyHash {
        std::size_t operator()(const TargetKey& key) const;
    };

    std::vector<TweenCore*> topLevel() const;
    void index(TweenCore& tween);
    void unindex(TweenCore& tween);
    void release(TweenCore& tween);
    void compact();

    std::vector<std::unique_ptr<TweenCore>> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // Tweens the update may advance, in creation order; parts and killed
    // tweens are dropped after each update.
    std::vector<TweenCore*> running_;
    std::unordered_map<TargetKey, std::vector<TweenCore*>, TargetKeyHash> byTarget_;
    std::vector<std::unique_ptr<TweenCore>> killed_;
};

}  // namespace engine
