#pragma once

#include "playtest/driver.h"

// Plays at random, launch after launch, and checks between bursts that the game is still sound. See docs/testing.md.
namespace playtest::monkey {

enum class origin {
    early,   // a first launch
    late,    // far into all three worlds, and rich
    switches // the same, as a developer build with every remote switch on
};

struct report {
    int actions = 0;
    int launches = 0;
    std::string failure; // with the seed and the last actions; empty when all went well
};

// Each launch is a process of its own, so the caller must not hold a driver. The data folder must be empty.
report run(options device, origin from, int actions);

} // namespace playtest::monkey
