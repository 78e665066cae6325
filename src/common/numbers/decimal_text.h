#pragma once

#include <string>

// A finite number as the decimal digits that a double holds exactly. Cutting and rounding these gives what a person
// would expect, where binary arithmetic takes 2.3 for 2.2999...
struct decimal_digits {
    bool negative = false;
    std::string digits;
    // The power of ten of the first digit.
    int exponent = 0;

    static decimal_digits of(double value);

    // Keeps that many digits; a half goes away from zero.
    void round_to(int count);

    double value() const;
    std::string text(int most_decimals) const;
};

// The value without exponent and without trailing zeros: (12.345, 2) gives "12.35", (2.5, 0) "3" and (7, 2) "7".
std::string decimal_text(double value, int most_decimals);
