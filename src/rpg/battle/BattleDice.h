#pragma once
// Every draw a battle makes (the damage factor, the first battler, an enemy's
// target and move, a retreat) goes through one of these, so tests can put in
// the exact numbers they need. The game's own dice read the engine's seeded
// source.
namespace tunefall {

class BattleDice {
public:
    virtual ~BattleDice() = default;
    // Uniform over [low, high], both ends reachable.
    virtual float between(float low, float high) = 0;
    // Uniform integer in [0, count); 0 when count is below 1.
    virtual int below(int count) = 0;
};

class EngineDice : public BattleDice {
public:
    float between(float low, float high) override;
    int below(int count) override;
};

// The dice in use: the engine's unless a test put others in.
BattleDice& battleDice();
void setBattleDice(BattleDice* dice);

}  // namespace tunefall
