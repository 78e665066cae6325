#pragma once

#include "engine/clock.h"
#include "engine/routine.h"

#include <string>

namespace mollarks {

// The trusted clock that every timer of the game runs on, so that changing the device's date gains nothing.
// It takes a server's time at each sync and in between moves only with the simulation's tick.
class network_time {
public:
    // A server's or the device's time is believed only between these, both left out; outside them that clock has gone
    // wrong.
    static constexpr engine::date_time valid_after = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
    static constexpr engine::date_time valid_before = std::chrono::sys_days(std::chrono::year(2100) / 1 / 1);

    static network_time& instance();
    static bool is_time_valid(engine::date_time time);

    void create() const {}

    engine::date_time get_time() const;
    std::int64_t get_unix_time() const;

    // Asks each server in turn, for the configured number of tries, and then settles for the device's time. Where that
    // is not believed either, the clock holds the last time that it had, or else the start of the world's absence, so
    // that the absence pays nothing; with neither, it asks again every few seconds until some clock is believed.
    routine sync_time(bool use_backend);
    routine sync_time_using_cloud_functions();
    routine sync_time_using_cloudflare_workers();
    void fetch_from_using_cloud_functions_async(std::function<void(bool, const std::string&)> on_ready);

    // Syncs once with the cloud function, then rests for a second.
    routine update();

    void tick_delta_time2(double delta_time_in_sec);
    routine tick_delta_time(double delta_time_in_sec);
    routine tick() { return tick_delta_time(1); }
    void set_timestamp(engine::date_time time);

    // How the last sync ended. None holds while one is under way.
    bool is_fetched() const { return m_fetched; }
    bool is_used_local_time() const { return m_used_local_time; }
    bool is_held() const { return m_held; }
    bool is_settled() const { return m_fetched || m_used_local_time || m_held; }

private:
    routine try_each_source(bool use_backend, std::int64_t attempt);
    bool accept_server_time(std::string_view milliseconds);
    bool settle_without_a_server(std::int64_t attempt, bool first_round);

    engine::date_time m_time = engine::minimum_date;
    bool m_fetched = false;
    bool m_used_local_time = false;
    bool m_held = false;
};

} // namespace mollarks
