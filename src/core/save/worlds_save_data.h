#pragma once

#include "core/save/world_save_data.h"

namespace mollarks {

// One record per world visited so far.
struct worlds_save_data {
    // The record of the world being played, created and saved when it is missing. Ask again after every wait.
    world_save_data& current();

    std::vector<world_save_data> worlds;
};

} // namespace mollarks
