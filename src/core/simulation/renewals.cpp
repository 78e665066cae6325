/*
 * Renews what the player gets as time passes: allowances, disaster boosts, free rewards and
 * offers. The public functions compare a day or end time from the save data with the clock and
 * change nothing until it is due, so they can be called on every frame. Allowances and daily slots
 * go by the network clock's day of the year, the rest by end times against game::now(). Sums with
 * stored times saturate, so an extreme number stops at the limit instead of wrapping.
 */
#include "core/simulation/renewals.h"

#include "common/helpers.h"
#include "common/random/probability_random.h"
#include "core/game.h"
#include "core/simulation/saturating.h"
#include "core/time/network_time.h"

#include <algorithm>
#include <chrono>

namespace mollarks::renewals {
namespace {

using game::common;
using game::world;
using namespace std::chrono_literals;

constexpr std::int64_t seconds_per_day = 86400;

enum reward_type { mind_crystals, quick_warps, power_crystals, reward_type_count };
enum offers_version { rotating_offers, first_time_buyer_offer };

// Counts from 1. The offset is added before the time is cut to a day, so it moves the hour at
// which the day turns: at -6h, 1 January 03:00 is still 31 December and gives 365, or 366 in a
// leap year.
std::int64_t day_of_year(std::chrono::hours offset = 0h)
{
    using namespace std::chrono;
    const sys_days day = floor<days>(network_time::instance().get_time() + offset);
    return (day - sys_days(year_month_day(day).year() / January / 1)).count() + 1;
}

void refill(std::int64_t& refill_day, std::int64_t& available, std::int64_t allowance, std::chrono::hours offset)
{
    const std::int64_t today = day_of_year(offset);
    // Any other day refills, not just a later one, so the step from 365 back to 1 counts too.
    if (refill_day == today)
        return;

    refill_day = today;
    available = allowance;
    game::save();
}

std::int64_t random_between(std::int64_t least, std::int64_t most)
{
    const int first = saturating::to_int(static_cast<double>(least));
    // The 1 is added as a double, where the largest 64-bit value cannot overflow, and to_int then
    // clamps the sum. If most is below least, as with 5 and 3, the end is 4 and the result is 5
    // without a draw.
    const int end = saturating::to_int(static_cast<double>(most) + 1);
    return first < end ? helpers::random(first, end) : first;
}

std::int64_t roll_amount(std::int64_t type)
{
    const config& rules = game::config();
    switch (type) {
    case mind_crystals: return random_between(rules.free_reward_crystals_min, rules.free_reward_crystals_max);
    case quick_warps: return random_between(rules.free_reward_warps_min, rules.free_reward_warps_max);
    default: return random_between(rules.free_reward_power_crystals_min, rules.free_reward_power_crystals_max);
    }
}

void roll_daily_slots()
{
    const std::int64_t today = day_of_year();
    bool renewed = false;
    for (std::int64_t index = 0; auto& slot : common().free_rewards) {
        if (slot.day != today) {
            slot.day = today;
            slot.type = std::min<std::int64_t>(index, power_crystals);
            slot.amount = roll_amount(slot.type);
            renewed = true;
        }
        // Skipped slots are counted too, since the type follows from the position: 0, 1, then 2
        // for every later slot.
        ++index;
    }
    if (renewed)
        game::save();
}

void roll_single_reward()
{
    common_save_data& shared = common();
    if (shared.free_reward_end_time >= game::now() || shared.sessions_count < game::config().sessions_for_free_reward)
        return;

    shared.free_reward_end_time = saturating::add(game::now(), game::config().free_reward_duration_s);
    shared.free_reward_type = random_between(0, reward_type_count - 1);
    shared.free_reward_amount = roll_amount(shared.free_reward_type);
    game::save();
}

void offer_boost(world_save_data::disaster_desc& record)
{
    const auto& choices = game::config().disaster_boost.values;
    if (choices.empty())
        return;

    // The draw is over indices, weighted by probability, so that the multiplier and the duration
    // come from the same entry.
    probability_random<int> draw(0);
    for (int index = 0; index < std::ssize(choices); ++index)
        draw.add_value_probability(index, static_cast<float>(choices[index].probability));

    const auto& chosen = choices[draw.get_random_value()];
    record.boost_multiplier = chosen.multiplier;
    record.boost_duration = chosen.duration_s;
}

} // namespace

// By the network clock, the speed boosts turn at 06:00, the profit multipliers at 18:00, the reset
// ads at 00:00 and the after-offline ads at 12:00.
void refill_allowances()
{
    world_save_data& state = world();
    common_save_data& shared = common();
    const config& rules = game::config();

    // Each turns at its own hour, so that something is new whenever the player looks in.
    refill(state.speed_multipliers_day, state.speed_multipliers_available, rules.speed_boost_max_periods, -6h);
    refill(state.profit_multipliers_day, state.profit_multipliers_available, rules.profit_multipliers_available, 6h);
    refill(shared.reset_ads_day, shared.reset_ads_available, rules.reset_ads_available, 0h);
    refill(shared.after_offline_ads_day, shared.after_offline_ads_available, rules.after_offline_ads_available, 12h);
}

void roll_disaster_boosts(std::span<world_save_data::disaster_desc> records)
{
    const std::int64_t time = game::now();
    for (auto& record : records) {
        // An end time of 0 means that no boost is running, so an offer that has a duration is left
        // alone. Clearing the end time below keeps the next call from drawing again.
        const bool has_ended = record.boost_end_time != 0 && record.boost_end_time < time;
        if (has_ended || record.boost_duration == 0) {
            record.boost_end_time = 0;
            offer_boost(record);
        }
    }
}

void roll_free_rewards()
{
    if (game::config().use_separated_free_rewards)
        roll_daily_slots();
    else
        roll_single_reward();
}

void start_special_offer()
{
    common_save_data& shared = common();
    const config& rules = game::config();
    // With an end at 1000 and a pause of 600, the next offer starts at 1601 at the earliest.
    if (rules.special_offers_version != rotating_offers || shared.sessions_count < rules.sessions_for_special_offer ||
        saturating::add(shared.offer_end_time, rules.offer_pause_in_sec) >= game::now())
        return;

    shared.offer_end_time = saturating::add(game::now(), rules.offer_duration_in_sec);
    shared.offer_available = 1;
    shared.offer_initial_count = 1;

    const std::int64_t next = saturating::add(shared.offer_version, 1);
    // With versions 2 to 4 the stored number goes 2, 3, 4, 2. A negative result becomes 0.
    shared.offer_version = std::max<std::int64_t>(0, next > rules.max_offer_version ? rules.min_offer_version : next);
}

// The end time is not cleared here, so once set it bars a second offer even after it has passed.
void start_first_time_offer()
{
    common_save_data& shared = common();
    const config& rules = game::config();
    if (rules.special_offers_version != first_time_buyer_offer || shared.first_time_offer_end_time != 0 ||
        shared.sessions_count < rules.sessions_for_first_time_buyer_offer)
        return;

    shared.first_time_offer_end_time =
        saturating::add(game::now(), saturating::multiply(rules.first_time_buyer_offer_duration_d, seconds_per_day));
}

} // namespace mollarks::renewals
