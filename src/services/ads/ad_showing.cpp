/*
 * Follows a single rewarded ad from start to verdict. show_and_wait records the start, subscribes
 * to the adapter's signals, shows the ad and waits until one of three flags is set. conclude can
 * then grant a reward that comes after the close some more time, and logs an ad that ended without
 * one. The signal handlers write both the flags and the times in the saved record.
 */
#include "services/ads/ad_showing.h"

#include "core/game.h"
#include "framework/log/debug.h"
#include "services/ads/ad_mediation.h"
#include "services/analytics/analytics.h"

namespace mollarks {
namespace {

constexpr int late_reward_steps = 10;

// Returns a reference into the record, so that writes through it change what is saved.
ads_save_data& history()
{
    return game::record().ads_save_data;
}

} // namespace

// The numbered log lines tell how far a show got when an SDK hangs.
routine ad_showing::show_and_wait()
{
    note_start();
    debug::error("AAA 0");
    // Subscribed before the show, because the SDK may send a signal while show_rewarded is still
    // running.
    follow_signals();
    debug::error("AAA 1");

    ad_mediation& adapter = ad_mediation::instance();
    adapter.show_rewarded();
    debug::error("AAA 2");

    // Without a ready ad no signal would ever come and the wait below would not end, so this case
    // counts as failed. An ad that was already hidden also has the flag off, hence the second
    // test.
    const bool found_no_ad = !adapter.m_ad_is_on && !m_hidden;
    m_failed |= found_no_ad;
    co_await until([this] { return m_rewarded || m_hidden || m_failed; });
    debug::error("AAA 3");
}

void ad_showing::note_start()
{
    const ad_mediation& adapter = ad_mediation::instance();
    // Copied now, since a hidden ad triggers the next load, which can replace the adapter's name
    // before conclude uses it.
    m_network = adapter.m_loaded_ad_network;
    history().last_time_watch_start = engine::clock::device_time();
    history().last_time_watched_ad_unit = adapter.m_loaded_ad_ad_unit;
    history().last_time_watched_creative = adapter.m_loaded_ad_creative;
    history().last_time_watched_placement = adapter.m_loaded_ad_placement;
    history().last_time_watched_network = m_network;
    // Saved before the ad appears, so the record tells which ad was started even if the game does
    // not survive it.
    game::save();
    analytics::log_event("applovin_rewarded_start");
}

void ad_showing::follow_signals()
{
    const ad_mediation& adapter = ad_mediation::instance();
    adapter.on_video_failed.subscribe(m_subscriptions, [this] {
        history().last_time_failed = engine::clock::device_time();
        debug::error("!!!!!!!!!!!!!failed");
        m_failed = true;
    });
    adapter.on_video_hidden.subscribe(m_subscriptions, [this] {
        history().last_time_hidden = engine::clock::device_time();
        debug::error("!!!!!!!!!!!!!hidden");
        m_hidden = true;
    });
    adapter.on_video_do_reward.subscribe(m_subscriptions, [this] {
        history().last_time_rewarded = engine::clock::device_time();
        debug::error("!!!!!!!!!!!!!rewarded");
        m_rewarded = true;
        analytics::log_event("applovin_rewarded_end");
    });
}

routine ad_showing::conclude()
{
    // With neither a reward nor a failure, the ad was closed, and some networks' reward signals
    // can follow the close.
    if (game::config().use_reward_close_hack && !m_rewarded && !m_failed)
        co_await wait_for_late_reward();
    // Read again after the wait, in which the reward handler may have set it; a failed show is
    // logged here too.
    if (!m_rewarded)
        analytics::log_event("ad_finished_without_reward_" + ad_mediation::get_network_name_alias(m_network));
}

routine ad_showing::wait_for_late_reward()
{
    const std::chrono::duration<double> patience = std::chrono::milliseconds(game::config().delay_after_ad_close_ms);
    int step = 0;
    // Waiting in ten parts lets a reward end the wait early. With a delay of 2000 ms each part
    // lasts 0.2 seconds, and a reward during the third part logs "close_before_reward_3".
    for (; step < late_reward_steps && !m_rewarded; ++step)
        co_await seconds(patience.count() / late_reward_steps);
    analytics::log_event(m_rewarded ? "close_before_reward_" + std::to_string(step) : "close_before_reward_false");
}

} // namespace mollarks
