#pragma once

#include <limits>
#include <vector>

namespace pacing {

constexpr double minute = 60;
constexpr double hour = 60 * minute;
constexpr double day = 24 * hour;
constexpr double never = std::numeric_limits<double>::infinity();

// When the bot reached what, in seconds since it entered the world.
struct play_report {
    double first_manager = never;
    double all_disasters = never;
    double fifty_dark_energy = never;
    double second_world = never;
    double first_power_crystal = never;
    double googol_energy = never;
    double googol_dark_energy = never;
    double game_over = never;

    // One entry for every power crystal, whether made of energy or paid by a group goal.
    std::vector<double> power_crystals;

    // Entry n is when the lifetime energy passed 10^n.
    std::vector<double> decades;

    double longest_wait = 0; // between two purchases
    int time_travels = 0;
};

} // namespace pacing
