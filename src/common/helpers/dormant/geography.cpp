/*
 * Reads a coordinate such as 51°28'40.1"N into a signed number of degrees. The text is cut at its
 * signs into three numbers and a direction, which are then combined; a text that does not fit
 * gives no value instead of an exception.
 */
#include "common/helpers/dormant/geography.h"

#include "common/helpers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace helpers {
namespace {

// Kept as strings, since some of these signs take more than one byte.
constexpr std::array<std::string_view, 10> separators = {"°", "º", "'", "\"", "′", "″", "’", "”", ":", ";"};
constexpr std::string_view directions = "nsew";
constexpr float minutes_per_degree = 60;
constexpr float seconds_per_degree = 3600;

// Each sign starts a new part and spaces are dropped. Empty parts are erased at the end, so two
// apostrophes in a row serve as one seconds sign.
std::vector<std::string> split_parts(std::string_view text)
{
    std::vector<std::string> parts(1);
    while (!text.empty()) {
        const auto separator = std::ranges::find_if(separators, [&](auto sign) { return text.starts_with(sign); });
        if (separator != separators.end())
            parts.emplace_back();
        else if (text.front() != ' ')
            parts.back() += text.front();
        text.remove_prefix(separator != separators.end() ? separator->size() : 1);
    }
    std::erase(parts, "");
    return parts;
}

} // namespace

std::optional<geo_coordinate> parse_degree_minutes_seconds(std::string_view text)
{
    const std::vector<std::string> parts = split_parts(text);
    if (parts.size() < 4)
        return std::nullopt;
    // No part is empty, so front is valid, and only the first letter counts: North reads as n.
    // std::tolower needs the unsigned value.
    const auto direction = static_cast<char>(std::tolower(static_cast<unsigned char>(parts[3].front())));
    if (directions.find(direction) == std::string_view::npos)
        return std::nullopt;
    try {
        // string_to_float throws for a part that is not wholly a number.
        return geo_coordinate{string_to_float(parts[0]), string_to_float(parts[1]), string_to_float(parts[2]),
                              direction};
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

float combine_geographical_coordinates(const geo_coordinate& parts)
{
    // 51, 28 and 40.1 give 51 + 0.4667 + 0.0111, about 51.478.
    const float degrees = parts.degree + parts.minutes / minutes_per_degree + parts.seconds / seconds_per_degree;
    return parts.direction == 's' || parts.direction == 'w' ? -degrees : degrees;
}

std::optional<float> parse_singe_geo_coordinate(std::string_view text)
{
    const std::optional<geo_coordinate> parts = parse_degree_minutes_seconds(text);
    return parts ? std::optional(combine_geographical_coordinates(*parts)) : std::nullopt;
}

} // namespace helpers
