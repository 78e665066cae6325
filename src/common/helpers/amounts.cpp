/*
 * Turns amounts into text: digits with dividers, a number with a name such as million, or a number
 * with a power of ten. get_number_and_name asks the installed provider whether long numbers are
 * wanted, then picks FormatNumber, the full form or the named form. The named form rests on
 * get_number_and_power_of_10, which rounds the decimal digits before it splits off the power.
 */
#include "common/helpers.h"

#include "common/numbers/decimal_text.h"
#include "common/numbers/number_extensions.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace helpers {
namespace {

using name_table = std::array<std::string_view, 10>;

// The Latin units, tens and hundreds that make up the names from a decillion on, and the stems of those below it.
constexpr name_table table_0 = {"", "un", "duo", "tre", "quattuor", "quin", "sex", "septen", "octo", "novem"};
// Indexed by the tens of the ordinal. The first entry is the ending that the stems of table_3 are
// joined to.
constexpr name_table table_1 = {"illion",           "decillion",         "vigintillion",   "trigintillion",
                                "quadragintillion", "quinquagintillion", "sexagintillion", "septuagintillion",
                                "octogintillion",   "nonagintillion"};
// Needed from 1e303 on: the largest double, about 1.8e308, has ordinal 101 and becomes
// uncentillion.
constexpr std::array<std::string_view, 3> table_2 = {"", "centillion", "ducentillion"};
constexpr name_table table_3 = {"", "m", "b", "tr", "quadr", "quint", "sext", "sept", "oct", "non"};

constexpr int group_digits = 3;
constexpr double thousand = 1e3;
constexpr double first_named_amount = 1e6;

// Asked again at each call, so a changed setting shows in the next text.
std::function<bool()> s_long_numbers;

// Works from the right, so an insertion leaves the earlier positions valid: 1234567 becomes
// 1234,567 and then 1,234,567. The position is signed, so a short text ends the loop at once.
std::string insert_dividers(std::string text, std::string_view divider, int most)
{
    auto position = std::ssize(text) - group_digits;
    for (int count = 0; count < most && position > 0; ++count, position -= group_digits)
        text.insert(position, divider);
    return text;
}

std::string in_full(double value)
{
    const std::string text = decimal_text(value, value < thousand ? 2 : 0);
    // Dividers are counted from the end, so the decimals are cut off first. Without a point, find
    // gives npos and min turns it into the whole length.
    const std::size_t whole_length = std::min(text.find('.'), text.size());
    return add_number_dividers(text.substr(0, whole_length), ",") + text.substr(whole_length);
}

number_and_name with_name_of_power(double value, bool scientific_notation)
{
    // Three shown decimals plus a shift of up to two places. Rounding this early settles the power
    // first: 999999999 becomes 1 with power 9, so 1 billion and not 1000 million.
    constexpr int mantissa_decimals = 5;
    constexpr int shown_decimals = 3;
    double number = 0;
    double power = 0;
    get_number_and_power_of_10(value, number, power, mantissa_decimals);

    // 12345678 arrives as 1.23457 with power 7; the surplus of 1 makes it 12.346 with the name for
    // power 6.
    const int surplus = static_cast<int>(power) % group_digits;
    return {decimal_text(number * std::pow(10, surplus), shown_decimals),
            get_name_by_power_of_10(static_cast<int>(power) - surplus, scientific_notation)};
}

} // namespace

void set_long_numbers_provider(std::function<bool()> provider)
{
    s_long_numbers = std::move(provider);
}

number_and_name get_number_and_name(double value, bool scientific_notation)
{
    value = clamped(value);
    // Calling an empty std::function throws, so it is tested first.
    if (!s_long_numbers || !s_long_numbers())
        return {number_extensions::FormatNumber(value)};
    if (value < first_named_amount)
        return {in_full(value)};
    return with_name_of_power(value, scientific_notation);
}

std::string get_number_and_name_as_string(double value, bool scientific_notation)
{
    const auto [number, name] = get_number_and_name(value, scientific_notation);
    return name.empty() ? number : number + " " + name;
}

// Power 36 has ordinal 11, which joins un and decillion. Powers below 6 have no name.
std::string get_name_by_power_of_10(int power, bool scientific_notation)
{
    if (scientific_notation)
        return fmt::format("E{}", power);

    // A million is the first "illion", a billion the second.
    const int ordinal = power / group_digits - 1;
    if (ordinal < 1)
        return {};
    if (ordinal < std::ssize(table_3))
        return fmt::format("{}{}", table_3[ordinal], table_1.front());
    const int hundreds = ordinal / 100;
    return fmt::format("{}{}", table_0[ordinal % 10], hundreds == 0 ? table_1[ordinal / 10] : table_2.at(hundreds));
}

void get_number_and_power_of_10(double value, double& number, double& power, int num_digits)
{
    decimal_digits split = decimal_digits::of(clamped(value));
    split.round_to(num_digits + 1);
    // Read after rounding, which can raise the exponent. Below 1 the power stays 0 and the number
    // keeps its size, as with 0.05.
    power = std::max(split.exponent, 0);
    split.exponent = std::min(split.exponent, 0);
    number = split.value();
}

number_and_power get_number_and_power_of_10(double value)
{
    constexpr int mantissa_decimals = 3;
    number_and_power result;
    get_number_and_power_of_10(value, result.number, result.power, mantissa_decimals);
    result.number_str_with_10 = fmt::format("{}*10", result.number);
    result.power_str = fmt::format("{}", result.power);
    return result;
}

void get_string_number_and_power_of_10(double value, std::string& number, std::string& power)
{
    number = get_formated_number(value);
    power = get_formated_power_of_10(value);
}

std::string get_formated_number(double value)
{
    return get_number_and_power_of_10(value).number_str_with_10;
}

std::string get_formated_power_of_10(double value)
{
    return get_number_and_power_of_10(value).power_str;
}

std::string add_number_dividers(std::string value, std::string_view divider)
{
    // Enough for the 19 digits of the largest std::int64_t.
    constexpr int most_dividers = 6;
    return insert_dividers(std::move(value), divider, most_dividers);
}

std::string add_spaces(std::string value)
{
    constexpr int most_spaces = 3;
    return insert_dividers(std::move(value), " ", most_spaces);
}

std::string to_formated_money_text(std::int64_t value)
{
    return add_number_dividers(std::to_string(value), ",");
}

std::string to_short_number(std::int64_t value)
{
    constexpr std::pair<double, char> scales[] = {{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    // The largest scale comes first, so the first hit is the right one: 1500 gives 1.5K and 12345
    // gives 12K. Negative values match none and keep their plain digits.
    for (const auto& [scale, unit] : scales) {
        if (const double scaled = static_cast<double>(value) / scale; scaled >= 1)
            return decimal_text(scaled, scaled < 10 ? 1 : 0) + unit;
    }
    return std::to_string(value);
}

} // namespace helpers
