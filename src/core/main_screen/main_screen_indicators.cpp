/*
 * Copies the current save record, world state and configuration into the labels, timers and
 * holders of the main screen. apply_configuration makes the choices that depend on settings, such
 * as which of two rival buttons exists, and refresh then repeats the rest by calling one show
 * method per group. Nothing is cached between calls, so a change in the record appears at the next
 * refresh. Some show methods leave nodes alone that apply_configuration has already hidden, so it
 * has to run first.
 */
#include "core/main_screen/main_screen_indicators.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "services/ads/ads.h"
#include "services/offers/free_reward_controller.h"
#include "windows/achievements/main_character_controller.h"
#include "windows/boosts/profit_boost_controller.h"

#include <array>

namespace mollarks {

namespace {

// A multiplier above this is a running boost.
constexpr double boosted_above = 1.01;

// Indexed by the number of the world's upgrade_type, so the order must match it: 3 gives "Next".
// The lookup uses at(), which throws for anything past 4 instead of reading beyond the array.
constexpr std::array upgrade_type_names{"x1", "x10", "x100", "Next", "Max"};

std::string time_until(std::int64_t end_time)
{
    const std::int64_t now = game::now();
    // A moment already past gives an empty text, not a negative time. With an end of 1000, a now
    // of 940 formats 60 seconds, 1000 formats zero and 1001 gives "".
    return end_time < now ? "" : helpers::seconds_to_formated_time(end_time - now, 2, true);
}

} // namespace

void main_screen_indicators::apply_configuration() const
{
    const config& settings = game::config();
    child("m_old_numbers_format_holder").set_active(!settings.use_new_numbers_format);
    child("m_new_numbers_format_holder").set_active(settings.use_new_numbers_format);

    // A holder needs both the setting and a slot in the record: with three holders and two stored
    // rewards the third stays hidden.
    for (std::size_t slot = 0; slot < m_free_reward_holders.size(); ++slot)
        m_free_reward_holders[slot].set_active(settings.use_separated_free_rewards &&
                                               slot < game::common().free_rewards.size());
    m_free_reward_holder.set_active(!settings.use_separated_free_rewards);

    // The parent is switched, so whatever surrounds the button disappears with it.
    child("m_boost_button").parent().set_active(settings.use_speed_boost);
    m_new_profit_boost_button.set_active(settings.use_new_profit_boost);
    child("m_profit_boost_button").set_active(!settings.use_new_profit_boost);
    child("m_black_hole_button").parent().set_active(settings.use_black_hole);
}

void main_screen_indicators::refresh() const
{
    const common_save_data& common = game::common();
    m_game_over_holder.set_active(game::logic().is_game_over());
    // Quick warps and the indicators stay out of sight for as long as the tutorial is still to be
    // run.
    m_quick_time_warp_holder.set_active(!common.tutorial);
    m_indicators_holder.set_active(!common.tutorial);
    m_warps_count.set_text(std::to_string(common.quick_warps_available));
    m_rank.set_text(std::to_string(main_character_controller::get_rank()));
    m_upgrade_type_text.set_text(upgrade_type_names.at(static_cast<std::size_t>(game::world().upgrade_type)));

    show_free_rewards();
    show_offers();
    show_speed_boost();
    show_profit_boost();
    show_run_all();
}

void main_screen_indicators::show_free_rewards() const
{
    const common_save_data& common = game::common();
    // With the single reward, its holder follows the amount, where 0 means nothing to collect. The
    // separate slots are left untouched here, since apply_configuration has hidden them.
    if (!game::config().use_separated_free_rewards) {
        m_free_reward_holder.set_active(common.free_reward_amount != 0);
        m_free_reward_timer.set_text(free_reward_controller::get_time_remain_string(2));
        return;
    }
    // Bounded by the shorter of the two lists, as the record and the screen may differ in length.
    // A slot with day 60 and day_rewarded 59 is shown; once day_rewarded is 60 too, it is hidden.
    for (std::size_t slot = 0; slot < std::min(common.free_rewards.size(), m_free_reward_holders.size()); ++slot)
        m_free_reward_holders[slot].set_active(common.free_rewards[slot].day_rewarded != common.free_rewards[slot].day);
}

void main_screen_indicators::show_offers() const
{
    const common_save_data& common = game::common();
    const config& settings = game::config();

    // Version 0 belongs to this offer and version 1 to the one below, so the two are never shown
    // together, and any other version shows neither. The end second itself still counts as
    // running, which agrees with time_until.
    m_special_offer_holder.set_active(settings.special_offers_version == 0 && common.offer_available > 0 &&
                                      common.offer_end_time >= game::now());
    m_special_offer_timer.set_text(time_until(common.offer_end_time));

    // An offer that has not started has an end time of 0, which lies in the past and therefore
    // keeps the holder hidden and the timer empty.
    m_first_time_buyer_special_offer_holder.set_active(
        settings.special_offers_version == 1 && common.sessions_count >= settings.sessions_for_first_time_buyer_offer &&
        common.first_time_offer_end_time >= game::now());
    m_first_time_buyer_special_offer_timer.set_text(time_until(common.first_time_offer_end_time));
}

void main_screen_indicators::show_speed_boost() const
{
    // Offered only in the first world, and only after enough sessions.
    m_speed_boost_holder.set_active(game::common().sessions_count >= game::config().sessions_for_speed_boost &&
                                    game::common().world_index == 0);
    // With the setting off, apply_configuration has already hidden the parent of the boost button,
    // so the faces and the timer need no update.
    if (!game::config().use_speed_boost)
        return;

    // The multiplier decides, not the end time: 2 counts as boosted and 1 does not. The small
    // margin keeps a value that is 1 apart from rounding from counting as a boost.
    const bool boosted = game::world().speed_multipliers > boosted_above;
    m_boost_timer_holder.set_active(boosted);
    m_speed_boost_active_holder.set_active(boosted);
    m_speed_boost_not_active_holder.set_active(!boosted);
    m_boost_timer.set_text(time_until(game::world().speed_multipliers_end_time));
}

void main_screen_indicators::show_profit_boost() const
{
    m_profit_boost_holder.set_active(game::common().sessions_count >= game::config().sessions_for_profit_boost);

    const bool boosted = game::world().profit_multipliers > boosted_above;
    // Only the view of the button in use is updated; apply_configuration keeps the other button
    // hidden.
    const profit_boost_view& view = game::config().use_new_profit_boost ? m_new_profit_boost : m_profit_boost;
    // Exactly one of the two faces is on at a time.
    view.first_time_holder.set_active(!boosted);
    view.add_time_holder.set_active(boosted);
    view.timer.set_text(boosted ? time_until(game::world().profit_multipliers_end_time) : "");
    m_new_profit_boost_progress.set_fill(profit_boost_controller::get_progress());
    // The new button can be pressed only while an ad is available, so this has to be asked again
    // at each refresh.
    m_new_profit_boost_button.set_interactable(ads::instance().ads_available());
}

void main_screen_indicators::show_run_all() const
{
    m_run_all_count.set_text(std::to_string(disasters_controller::num_waiting_to_run()));
    m_run_all_object.set_active(false);
    // The result may be empty, in which case the icon keeps its last sprite. Otherwise it is an
    // index into the simulation's list of disasters.
    if (const auto next = disasters_controller::next_waiting_to_run())
        m_run_all_icon.set_sprite(game::logic().m_disasters[*next].icon);
}

} // namespace mollarks
