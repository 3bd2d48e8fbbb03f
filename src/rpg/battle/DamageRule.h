#pragma once
// The one damage rule of every attack, party or enemy:
//   raw = (strength + weapon) / (defence + armour) × power × r,
// r uniform over [0.9, 1.1], all in single precision (the sums turned to
// float before the division), then rounded to the nearest integer with
// halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
//
// Guards the design leaves out: a divisor below 1 counts as 1 (a zero sum
// would make the value infinite), the raw value is clamped into the int range
// before it is converted (converting an infinite or huge float is undefined),
// and a negative attack sum deals 0 instead of healing.
#include <string>

namespace tunefall {

struct DamageInputs {
    int strength = 0;
    int weaponStrength = 0;
    int defense = 0;
    int armorStrength = 0;
    int power = 0;
};

struct DamageRoll {
    float raw = 0;
    int damage = 0;
};

constexpr float kDamageFactorLow = 0.9f;
constexpr float kDamageFactorHigh = 1.1f;

DamageRoll rollDamage(const DamageInputs& inputs, float factor);
// Nearest integer, halves to even; clamped to [0, the largest int a float holds].
int roundDamage(float raw);
// The log line of a hit: attacker + " is dealing " + raw + "(" + damage + ") damage to " + target.
std::string damageLogLine(const std::string& attacker, const DamageRoll& roll, const std::string& target);

}  // namespace tunefall
