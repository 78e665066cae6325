#pragma once

#include <optional>
#include <string_view>

// Latitudes and longitudes written as degrees, minutes, seconds and a direction, such as 51°28'40.1"N.
namespace helpers {

struct geo_coordinate {
    float degree = 0;
    float minutes = 0;
    float seconds = 0;
    // 'n', 's', 'e' or 'w'.
    char direction = 'n';
};

// None for a text of another form.
std::optional<geo_coordinate> parse_degree_minutes_seconds(std::string_view text);

// Decimal degrees, negative to the south and the west.
float combine_geographical_coordinates(const geo_coordinate& parts);
std::optional<float> parse_singe_geo_coordinate(std::string_view text);

} // namespace helpers
