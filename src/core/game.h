#pragma once

#include "core/application.h"
#include "core/config/config.h"

// Short ways to what nearly every screen needs: `game::common().crystals -= price; game::save();`.
// A world change replaces the world's record and the simulation, so ask for those again after every wait.
namespace mollarks::game {

inline save_data& record()
{
    return application::instance().data;
}

inline system_save_data& system()
{
    return record().system;
}

inline common_save_data& common()
{
    return record().common;
}

inline world_save_data& world()
{
    return record().worlds.current();
}

inline bool save()
{
    return application::instance().save();
}

mollarks::config& config();

// While there is no simulation, this quietly ends the routine or handler that asked.
mollarks::logic& logic();

// The trusted time in Unix seconds.
std::int64_t now();

} // namespace mollarks::game
