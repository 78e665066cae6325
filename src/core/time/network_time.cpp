/*
 * Holds the one clock value that the getters read, that the tick moves forward and that a server's
 * answer replaces.
 */
#include "core/time/network_time.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/save/iso_date.h"
#include "framework/log/debug.h"

namespace mollarks {

network_time& network_time::instance()
{
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto* const m_instance = new network_time;
    return *m_instance;
}

bool network_time::is_time_valid(engine::date_time time)
{
    return time > valid_after && time < valid_before;
}

engine::date_time network_time::get_time() const
{
    if (game::config().developer_build && game::system().cheats.use_local_time)
        return engine::clock::device_time();
    return m_time;
}

std::int64_t network_time::get_unix_time() const
{
    return helpers::to_long(get_time());
}

void network_time::tick_delta_time2(double delta_time_in_sec)
{
    // Rounded to the nearest tick; cutting off the fraction would let the clock fall behind a
    // little at each call.
    m_time += std::chrono::round<engine::ticks>(std::chrono::duration<double>(delta_time_in_sec));
}

routine network_time::tick_delta_time(double delta_time_in_sec)
{
    tick_delta_time2(delta_time_in_sec);
    co_return;
}

void network_time::set_timestamp(engine::date_time time)
{
    debug::log("TIME:" + iso_date::write(time));
    m_time = time;
    m_fetched = true;
}

} // namespace mollarks
