#pragma once

#include "pacing/play_report.h"

#include <string>
#include <vector>

namespace pacing {

// A moment of the game, when the bot reached it, and when it should.
struct mark {
    bool holds() const { return seconds != never && earliest <= seconds && seconds <= latest; }
    std::string describe() const;

    std::string name;
    double seconds = never;
    double earliest = 0;
    double latest = never;
};

// Each of these has the bot play the worlds that it needs.
std::vector<mark> measure_first_two_worlds();
std::vector<mark> measure_third_world();
std::vector<mark> measure_spending_crystals(int world_index);

} // namespace pacing
