#pragma once

#include "engine/clock.h"
#include "engine/routine.h"

namespace mollarks {

// The trusted clock that every timer of the game runs on, so that changing the device's date gains nothing.
// It takes a server's time at each sync and in between moves only with the simulation's tick.
class network_time {
public:
    static network_time& instance();
    static bool is_time_valid(engine::date_time time);

    void create() const {}

    engine::date_time get_time() const;
    std::int64_t get_unix_time() const;

    void tick_delta_time2(double delta_time_in_sec);
    void set_timestamp(engine::date_time time);

    // How the last sync ended. Neither holds while one is under way.
    bool is_fetched() const { return m_fetched; }
    bool is_used_local_time() const { return m_used_local_time; }

private:
    engine::date_time m_time = engine::minimum_date;
    bool m_fetched = false;
    bool m_used_local_time = false;
};

} // namespace mollarks
