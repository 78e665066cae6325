#pragma once

#include <array>
#include <cmath>
#include <string>
#include <string_view>

// A world described in code instead of in tables.
namespace mollarks::game_balance {

struct initial_values {
    std::string_view name;
    double initial_cost = 0;
    double coefficient = 0;
    double initial_time = 0;
    double initial_productivity = 0;
};

inline constexpr std::array<initial_values, 10> m_level_0 = {{
    {"Static Cling", 3.5, 1.11, 1, 1},
    {"Sudden Gust", 55, 1.19, 2, 6},
    {"Cloudburst", 850, 1.18, 5, 40},
    {"Wildfire", 13e3, 1.17, 10, 260},
    {"Landslide", 210e3, 1.16, 20, 1700},
    {"Blizzard", 3.4e6, 1.15, 45, 12e3},
    {"Blackout", 56e6, 1.14, 90, 90e3},
    {"Tornado", 950e6, 1.135, 180, 700e3},
    {"Volcano", 17e9, 1.13, 360, 6e6},
    {"Monster Stomp", 320e9, 1.12, 720, 55e6},
}};

// Something familiar that an amount of energy can be compared with.
struct equivalent {
    double get_atoms() const { return mantissa * std::pow(10.0, exponent); }

    std::string id;
    std::string icon;
    double mantissa = 0;
    double exponent = 0;
};

struct manager_data {
    int m_disaster_index = 0;
    double m_price = 0;
};

} // namespace mollarks::game_balance
