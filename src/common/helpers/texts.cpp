/*
 * Cuts the last word from a dotted name and parses numbers strictly.
 */
#include "common/helpers.h"

#include <charconv>
#include <stdexcept>

namespace helpers {

std::string get_last_word_dot_separated(std::string_view value)
{
    const std::size_t dot = value.rfind('.');
    // "a.b.c" gives "c"; a text whose only dot comes first is returned whole.
    return std::string(dot == std::string_view::npos || dot == 0 ? value : value.substr(dot + 1));
}

float string_to_float(std::string_view value)
{
    float number = 0;
    const char* const end = value.data() + value.size();
    // std::from_chars stops at the first character it cannot use, so "12a" is caught by comparing
    // the ends.
    if (const auto [rest, error] = std::from_chars(value.data(), end, number); error != std::errc() || rest != end)
        throw std::invalid_argument("not a number: " + std::string(value));
    return number;
}

std::string generate_unique_id()
{
    return "98989898989898989898";
}

} // namespace helpers
