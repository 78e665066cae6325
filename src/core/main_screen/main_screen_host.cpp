/*
 * Answers the simulation's questions and carries out its requests by forwarding them to the main
 * screen, its windows and the service classes. The host keeps no state of its own: the answers are
 * read afresh on each call from singletons and static flags. Requests that return a routine end
 * when the window or popup behind them does, so the simulation can wait for the player, while the
 * others return at once.
 */
#include "core/main_screen/main_screen_host.h"

#include "core/boot/startup_screen.h"
#include "core/main_screen/disasters_controller.h"
#include "framework/dialogs/wait_internet_connection.h"
#include "framework/popups/popups2.h"
#include "platform/deployment.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "services/analytics/mmp.h"
#include "services/offers/free_reward_controller.h"
#include "services/offers/special_offer_controller.h"
#include "services/social/games_service.h"
#include "services/store/purchaser.h"
#include "windows/collecting/after_offline_controller.h"
#include "windows/game_over/game_over_controller.h"
#include "windows/info/energy_level_notification.h"
#include "windows/rewards/reward_receive_controller.h"

namespace mollarks {

bool main_screen_host::has_focus() const
{
    // The instance is checked first, so the answer is simply false while there is no main screen.
    // The methods below that reach through the instance make no such check and need the screen to
    // exist.
    return disasters_controller::instance && disasters_controller::instance->m_has_focus;
}

bool main_screen_host::is_main_screen_only() const
{
    return disasters_controller::is_main_screen_only();
}

bool main_screen_host::is_busy_with_ad_or_purchase() const
{
    const ads& videos = ads::instance();
    // Covers an ad from the request through the viewing to a while afterwards; the purchaser is
    // asked only when no ad condition holds.
    return videos.is_answer_pending() || videos.is_watching() || videos.is_ad_watched_recently() ||
           purchaser::instance->is_purchasing();
}

bool main_screen_host::blocks_free_reward_renewal() const
{
    return free_reward_controller::s_block_renew;
}

bool main_screen_host::blocks_special_offer_renewal() const
{
    return special_offer_controller::s_block_renew;
}

void main_screen_host::log_event(const std::string& name)
{
    analytics::log_event(name);
}

void main_screen_host::on_achievement(const std::string& name)
{
    analytics::on_achievement(name);
}

void main_screen_host::complete_basic_achievement(const std::string& name)
{
    games_service::complete_basic_achievement(platform::deployment(name));
}

void main_screen_host::attribute_world_unlock(int world_index)
{
    // Worlds count from 0, so index 1 is the second world. Every other index is reported as the
    // third, so callers should pass only 1 or 2.
    world_index == 1 ? mmp::on_second_world_unlocked() : mmp::on_third_world_unlocked();
}

void main_screen_host::on_loading_progress()
{
    startup_screen::loading(0, "");
}

void main_screen_host::on_ticked()
{
    disasters_controller::instance->m_ticked = true;
}

routine main_screen_host::show_reward(std::int64_t mind_crystals, std::int64_t power_crystals)
{
    // Hands on the routine of show_rewards instead of awaiting it here. Both amounts are narrowed
    // to 32 bits, so they must not exceed 2147483647.
    return show_rewards({.mind_crystals = static_cast<std::int32_t>(mind_crystals),
                         .power_crystals = static_cast<std::int32_t>(power_crystals)});
}

void main_screen_host::show_level_notice(const std::string& message)
{
    disasters_controller::instance->m_energy_level_notification->show(message);
}

routine main_screen_host::show_game_over()
{
    co_await disasters_controller::instance->m_game_over_controller->show_and_wait();
}

routine main_screen_host::show_offline_earnings()
{
    co_await disasters_controller::instance->m_after_offline_controller->show_and_wait();
}

routine main_screen_host::show_connection_popup()
{
    // The popup is obtained from popups2 by its type, not from a member of the main screen.
    co_await popups2::instance->unique<wait_internet_connection>()->show_and_wait_connection();
}

} // namespace mollarks
