#pragma once
// The device's number format, as far as the game uses it: the digit-group
// separator. It lives here alone so that every grouped number on screen uses the
// same separator; the platform layer sets it from the device's locale at start-up.
// The default is the Vietnamese one, ".".
#include <string>

namespace tunefall {

std::string groupSeparator();
void setGroupSeparator(std::string separator);

// The nearest whole number (halves away from zero), its digits grouped in threes
// with groupSeparator(), at least one digit, a leading "-" for negative values.
// A value that rounds to zero shows as "0". NaN shows "NaN"; infinities "∞" and "-∞".
std::string formatGroupedWholeNumber(double value);

// A number's plain text: the shortest that reads back as the same value,
// without grouping ("1545", "85.71", "-0.5"). Floats are read back as floats,
// so 85.71f shows "85.71".
std::string plainNumberText(double value);
std::string plainNumberText(float value);

}  // namespace tunefall
