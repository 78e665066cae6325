/*
 * Runs the boosters window. Opening it starts a separate routine that fills the list over several
 * frames while the window appears, and closing it stops that routine. A click on a row starts a
 * static purchase routine, which uses nothing of the window and so can outlast it. Coins are taken
 * by buy_with_coins, and the delivery credits and saves before it shows the reward.
 */
#include "windows/boosters/boosters_controller.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "framework/popups/popups2.h"
#include "services/analytics/analytics.h"
#include "windows/boosters/coin_purchase.h"
#include "windows/boosters/time_warp.h"
#include "windows/rewards/reward_receive_controller.h"
#include "windows/shop_list/shop_list.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(boosters_controller);

using localization::localize;

namespace {

struct booster {
    int size; // days of a warp, or what a multiplier adds
    int price;
};

// Each pair is size and price: {7, 25} sells a warp of seven days for 25 coins.
constexpr booster time_warps[]{{1, 10}, {7, 25}, {14, 40}};
// {12, 50} adds 12 to the permanent multipliers for 50 coins.
constexpr booster multipliers[]{{3, 20}, {12, 50}, {27, 100}};

routine deliver_multiplier(int multiplier)
{
    // Credit and save come before the first wait, as buy_with_coins asks of its deliveries.
    game::world().permanent_multipliers += multiplier;
    game::save();
    co_await show_rewards({.permanent_multipler = multiplier});
}

routine deliver_time_warp(std::string event, double energy)
{
    analytics::log_event(event);
    co_await time_warp::reward_with_time_warp(energy);
}

} // namespace

routine boosters_controller::show()
{
    game::logic().m_changes_notifier.visited("boosters");
    // The rows put their click handlers into this group, so it is emptied before the list is built
    // anew.
    m_subscriptions.cancel();
    bind_close([this] { execute(hide()); });
    bind_with_click(m_crystals_multipliers_button, open_coin_shop);

    // A build still running from an earlier opening would add its rows among the new ones.
    m_building.stop();
    m_scroll.set_number("contentY", 0);
    // Started rather than awaited, so the window appears while the rows are still being added.
    m_building = engine::start_routine(build_list());
    co_await appear();
}

routine boosters_controller::hide()
{
    disasters_controller::instance->on_sliding_window_self_closed();
    // Stopped before the list is cancelled, so no further row arrives during closing.
    m_building.stop();
    m_list->cancel();
    co_await close();
}

// One row a frame, so that the window slides in smoothly.
routine boosters_controller::build_list()
{
    m_list->clear();
    co_await next_frame();
    co_await add_time_warps();
    co_await add_multipliers();
    m_list->add_separator(localize("MIND_CRYSTALS"));
    co_await m_list->add_coin_products_over_frames();
}

routine boosters_controller::add_time_warps()
{
    m_list->add_separator(localize("TIME_WARPS"));
    const auto group = m_list->add_group();
    for (const booster warp : time_warps) {
        co_await next_frame();
        group->add_time_warp_item(m_subscriptions, warp.size, warp.price,
                                  [warp] { execute(on_buy_time_warp(warp.size, warp.price)); });
    }
}

routine boosters_controller::add_multipliers()
{
    m_list->add_separator(localize("MULTIPLIERS"));
    const auto group = m_list->add_group();
    for (const booster multiplier : multipliers) {
        co_await next_frame();
        group->add_multiplier_item(m_subscriptions, multiplier.size, multiplier.price,
                                   [multiplier] { execute(on_buy_multiplier(multiplier.size, multiplier.price)); });
    }
}

routine boosters_controller::on_buy_time_warp(int days, int price)
{
    // Worked out once at the click and handed on, so what is credited is the amount that was
    // checked, however long the prompt stays open.
    const double energy = time_warp::energy_of(std::chrono::days(days));
    // With 0.005 of energy, below the least of 0.01, a player with a free warp or enough coins
    // gets the message and keeps both. One with neither passes on to buy_with_coins, which opens
    // the coin shop.
    const bool is_free = time_warp::count_free(days) > 0;

    // A player who cannot pay is led to the coin shop before anything else.
    if (energy < time_warp::least_energy && (is_free || has_coins(price))) {
        co_await show_message(localize("NO_SENSE_TO_TIMEWARP"));
    } else if (is_free) {
        // The count drops before the delivery starts, so the save inside the delivery stores the
        // used warp together with its energy.
        time_warp::use_free(days);
        co_await deliver_time_warp(fmt::format("use_free_time_warp_{}", days), energy);
    } else {
        co_await buy_with_coins(price,
                                [=] { return deliver_time_warp(fmt::format("buy_time_warp_{}", days), energy); });
    }
    game::save();
}

routine boosters_controller::on_buy_multiplier(int multiplier, int price)
{
    analytics::log_event(fmt::format("buy_multiplier_{}", multiplier));
    co_await buy_with_coins(price, [multiplier] { return deliver_multiplier(multiplier); });
    game::save();
}

} // namespace mollarks
