/*
 * Shortens an amount to a few digits and a unit by cutting its exact decimal digits instead of
 * dividing, so no binary division error gets into the text.
 */
#include "common/numbers/number_extensions.h"

#include "common/helpers.h"
#include "common/numbers/decimal_text.h"

#include <array>

namespace number_extensions {
namespace {

constexpr std::array units = {"", "K", "M", "B", "T"};
constexpr char charA = 'a';
constexpr int letters = 26;

constexpr int group_digits = 3;
constexpr int kept_decimals = 2;
constexpr int decimals_below_one = 4;

std::string unit_of(int thousands)
{
    // Past T the units are letter pairs: 5 groups of thousands give "aa", 31 give "ba". The
    // largest double, near 1.8e308, gets no further than "dt".
    const int lettered = thousands - static_cast<int>(units.size());
    if (lettered < 0)
        return units[thousands];
    return {static_cast<char>(charA + lettered / letters), static_cast<char>(charA + lettered % letters)};
}

} // namespace

std::string FormatNumber(double value)
{
    value = helpers::clamped(value);
    if (value < 1)
        return decimal_text(value, decimals_below_one);

    decimal_digits mantissa = decimal_digits::of(value);
    // 12345 has exponent 4, so one group and 1 left over: the digits are cut to 1234 and shown as
    // 12.3K.
    const int thousands = mantissa.exponent / group_digits;
    mantissa.exponent %= group_digits;
    mantissa.digits.resize(mantissa.exponent + 1 + kept_decimals);

    // Each further whole digit takes the place of a decimal.
    return mantissa.text(kept_decimals - mantissa.exponent) + unit_of(thousands);
}

} // namespace number_extensions
