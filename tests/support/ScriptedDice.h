#pragma once
// Battle dice that give back the numbers a test lines up, in order; once a
// queue runs dry it keeps answering its fallback. Put in for the life of the
// object.
#include <deque>

#include "rpg/battle/BattleDice.h"

namespace tunefall::test {

class ScriptedDice : public BattleDice {
public:
    ScriptedDice() { setBattleDice(this); }
    ~ScriptedDice() override { setBattleDice(nullptr); }
    ScriptedDice(const ScriptedDice&) = delete;
    ScriptedDice& operator=(const ScriptedDice&) = delete;

    std::deque<float> factors;
    float fallbackFactor = 1.0f;
    std::deque<int> indices;
    int fallbackIndex = 0;

    float between(float low, float high) override {
        if (factors.empty()) return fallbackFactor < low ? low : (fallbackFactor > high ? high : fallbackFactor);
        const float next = factors.front();
        factors.pop_front();
        return next;
    }
    int below(int count) override {
        int next = fallbackIndex;
        if (!indices.empty()) {
            next = indices.front();
            indices.pop_front();
        }
        return count < 1 ? 0 : (next < count ? next : count - 1);
    }
};

}  // namespace tunefall::test
