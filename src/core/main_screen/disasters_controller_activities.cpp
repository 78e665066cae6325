/*
 * Decides when the main screen opens windows unasked: owed rewards, reminders, start-up offers,
 * the rate prompt and the game-over flow. One routine loops over the recurring steps and awaits
 * them in turn, while another walks once through the start-up sequence. The two meet in
 * is_showing_startup_windows, which holds owed rewards back until that sequence ends. Reminders
 * wait for a free main screen and then look at the game state again, since it can change during
 * the wait.
 */
#include "core/main_screen/disasters_controller.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "framework/log/debug.h"
#include "services/analytics/analytics.h"
#include "services/analytics/notifications.h"
#include "services/cloud/periodic_upload.h"
#include "services/offers/first_time_buyer_special_offer_controller.h"
#include "services/offers/free_reward_controller.h"
#include "services/offers/special_offer_controller.h"
#include "windows/boosts/disaster_boost_controller.h"
#include "windows/info/rate_app_controller.h"
#include "windows/rewards/reward_receive_controller.h"

#include <algorithm>
#include <array>

namespace mollarks {

namespace {

constexpr double seconds_between_passes = 1;
constexpr double seconds_before_startup_window = 0.5;
constexpr std::array sessions_with_rate_prompt{25, 50, 75};

until main_screen_only()
{
    return until(disasters_controller::is_main_screen_only);
}

reward_receive_controller::collection take_pending_rewards()
{
    // The exchange empties the pending reward as it is read, so a later pass cannot hand out the
    // same one again.
    const auto pending = std::exchange(application::instance().m_pending_reward, {});
    // A double holds whole numbers exactly up to 2^53, far beyond the int range, so the detour
    // changes no count that fits an int.
    const auto narrow = [](std::int64_t count) { return saturating::to_int(static_cast<double>(count)); };
    return {.mind_crystals = narrow(pending.mind_crystals),
            .time_warps_1d = narrow(pending.time_warps_1d),
            .time_warps_7d = narrow(pending.time_warps_7d),
            .time_warps_14d = narrow(pending.time_warps_14d),
            .permanent_multipler = narrow(pending.multiplier),
            .power_crystals = narrow(pending.power_crystals),
            .reality_crystals = narrow(pending.reality_crystals)};
}

std::optional<int> pick_unboosted_disaster()
{
    std::vector<int> candidates;
    const auto records = game::logic().disaster_records();
    for (int index = 0; index < std::ssize(records); ++index) {
        // Zero marks a disaster without a boost; a nonzero end time rules it out here without
        // being compared with the clock.
        if (records[index].active && records[index].boost_end_time == 0)
            candidates.push_back(index);
    }
    if (candidates.empty())
        return std::nullopt;
    // The size itself is passed as the upper bound, so this relies on random leaving that bound
    // out.
    return candidates[helpers::random(0, static_cast<int>(candidates.size()))];
}

bool is_free_reward_waiting()
{
    return game::common().free_reward_amount != 0;
}

bool is_session_with_offer()
{
    const std::int64_t period = game::config().show_offer_on_start_every_session;
    const std::int64_t sessions = game::common().sessions_count;
    // A period of 0 would divide by zero, so the session count is tested instead and matches just
    // at 0. With a period of 5, session 10 matches and session 11 does not.
    return (period == 0 ? sessions : sessions % period) == 0;
}

void remind_at(std::int64_t end_time, std::string body)
{
    // An end time of 0 or one already past gives no positive delay and schedules nothing. An end
    // 60 seconds ahead gives a delay of 60.
    if (const std::int64_t delay = end_time - game::now(); delay > 0)
        notifications::instance().push(std::chrono::seconds(delay), std::move(body), "");
}

} // namespace

// Runs without end. Each step is awaited, so a window held open by one step also delays the upload
// check and the other steps.
routine disasters_controller::tick_activities()
{
    periodic_upload upload;
    for (;;) {
        co_await seconds(seconds_between_passes);
        upload.start_if_due();
        co_await show_pending_rewards();
        co_await remind_of_disaster_boost();
        co_await remind_of_free_reward();
    }
}

routine disasters_controller::show_pending_rewards()
{
    // Nothing is taken while the screen is busy: the reward stays pending and the next pass tries
    // again.
    if (!is_main_screen_only() || is_showing_startup_windows || !application::instance().m_pending_reward.is_any())
        co_return;
    debug::log("SHOW REWARDS!");
    co_await show_rewards(take_pending_rewards());
}

routine disasters_controller::remind_of_disaster_boost()
{
    const config& settings = game::config();
    // The counter counts passes, not clock time, and stands still while boosts are switched off.
    // With a setting of 60, passes 1 to 60 return here and pass 61 goes on.
    if (!settings.use_disaster_boosts || ++m_disaster_boost_remainder_timer <= settings.remaind_disaster_boost_sec)
        co_return;

    co_await main_screen_only();
    // Picked after the wait, because a disaster chosen earlier could have been boosted meanwhile.
    if (const auto index = pick_unboosted_disaster())
        co_await m_disaster_boost_controller->show_and_wait(*index);
    m_disaster_boost_remainder_timer = 0;
}

routine disasters_controller::remind_of_free_reward()
{
    // The order of the tests matters: the counter advances just while a reward is waiting.
    if (!is_free_reward_waiting() || ++m_free_reward_remainder_timer <= game::config().remaind_free_reward_sec)
        co_return;

    // The window that is in the way may be the one in which the player takes the reward.
    co_await main_screen_only();
    if (is_free_reward_waiting())
        co_await m_free_reward_controller->show_and_wait(free_reward_controller::single_reward);
    m_free_reward_remainder_timer = 0;
}

routine disasters_controller::show_startup_windows()
{
    // By then the session is counted and the first tick has started the offers that are due.
    co_await next_frame();

    if (!application::instance().m_world_changing) {
        co_await show_startup_offer();
        co_await show_rate_prompt();
    }
    if (game::logic().is_game_over()) {
        co_await main_screen_only();
        // Handed to execute and not awaited, so clearing the flag below does not depend on the end
        // of the game-over flow.
        execute(game::logic().show_game_over());
    }
    // Both branches above lead here; if the flag stayed set, show_pending_rewards would keep
    // returning early.
    is_showing_startup_windows = false;
}

routine disasters_controller::show_startup_offer()
{
    const common_save_data& common = game::common();
    const config& settings = game::config();
    if (!is_session_with_offer() || common.tutorial || !settings.show_offer_on_start)
        co_return;

    // The configured version picks the kind of offer, so at most one of the two flags is true.
    const bool special =
        settings.special_offers_version == 0 && common.offer_end_time >= game::now() && common.offer_available > 0;
    const bool first_time = settings.special_offers_version == 1 && common.first_time_offer_end_time >= game::now();
    if (!special && !first_time)
        co_return;

    co_await seconds(seconds_before_startup_window);
    co_await main_screen_only();
    if (special)
        co_await m_special_offer_controller->show_and_wait();
    else
        co_await m_first_time_buyer_special_offer_controller->show_and_wait();
}

routine disasters_controller::show_rate_prompt()
{
    const std::int64_t session = game::common().sessions_count;
    if (!game::common().show_rate_app || std::ranges::count(sessions_with_rate_prompt, session) == 0)
        co_return;

    // Session 75 is the last in the list, so it turns the prompt off for good, while 25 and 50
    // leave it on.
    if (session == sessions_with_rate_prompt.back())
        game::common().show_rate_app = false;
    analytics::log_event("rate_app_shown_" + std::to_string(session));

    co_await seconds(seconds_before_startup_window);
    co_await main_screen_only();
    co_await m_rate_app_controller->show_and_wait();
}

void disasters_controller::gather_reminders()
{
    remind_at(game::world().speed_multipliers_end_time, "Speed Boost has ended. Don't forget to renew it!");
    remind_at(game::world().profit_multipliers_end_time, "Boost has ended. Don't forget to renew it!");
    remind_at(game::common().free_reward_end_time, "Free reward is available!");
}

} // namespace mollarks
