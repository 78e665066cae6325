/*
 * Splits a double into a sign, decimal digits and an exponent, rounds those digits, and joins them
 * again as a number or as text. Rounding works on the written digits, not on the binary value.
 */
#include "common/numbers/decimal_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

decimal_digits decimal_digits::of(double value)
{
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads as 0.3. The value must be
    // finite, which decimal_text checks first.
    constexpr int decimals = std::numeric_limits<double>::digits10 - 1;
    const std::string text = fmt::format("{:.{}e}", std::abs(value), decimals);
    return {value < 0, text.front() + text.substr(text.find('.') + 1, decimals),
            std::stoi(text.substr(text.find('e') + 1))};
}

void decimal_digits::round_to(int count)
{
    if (count >= std::ssize(digits))
        return;
    // A count of 0 can still round up: 0.6 without decimals becomes 1. A negative count leaves no
    // digits, meaning zero.
    const bool upward = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    if (!upward)
        return;

    // Trailing nines carry over: 1996 cut to three digits goes from 199 to 2 with the same
    // exponent, while 999 rounded up becomes 1 with the next exponent.
    digits.erase(digits.find_last_not_of('9') + 1);
    if (digits.empty()) {
        digits = "1";
        ++exponent;
    } else {
        ++digits.back();
    }
}

double decimal_digits::value() const
{
    // The extra 0 keeps the text a valid number when no digits are left.
    const std::string text = fmt::format("0.{}0e{}", digits, exponent + 1);
    double size = 0;
    std::from_chars(text.data(), text.data() + text.size(), size);
    return negative ? -size : size;
}

std::string decimal_digits::text(int most_decimals) const
{
    decimal_digits shown = *this;
    shown.round_to(exponent + 1 + most_decimals);
    std::string result = shown.digits.substr(0, shown.digits.find_last_not_of('0') + 1);
    // Returns before the sign is added, so -0.001 with two decimals gives 0 and not -0.
    if (result.empty())
        return "0";

    // With exponent -2, a 5 becomes 0.05; with exponent 3, 12 is filled up to 1200.
    const int whole_digits = shown.exponent + 1;
    if (whole_digits <= 0)
        result = "0." + std::string(-whole_digits, '0') + result;
    else if (whole_digits < std::ssize(result))
        result.insert(whole_digits, ".");
    else
        result.resize(whole_digits, '0');
    return negative ? "-" + result : result;
}

std::string decimal_text(double value, int most_decimals)
{
    return std::isfinite(value) ? decimal_digits::of(value).text(most_decimals) : fmt::format("{}", value);
}
