/*
 * Runs a rewarded watch from the request to the callback. watch_rewarded counts a pending answer
 * and starts a routine, which shows the opening message, waits for an earlier watch to finish, and
 * then either shows an ad or grants the reward without one. Both branches end in answer, which
 * calls the callback and lowers the count. m_is_watching keeps a second watch waiting while an ad
 * is being handled.
 */
#include "services/ads/ads.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "core/time/network_time.h"
#include "engine/guarded.h"
#include "engine/log.h"
#include "engine/stay_awake.h"
#include "framework/sound/sounder2.h"
#include "services/ads/ad_mediation.h"
#include "services/ads/ad_opening_message_controller.h"
#include "services/ads/ad_showing.h"
#include "services/analytics/analytics.h"

namespace mollarks {
namespace {

constexpr std::int64_t recently_seconds = 3;
constexpr double ad_poll_seconds = 0.25;

// Waits for a routine of the game scene without ending with it, should that scene go.
routine outlive(routine step)
{
    // The step runs as a coroutine of its own and the caller only polls its handle, so a step that
    // is stopped midway ends the wait just as a finished one does.
    const coroutine running = execute(std::move(step));
    co_await until([running] { return !running.is_running(); });
}

routine show_opening_message()
{
    co_await disasters_controller::instance->m_ad_opening_message_controller->show();
}

routine hide_opening_message()
{
    co_await disasters_controller::instance->m_ad_opening_message_controller->hide();
}

routine wait_internet()
{
    co_await game::logic().wait_internet();
}

routine wait_a_little_for_an_ad()
{
    // With 2 seconds configured this polls at most eight times, 0.25 seconds apart. Time spent
    // waiting for the internet is not taken off, and a setting of zero skips the loop.
    for (auto remaining = static_cast<double>(game::config().seconds_to_wait_ads); remaining > 0;
         remaining -= ad_poll_seconds) {
        co_await outlive(wait_internet());
        co_await seconds(ad_poll_seconds);
        if (ad_mediation::instance().is_reward_available())
            break;
    }
}

// The history count and end time are written for any ad shown, the common count only for one that
// paid.
void count_ad(bool rewarded)
{
    if (rewarded) {
        ++game::common().ad_watched_count;
        analytics::on_rewarded_ad_watched();
    }
    ads_save_data& history = game::record().ads_save_data;
    ++history.rewarded_ad_watched_count;
    history.last_time_watch_end = engine::clock::device_time();
    game::save();
}

} // namespace

ads& ads::instance()
{
    static ads facade{};
    return facade;
}

bool ads::ads_available() const
{
    // With always_available_ads the button may show before an ad is loaded, because a watch
    // without an ad still pays. The warm-up comparison is strict: at a setting of 30, exactly 30
    // seconds is still too early.
    if (!enabled())
        return false;

    const config& settings = game::config();
    const bool warmed_up =
        application::instance().m_seconds_since_start > static_cast<float>(settings.seconds_to_wait_ads_after_load);
    return (settings.always_available_ads && warmed_up) || ad_mediation::instance().is_reward_available();
}

bool ads::is_watching() const
{
    return m_is_watching || ad_mediation::instance().m_ad_is_on;
}

bool ads::is_ad_watched_recently() const
{
    // A difference of 2 counts as recent, 3 no longer does.
    return game::now() - m_last_time_ad_watched < recently_seconds;
}

void ads::on_appplication_pause(bool pause_status)
{
    m_app_focused = !pause_status;
    ad_mediation::instance().on_appplication_pause(pause_status);
}

void ads::watch_rewarded(std::function<void(bool)> on_watched)
{
    // Raised before the routine starts, so is_answer_pending already holds when this call returns.
    ++m_answers_pending;
    execute(mediation_watch_rewarded_impl(std::move(on_watched)));
}

routine ads::mediation_watch_rewarded_impl(std::function<void(bool)> on_watched)
{
    co_await outlive(show_opening_message());

    // An earlier watch may still be waiting for a late reward, and one ad must not pay both.
    co_await until([this] { return !m_is_watching; });

    // Refreshed only now, since availability may have changed during the waits above.
    ad_mediation::instance().update_avilability();
    if (ad_mediation::instance().is_reward_available())
        co_await show_ad(std::move(on_watched));
    else
        co_await reward_without_ad(std::move(on_watched));
}

routine ads::reward_without_ad(std::function<void(bool)> on_watched)
{
    co_await wait_a_little_for_an_ad();
    co_await outlive(hide_opening_message());
    // Awaited before the answer, so the watch time is already set when the callback runs.
    co_await last_time_watched_impl();
    answer(on_watched, true);
    analytics::on_rewarded_without_ad_watched();
}

routine ads::show_ad(std::function<void(bool)> on_watched)
{
    // Set before the first wait, so that another watch reaching its check stays there until this
    // ad is over.
    m_is_watching = true;
    sounder2::instance->mute();

    const engine::stay_awake awake("Playing a video");
    // Lives to the end of the routine, and its destructor then cancels the subscriptions to the
    // adapter's signals.
    ad_showing showing;
    co_await showing.show_and_wait();
    engine::log::info("wait for rewarded: step 7");
    co_await outlive(hide_opening_message());
    engine::log::info("wait for rewarded: step 8");
    // Must finish before is_rewarded is read, because a reward may still arrive during it.
    co_await showing.conclude();
    engine::log::info("wait for rewarded: step 9");
    answer(on_watched, showing.is_rewarded());
    // Comes after the answer, so the save inside count_ad also includes what the callback
    // credited.
    count_ad(showing.is_rewarded());
    engine::log::info("wait for rewarded: step 10");

    // An ad that has paid stays on screen until the player closes it.
    co_await until([] { return !ad_mediation::instance().m_ad_is_on; });
    sounder2::instance->unmute();
    m_is_watching = false;
    // Not awaited: the callback has had its answer, and the time recorded is that of the ad's
    // closing.
    execute(last_time_watched_impl());
}

void ads::answer(const std::function<void(bool)>& on_watched, bool rewarded)
{
    engine::guarded("the reward for an ad", [&] { on_watched(rewarded); });
    // Lowered after the call, so the answer still counts as pending while the callback runs.
    --m_answers_pending;
}

routine ads::last_time_watched_impl()
{
    co_await network_time::instance().sync_time(true);
    m_last_time_ad_watched = game::now();
}

} // namespace mollarks
