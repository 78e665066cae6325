/*
 * Looks up the configuration, the simulation and the clock afresh at each call, so a replaced
 * simulation is found by the next call.
 */
#include "core/game.h"

#include "core/time/network_time.h"
#include "framework/context/context.h"

namespace mollarks::game {

mollarks::config& config()
{
    return context::current().m_config;
}

mollarks::logic& logic()
{
    const auto& simulation = application::instance().logic;
    if (!simulation)
        throw engine::object_gone();
    return *simulation;
}

std::int64_t now()
{
    return network_time::instance().get_unix_time();
}

} // namespace mollarks::game
