/*
 * Pins the exact texts that numbers turn into: the short form with suffixes, the long form with
 * named powers, mantissa and power, plain decimals and divided digits. Most tests walk a table of
 * value and text pairs, with entries placed on both sides of a rounding or suffix boundary. The
 * long form depends on a provider function shared by the whole process, so the order of steps in
 * that test matters.
 */
#include "common/helpers.h"
#include "common/numbers/decimal_text.h"
#include "common/numbers/number_extensions.h"
#include "framework/text/sprite_in_text.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using number_extensions::to_game_string;

template <class T>
using cases = std::initializer_list<std::pair<T, const char*>>;

TEST(number_texts, short_form)
{
    // Negative values keep their digits without a suffix. Below 10 the scaled number is cut to two
    // decimals (1999 gives 1.99K), while from 10 it is rounded (12'350 gives 12.4K). After T the
    // suffix counts in letter pairs from aa at 1e15: 1e210 is 65 steps further, 65 = 2 * 26 + 13,
    // which is cn. Infinity and NaN print like the cap 1e307.
    for (const auto& [value, text] :
         cases<double>{{0, "0"},           {0.5, "0.5"},         {0.00005, "0.0001"}, {0.99996, "1"},
                       {-0.00001, "0"},    {-1234.5, "-1234.5"}, {1.15, "1.15"},      {999, "999"},
                       {1000, "1K"},       {1234, "1.23K"},      {1999, "1.99K"},     {2300, "2.3K"},
                       {12'345, "12.3K"},  {12'350, "12.4K"},    {99'950, "100K"},    {123'456, "123K"},
                       {999'999, "1000K"}, {1.5e6, "1.5M"},      {1e9, "1B"},         {1e12, "1T"},
                       {1e15, "1aa"},      {2.5e16, "25aa"},     {1e18, "1ab"},       {1e90, "1az"},
                       {1e93, "1ba"},      {1e210, "1cn"},       {1e307, "10dt"},     {INFINITY, "10dt"},
                       {NAN, "10dt"}})
        EXPECT_EQ(to_game_string(value), text) << value;
    EXPECT_EQ(to_game_string(std::int64_t{4'100'000}), "4.1M");
}

TEST(number_texts, short_form_keeps_the_digits_at_every_power)
{
    for (int power = 3; power <= 306; power += 3) {
        // Mantissas such as 4.35 and 8.2 have no exact binary form. Scaling them down can land
        // just under the wanted value, and cutting the decimals would then show 4.34.
        for (const std::string mantissa : {"1", "1.01", "2.3", "4.35", "8.2"}) {
            const std::string text = to_game_string(std::stod(fmt::format("{}e{}", mantissa, power)));
            ASSERT_EQ(text.substr(0, text.find_first_not_of("0123456789.")), mantissa) << power;
        }
    }
}

TEST(number_texts, long_form_applies_only_while_the_game_asks_for_it)
{
    // This has to run before a provider is set below: without one the short form is used.
    EXPECT_EQ(helpers::get_number_and_name_as_string(2e6, true), "2M");

    // The provider is a captureless function that stays installed after this test, so its flag
    // must be static. It ends up false, which leaves the short form to later tests.
    static bool long_numbers = true;
    helpers::set_long_numbers_provider([] { return long_numbers; });
    // The form is chosen before rounding, so 999'999.7 is still written in digits although it
    // rounds to a million. With names, a mantissa that rounds up to 1000 moves on to the next
    // name: 999.999999 million becomes 1 billion.
    for (const auto& [value, text] : cases<double>{{0, "0"},
                                                   {12.3456, "12.35"},
                                                   {999.999, "1,000"},
                                                   {1234.4, "1,234"},
                                                   {5000, "5,000"},
                                                   {999'999.7, "1,000,000"},
                                                   {1'234'567, "1.235 million"},
                                                   {1'234'500, "1.235 million"},
                                                   {12'345'678, "12.346 million"},
                                                   {999'999'999, "1 billion"},
                                                   {1.5e36, "1.5 undecillion"},
                                                   {NAN, "10 uncentillion"}})
        EXPECT_EQ(helpers::get_number_and_name_as_string(value, false), text) << value;
    EXPECT_EQ(helpers::get_number_and_name(1'234'567, true).m_name, "E6");

    long_numbers = false;
    EXPECT_EQ(helpers::get_number_and_name_as_string(5000, false), "5K");
}

TEST(number_texts, names_of_powers)
{
    // A power between two names takes the lower one, so 7 gives million, and thousands have no
    // name. The name follows from power / 3 - 1: 39 gives 12, duodecillion, and 312 gives 103, tre
    // before centillion.
    for (const auto& [power, name] : cases<int>{{-3, ""},
                                                {3, ""},
                                                {5, ""},
                                                {7, "million"},
                                                {30, "nonillion"},
                                                {33, "decillion"},
                                                {39, "duodecillion"},
                                                {60, "novemdecillion"},
                                                {63, "vigintillion"},
                                                {273, "nonagintillion"},
                                                {300, "novemnonagintillion"},
                                                {303, "centillion"},
                                                {312, "trecentillion"},
                                                {333, "centillion"},
                                                {603, "ducentillion"}})
        EXPECT_EQ(helpers::get_name_by_power_of_10(power, false), name) << power;
}

TEST(number_texts, mantissa_and_power)
{
    // Mantissa and power come from two separate calls that must agree on rounding. 99'996 is
    // 9.9996*10^4, which rounds to 10, so the mantissa becomes 1 and the power 5. Values below 1
    // keep the power 0.
    for (const auto& [value, text] : cases<double>{{0, "0*10^0"},
                                                   {0.012345, "0.01235*10^0"},
                                                   {7, "7*10^0"},
                                                   {-1'234'567, "-1.235*10^6"},
                                                   {99'996, "1*10^5"},
                                                   {INFINITY, "1*10^307"}})
        EXPECT_EQ(helpers::get_formated_number(value) + "^" + helpers::get_formated_power_of_10(value), text);
}

TEST(number_texts, decimals_round_half_away_from_zero)
{
    EXPECT_EQ(decimal_text(2.5, 0), "3");
    EXPECT_EQ(decimal_text(-0.5, 0), "-1");
    // The double nearest to 1.005 lies slightly below it, so rounding the exact binary value would
    // give 1. The expected text needs rounding of the decimal digits.
    EXPECT_EQ(decimal_text(1.005, 2), "1.01");
    EXPECT_EQ(decimal_text(9.996, 2), "10");
    EXPECT_EQ(decimal_text(0.0004, 2), "0");
    // This value exceeds the range of a 64-bit integer, so the digits can't come from a cast to
    // one.
    EXPECT_EQ(decimal_text(1e20, 2), "100000000000000000000");
}

TEST(number_texts, dividers_and_whole_numbers)
{
    EXPECT_EQ(helpers::add_number_dividers("123", ","), "123");
    // Of these 22 digits, six groups of three are split off from the right and the four that
    // remain stay together. add_spaces does the same after three groups.
    EXPECT_EQ(helpers::add_number_dividers("1234567890123456789012", ","), "1234,567,890,123,456,789,012");
    EXPECT_EQ(helpers::add_spaces("1234567890123"), "1234 567 890 123");
    EXPECT_EQ(helpers::to_formated_money_text(-1'234'567), "-1,234,567");
    // One decimal is kept below 10 and none from there on: 1.25 rounds to 1.3, and 12.5 to 13. T
    // is the last suffix here, so larger values just grow in front of it.
    for (const auto& [value, text] : cases<std::int64_t>{
             {999, "999"}, {1000, "1K"}, {1250, "1.3K"}, {12'500'000, "13M"}, {2'000'000'000'000'000, "2000T"}})
        EXPECT_EQ(helpers::to_short_number(value), text);
}

TEST(number_texts, the_clamp_keeps_large_negatives)
{
    EXPECT_EQ(helpers::clamped(-1e308), -1e308);
    // Only finite negatives pass unchanged. Negative infinity and NaN both become the positive
    // cap.
    for (const double value : {1.1e307, double(INFINITY), double(-INFINITY), double(NAN)})
        EXPECT_EQ(helpers::clamped(value), 1e307);
}

TEST(number_texts, a_tinted_energy_tag)
{
    using namespace mollarks;
    // The third component is above 1, and the result must still equal the plain energy constant.
    EXPECT_EQ(sprite_in_text::get_energy_colorized({0, 0.98f, 1.5f}), sprite_in_text::energy);
}

} // namespace
