/*
 * Wires the boost buttons and carries out the two that do more than open a window. The ad button
 * pauses its own subscriptions until the ad reports back, and the quick warp either spends one
 * from the stock or leads to the warps window.
 */
#include "core/main_screen/disasters_controller.h"

#include "common/reactive/binders.h"
#include "core/game.h"
#include "framework/popups/popups2.h"
#include "framework/sound/sounder2.h"
#include "services/analytics/analytics.h"
#include "windows/boosters/time_warp.h"
#include "windows/boosters/warps_controller.h"
#include "windows/boosts/boost_controller.h"
#include "windows/boosts/profit_boost_controller.h"
#include "windows/boosts/profit_boost_controller_old.h"
#include "windows/collecting/black_hole_controller.h"

namespace mollarks {

void disasters_controller::bind_boosts()
{
    bind_opener("m_black_hole_button", [this] { return m_black_hole_controller->show_and_wait(); });
    bind_opener("m_warp_button", [this] { return on_quick_time_warp_button(); });
    bind_opener("m_boost_button", [this] { return m_boost_controller->show(); });
    bind_opener("m_profit_boost_button", [this] { return m_profit_boost_controller_old->show(); });
    button_extensions::on_click(child("m_new_profit_boost_button"), m_ad_subscriptions,
                                [this] { on_new_profit_boost_button(); });
}

void disasters_controller::on_new_profit_boost_button()
{
    // Pausing keeps a second click from asking for another ad before the callback below starts the
    // subscriptions again.
    m_ad_subscriptions.pause();
    sounder2::instance->play_button_click();
    // The window opens whatever result the ad reports. The callback captures this, hence the
    // while_alive wrapper.
    profit_boost_controller::watch_add(while_alive([this](bool /*paid*/) {
        m_ad_subscriptions.start();
        execute(m_profit_boost_controller->show());
    }));
}

routine disasters_controller::on_quick_time_warp_button()
{
    if (game::common().quick_warps_available <= 0) {
        execute(m_warps_controller->show_and_wait());
        co_return;
    }

    const std::chrono::duration<double, std::chrono::hours::period> length(game::config().quick_warps_hours);
    const double energy = time_warp::energy_of(length);
    // Checked before the stock is touched, so a refused warp costs nothing.
    if (energy < time_warp::least_energy) {
        co_await show_message("No sense for Time Warp.");
        co_return;
    }

    // Taken before the reward is awaited, so a click during that wait already sees the lower
    // count.
    --game::common().quick_warps_available;
    analytics::log_event("quick_time_warp");
    co_await time_warp::reward_with_time_warp(energy);
}

} // namespace mollarks
