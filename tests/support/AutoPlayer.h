#pragma once
// A player that never misses: before each frame it looks at the player's
// tiles and injects a finger at the lane's column on the tap line in the frame
// in which a tile reaches the line; a long tile's finger stays down until the
// frame in which its top reaches the line. Every rating it gets is recorded.
#include <map>
#include <set>

#include "rhythm/BonusState.h"
#include "support/PlayFixture.h"

namespace tunefall::test {

class AutoPlayer {
public:
    explicit AutoPlayer(PlayFixture& play) : play_(play) {}

    // Call before stepping each frame of `delta` seconds.
    void beforeFrame(double delta = TestEngine::kFrame);

    // Rating of every player tile touched, by tile number.
    const std::map<int, BonusState>& ratings() const { return ratings_; }

private:
    void recordRatings();
    void pressDueTiles(float travel);
    void releaseFinishedHolds(float travel);

    PlayFixture& play_;
    std::map<int, BonusState> ratings_;
    std::set<int> pressed_;           // tile numbers already pressed
    std::map<int, long long> holds_;  // long tile number -> finger
    long long nextFinger_ = 1;
};

}  // namespace tunefall::test
