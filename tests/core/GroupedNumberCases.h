#pragma once
// Expected texts of whole-number grouping with the default Vietnamese separator,
// shared by the two public entry points so both are held to the same table.
#include <limits>
#include <string>
#include <vector>

namespace tunefall::test {

struct GroupedNumberCase {
    double value;
    std::string expected;
};

inline const std::vector<GroupedNumberCase>& groupedNumberCases() {
    static const std::vector<GroupedNumberCase> cases = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.000"},
        {99999, "99.999"},
        {100000, "100.000"},
        {1234567, "1.234.567"},
        // Halves round away from zero; everything else to the nearest.
        {0.49, "0"},
        {0.5, "1"},
        {1.5, "2"},
        {2.5, "3"},
        {999.5, "1.000"},
        {1234.4, "1.234"},
        {-0.5, "-1"},
        {-2.5, "-3"},
        {-1234.5, "-1.235"},
        {-999, "-999"},
        {-1234567, "-1.234.567"},
        // A negative value that rounds to zero is zero, without a sign.
        {-0.4, "0"},
        {-0.0, "0"},
        // Beyond 64-bit integers the exact digits of the double still show.
        {12345678901234567890.0, "12.345.678.901.234.567.168"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "∞"},
        {-std::numeric_limits<double>::infinity(), "-∞"},
    };
    return cases;
}

}  // namespace tunefall::test
