/*
 * Asks a time server on another thread and passes a valid answer to the network clock, leaving
 * exactly one of three flags set.
 */
#include "core/time/dormant/spare_time_sources.h"

#include "core/time/network_time.h"
#include "framework/log/debug.h"

#include <future>

namespace mollarks {

routine spare_time_sources::sync_time_using_time_server(std::string host, std::uint16_t port)
{
    auto query = std::async(std::launch::async, platform::get_utc_from_server, host, port);
    // A zero wait only polls, so the calling thread is not blocked while the query runs.
    co_await until([&] { return query.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });

    const auto time = query.get();
    d0 = time && network_time::is_time_valid(*time);
    d1 = time && !d0;
    d2 = !time;
    if (d0)
        network_time::instance().set_timestamp(*time);
    else
        debug::error((d1 ? "TIME FETCH FAILED 1: " : "TIME FETCH FAILED 0: ") + host);
}

} // namespace mollarks
