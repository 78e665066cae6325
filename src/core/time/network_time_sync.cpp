/*
 * Sets the clock from a server or, failing that, from the device. sync_time clears the three
 * outcome flags and works in rounds: each runs try_each_source up to the configured number of
 * tries, then settle_without_a_server, and rests if no clock was believed. Both server paths end
 * in accept_server_time, which checks the range before it sets m_time, and the callers learn the
 * outcome by reading m_fetched after the await.
 */
#include "core/time/network_time.h"

#include "common/helpers.h"
#include "core/boot/boot_progress.h"
#include "core/game.h"
#include "engine/pending.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/analytics/analytics.h"
#include "services/cloud/cloud_services.h"

#include <algorithm>
#include <sstream>

namespace mollarks {
namespace {

constexpr float boot_percentage = 20;
constexpr std::int64_t most_tries = std::numeric_limits<std::int32_t>::max();
// While no clock at all is believed, which only a boot can meet, the servers are asked again after this long.
constexpr double seconds_between_rounds = 5;

void report(const std::string& message)
{
    boot_progress::report(boot_percentage, message);
}

// One whole number, with nothing but white space around it.
std::optional<std::int64_t> parse_milliseconds(std::string_view text)
{
    std::istringstream input{std::string(text)};
    std::int64_t milliseconds = 0;
    char surplus = 0;
    // Reading a char skips white space first, so "12 " passes, while "12 3" and "12.5" leave a
    // surplus and are refused.
    if (!(input >> milliseconds) || input >> surplus)
        return std::nullopt;
    return milliseconds;
}

} // namespace

routine network_time::sync_time(bool use_backend)
{
    m_fetched = false;
    m_used_local_time = false;
    m_held = false;

    for (bool first_round = true;; first_round = false) {
        const config& settings = game::config();
        // A negative setting counts as 0 tries, which leads straight to the device's clock.
        const std::int64_t tries = std::clamp<std::int64_t>(settings.num_time_fetches, 0, most_tries);
        const bool has_source = (use_backend && settings.use_cloud_functions_time) || settings.use_cloudflare_time;
        for (std::int64_t attempt = 1; has_source && attempt <= tries; ++attempt) {
            report("wait internet");
            co_await try_each_source(use_backend, attempt);
            if (m_fetched)
                co_return;
        }

        report("wait internet");
        // The number goes on from the tries: after 3 of them the event's name ends in _4.
        if (settle_without_a_server(tries + 1, first_round))
            co_return;
        report("wait for the right date and time");
        co_await seconds(seconds_between_rounds);
    }
}

bool network_time::settle_without_a_server(std::int64_t attempt, bool first_round)
{
    const engine::date_time device = engine::clock::device_time();
    if (is_time_valid(device)) {
        analytics::log_event(fmt::format("using_local_time_{}", attempt));
        m_time = device;
        m_used_local_time = true;
        return true;
    }

    // Later rounds come every few seconds for as long as no clock is believed, so the refusal is
    // reported just once per sync.
    if (first_round) {
        analytics::log_event(fmt::format("device_time_refused_{}", attempt));
        debug::error(fmt::format("the device's clock is wrong: {} s", helpers::to_long(device)));
    }
    // A clock once believed in this launch stood still while the game was away, and a record's absence began at a
    // believed time: from either, the time that the device's clock claims is not paid.
    const engine::date_time absence_start = helpers::to_datetime(game::world().lost_focus_time);
    // A valid m_time has priority, and the start of the absence only fills in for one that is not.
    // If neither is valid, m_held becomes false and sync_time goes on to another round.
    if (!is_time_valid(m_time) && is_time_valid(absence_start))
        m_time = absence_start;
    m_held = is_time_valid(m_time);
    return m_held;
}

routine network_time::try_each_source(bool use_backend, std::int64_t attempt)
{
    if (use_backend && game::config().use_cloud_functions_time) {
        co_await sync_time_using_cloud_functions();
        report(fmt::format("cloud functions ready: {}", m_fetched));
        // The second source is asked only if this one failed or was not used.
        if (m_fetched)
            co_return;
        analytics::log_event(fmt::format("cf_time_failed_{}", attempt));
    }

    report("cloudflare call start");
    if (game::config().use_cloudflare_time) {
        co_await sync_time_using_cloudflare_workers();
        report(fmt::format("cloudflare call ready: {}", m_fetched));
        if (!m_fetched)
            analytics::log_event(fmt::format("cloudflare_time_failed_{}", attempt));
    }
}

routine network_time::sync_time_using_cloud_functions()
{
    report("cloud functions start");
    engine::pending<bool> answered;
    report("call cloud functions");
    // The pending is captured by value, so the callback holds no reference into this coroutine's
    // frame.
    fetch_from_using_cloud_functions_async([answered](bool fetched, const std::string&) { answered.set(fetched); });
    report("cloud functions called");
    co_await answered;
    report("cloud functions ready");
}

void network_time::fetch_from_using_cloud_functions_async(std::function<void(bool, const std::string&)> on_ready)
{
    const auto on_answer = [this, on_ready](const platform::result<std::string>& answer) {
        // Set before on_ready runs, since that lets the waiting coroutine go on and its caller
        // reads m_fetched next. The && keeps a failed answer from being parsed.
        m_fetched = answer.ok() && accept_server_time(answer.value());
        if (!answer.ok())
            debug::error("Cloud Function FAIL: " + answer.error() + "_");
        else if (!m_fetched)
            debug::error("Cloud Function BAD TIME FORMAT");
        on_ready(m_fetched, "");
    };

    try {
        if (const auto functions = platform::services().functions)
            return functions->call("get_time", on_answer);
        debug::error("Cloud Function: function == null");
    } catch (const std::exception& failure) {
        debug::error(fmt::format("Cloud Function: caught exception:{}", failure.what()));
    }
    // Reached when there is no functions service or the call threw. on_ready must still run, or
    // the coroutine that awaits it would never go on.
    m_fetched = false;
    on_ready(false, "");
}

routine network_time::sync_time_using_cloudflare_workers()
{
    report("cloudflare call start 1,");
    engine::pending<platform::result<std::string>> answer;
    platform::services().time->fetch(answer.callback());
    report("cloudflare call start 2,");
    co_await answer;

    report("cloudflare call start 3,");
    report(fmt::format("cloudflare call start: {}", answer.value().ok()));
    // A failure leaves m_fetched untouched, so the caller must have it false beforehand, as
    // sync_time does.
    if (answer.value().ok()) {
        const bool valid = accept_server_time(answer.value().value());
        report(valid ? "cloudflare call start: true valid" : "cloudflare call start: true invalid");
    }
    report("cloudflare call ready");
}

// Unlike sync_time, this leaves m_used_local_time and m_held as they were.
routine network_time::update()
{
    co_await sync_time_using_cloud_functions();
    co_await seconds(1);
}

bool network_time::accept_server_time(std::string_view milliseconds)
{
    const auto count = parse_milliseconds(milliseconds);
    // Unreadable text becomes minimum_date, so that the one range check refuses it along with
    // times out of range. A refusal leaves the clock as it was.
    const auto time = count ? cloud_services::database_timestamp_to_datetime(*count) : engine::minimum_date;
    if (!is_time_valid(time))
        return false;
    m_time = time;
    m_fetched = true;
    return true;
}

} // namespace mollarks
