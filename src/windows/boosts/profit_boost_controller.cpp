/*
 * Turns a watched ad into profit boost time and shows how much time is stored. The amounts are
 * worked out from the save record and the configuration at each call, so the time methods are
 * static and keep no state of their own. A click pauses the ad button, watch_add asks for the ad,
 * and a paid answer starts add_profit_boost before the button is released again.
 */
#include "windows/boosts/profit_boost_controller.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "framework/popups/popups2.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "windows/boosts/timed_boost.h"

namespace mollarks {

ENGINE_COMPONENT(profit_boost_controller);

void profit_boost_controller::watch_add(std::function<void(bool)> on_ready)
{
    ads::instance().watch_rewarded([on_ready = std::move(on_ready)](bool paid) {
        if (paid) {
            analytics::log_event("ad_profit_boost_rewarded");
            execute(add_profit_boost());
        }
        on_ready(paid);
    });
}

routine profit_boost_controller::add_profit_boost()
{
    const std::int64_t period = period_to_add();
    if (period == 0)
        co_return;

    // Must be read before the boost is stored, because afterwards time_remain is no longer zero.
    const bool starts_now = time_remain() == 0;
    game::logic().on_profit_boosted(/*used_ads=*/true, period);
    // If time has run off a boost that only began here, the loss is put back: with a period of
    // 14400 and 13800 left, another 600 are added. A boost that was already running gets no such
    // top-up.
    co_await catch_up_with_clock([=] {
        if (starts_now && time_remain() < period)
            game::logic().on_profit_boosted(/*used_ads=*/true, period - time_remain());
    });
    co_await show_message(time_added_message);
}

std::int64_t profit_boost_controller::time_remain()
{
    return profit_boost.seconds_left();
}

std::int64_t profit_boost_controller::max_adding_period()
{
    return saturating::multiply(game::config().profit_boost_h, seconds_per_hour);
}

std::int64_t profit_boost_controller::total_max_duration()
{
    return saturating::multiply(game::config().profit_multipliers_available, max_adding_period());
}

// The last ad before the cap adds only what still fits: with 4 hours per ad, a cap of 24 and 22
// left, it gives 7200 seconds. At or above the cap the result is 0, and add_profit_boost then does
// nothing.
std::int64_t profit_boost_controller::period_to_add()
{
    const std::int64_t room = saturating::subtract(total_max_duration(), time_remain());
    return std::max<std::int64_t>(0, std::min(max_adding_period(), room));
}

float profit_boost_controller::get_progress()
{
    return share(time_remain(), total_max_duration());
}

void profit_boost_controller::update() const
{
    m_show_ad_button.set_interactable(can_watch_ad());
    m_button_text.set_text("Add " + helpers::seconds_to_formated_time(period_to_add(), 2, true) + "!");
    m_timer.set_text(helpers::seconds_to_formated_time(time_remain(), 3, true));
    m_progress_current.set_fill(get_progress());
    m_progress_next.set_fill(share(time_remain() + period_to_add(), total_max_duration()));
}

void profit_boost_controller::bind_buttons()
{
    bind_button(m_show_ad_button, m_ad_subscriptions, [this] {
        m_ad_subscriptions.pause();
        // Runs for an unpaid ad too, otherwise the button would stay paused. Only this part needs
        // the popup; the reward in watch_add captures nothing of it.
        watch_add(while_alive([this](bool /*paid*/) { m_ad_subscriptions.start(); }));
    });
}

} // namespace mollarks
