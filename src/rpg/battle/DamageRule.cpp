/*
 * Works out a hit in single precision, rounds it to whole damage and words its log line.
 */
#include "rpg/battle/DamageRule.h"

#include <cmath>

#include "core/NumberFormat.h"

namespace tunefall {
namespace {

// The largest float below 2^31: every value up to it converts to int.
constexpr float kLargestIntFloat = 2147483520.0f;

// Adds in long long, since two large ints could overflow an int sum.
float sumAsFloat(int a, int b) { return static_cast<float>(static_cast<long long>(a) + b); }

}  // namespace

// Attack 20 + 10 over defence 8 + 4 is 2.5; power 10 and factor 1 make it 25. The returned raw
// value is not clamped.
DamageRoll rollDamage(const DamageInputs& inputs, float factor) {
    const float attack = sumAsFloat(inputs.strength, inputs.weaponStrength);
    float divisor = sumAsFloat(inputs.defense, inputs.armorStrength);
    if (divisor < 1.0f) divisor = 1.0f;
    float raw = attack / divisor;
    raw = raw * static_cast<float>(inputs.power);
    raw = factor * raw;
    return {raw, roundDamage(raw)};
}

int roundDamage(float raw) {
    if (std::isnan(raw) || raw <= 0.0f) return 0;
    if (raw > kLargestIntFloat) raw = kLargestIntFloat;
    // nearbyint follows the current rounding mode, whose default sends halves to even.
    return static_cast<int>(std::nearbyint(raw));
}

std::string damageLogLine(const std::string& attacker, const DamageRoll& roll, const std::string& target) {
    return attacker + " is dealing " + plainNumberText(roll.raw) + "(" + std::to_string(roll.damage) + ") damage to " +
           target;
}

}  // namespace tunefall
