/*
 * Derives durations, multipliers, production and costs from the save records and the balance
 * tables. `update_production` and `update_cost` store their results in each disaster's record, so
 * they must run again after a change to levels, upgrades, crystals or boosts; the other functions
 * compute on demand. Speed acts in one of two places: it shortens the cycle of an ordinary
 * disaster, but multiplies the production of a continuous one. `get_energy_after_time` combines
 * the stored production with the current durations and changes nothing.
 */
#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"

#include <algorithm>
#include <cmath>

namespace mollarks {
namespace {

using game::common;
using game::world;
using helpers::clamped;
using upgrade_type = logic::upgrade_data::type_t;

constexpr double continuous_below_seconds = 0.45;
constexpr double crystal_decimals = 0.77;

// Visits the bought upgrades of a table in the order of their purchase.
void for_each_bought(const std::vector<logic::upgrade_data>& table, const std::vector<int>& bought, auto visit)
{
    for (const int index : bought) {
        // Indices come from the save, so one that the table has no row for is ignored.
        if (index >= 0 && index < std::ssize(table))
            visit(table[index]);
    }
}

void for_each_bought(const logic& simulation, auto visit)
{
    const world_save_data& record = world();
    for_each_bought(simulation.m_all_energy_upgrades, record.actived_upgrades, visit);
    for_each_bought(simulation.m_all_dark_energy_upgrades, record.actived_dark_upgrades, visit);
}

double with_decimals(double factor, bool use_decimal)
{
    // With the option on, a factor of 7 becomes 7.77.
    return use_decimal && game::config().add_decimals_for_crystal_upgrade ? factor + crystal_decimals : factor;
}

double power_tier_factor(std::int64_t tier)
{
    switch (tier) {
    case 1: return static_cast<double>(game::config().crystal_upgrade_1_x);
    case 2: return static_cast<double>(game::config().crystal_upgrade_2_x);
    case 3: return static_cast<double>(game::config().crystal_upgrade_3_x);
    // Covers tier 0 as well as values outside 1 to 3.
    default: return static_cast<double>(game::config().crystal_upgrade_0_x);
    }
}

double developer_factor()
{
    return game::config().developer_build ? game::system().cheats.multiplier : 1;
}

} // namespace

bool logic::is_disaster_boosted(int i) const
{
    // The clock is not consulted: a boost counts until its end time is set back to 0.
    return world().disasters.at(i).boost_end_time != 0;
}

double logic::get_duration(int i) const
{
    const disaster_desc& record = world().disasters.at(i);
    const double boost = is_disaster_boosted(i) ? record.boost_multiplier : 1;
    // Speed factors divide the base duration: 12 seconds with a world boost of 2 and milestones
    // worth 3 take 2 seconds. The lower limit of 1 keeps an unset world boost of 0 from dividing
    // by zero.
    return record.duration / (boost * std::max(world().speed_multipliers, 1.0) *
                              get_accumulated_levels_multiplier(i, multiplier_type::speed) *
                              get_accumulated_all_levels_multiplier(multiplier_type::speed));
}

bool logic::is_small_duration(int i) const
{
    return get_duration(i) < continuous_below_seconds;
}

bool logic::is_continuous(int i) const
{
    // Needs a manager too, because without one a disaster stops after each cycle, however short.
    return world().disasters.at(i).has_manager && is_small_duration(i);
}

double logic::get_accumulated_levels_multiplier(int i, multiplier_type type) const
{
    const auto records = disaster_records();
    // An inactive disaster gets no help from milestones, not even from those of other disasters.
    if (i >= std::ssize(records) || !records[i].active)
        return 1;

    double product = 1;
    for (const auto& [owner, milestone] : m_milestone_effects[i]) {
        // The list holds the milestones that help disaster `i`, but whether one is reached depends
        // on the level of its owner, which may be another disaster.
        if (milestone.m_multiplier_type == type && records[owner].level >= milestone.m_level)
            product *= milestone.m_multiplier;
    }
    return product;
}

std::span<const logic::all_levels_reward> logic::reached_group_goals() const
{
    // The weakest disaster decides: levels 30, 25 and 60 reach the goals at 10 and 25, but not the
    // one at 50. Without records the limit stays at the largest int and the whole table counts as
    // reached.
    int lowest_level = std::numeric_limits<int>::max();
    for (const disaster_desc& record : disaster_records())
        lowest_level = std::min(lowest_level, record.level);

    // Relies on the goals being sorted by rising level, since the search stops at the first one
    // out of reach. The result points into the table.
    const auto first_unreached = std::ranges::find_if(
        m_all_levels_reward, [&](const all_levels_reward& goal) { return goal.m_level > lowest_level; });
    return {m_all_levels_reward.begin(), first_unreached};
}

double logic::get_accumulated_all_levels_multiplier(multiplier_type type) const
{
    double product = 1;
    for (const all_levels_reward& goal : reached_group_goals()) {
        if (goal.m_multiplier_type == type)
            product *= goal.m_multiplier;
    }
    return product;
}

const logic::all_levels_reward* logic::get_the_reward_all_disasters_achieved() const
{
    const auto reached = reached_group_goals();
    return reached.empty() ? nullptr : &reached.back();
}

bool logic::is_all_group_rewards_achieved() const
{
    const all_levels_reward* reached = get_the_reward_all_disasters_achieved();
    // A non-null `reached` proves that the table has entries, which `back` requires.
    return reached && reached == &m_all_levels_reward.back();
}

double logic::get_accumulated_upgrades_multiplier(int i) const
{
    if (!world().disasters.at(i).active)
        return 1;

    double product = 1;
    for_each_bought(*this, [&](const upgrade_data& upgrade) {
        if (upgrade.m_type == upgrade_type::multiplier_all ||
            (upgrade.m_type == upgrade_type::multiplier_disaster && upgrade.m_disaster == i))
            product *= upgrade.m_value;
    });
    return product;
}

double logic::get_accumulated_dark_energy_effectiveness() const
{
    double percent = m_start_dark_energy_effectiveness;
    // Percentages add up rather than multiply: a start of 2 with upgrades of 1 and 3 gives 6.
    for_each_bought(*this, [&](const upgrade_data& upgrade) {
        if (upgrade.m_type == upgrade_type::dark_energy)
            percent += upgrade.m_value;
    });
    return percent;
}

double logic::get_dark_energy_percentage_profit() const
{
    return get_accumulated_dark_energy_effectiveness() / 100;
}

double logic::get_dark_energy_factor() const
{
    // The added 1 keeps production unchanged without dark energy. At 2 percent, 500 dark energy
    // gives 500 * 2 / 100 + 1 = 11.
    return world().dark_energy * get_accumulated_dark_energy_effectiveness() / 100 + 1;
}

int logic::get_accumulated_additional_energy_levels_from_de_upgrades(int i) const
{
    // Summed as a double and narrowed at the end, so many large upgrades cannot overflow an int on
    // the way.
    double levels = 0;
    for_each_bought(m_all_dark_energy_upgrades, world().actived_dark_upgrades, [&](const upgrade_data& upgrade) {
        if (upgrade.m_type == upgrade_type::level_up && upgrade.m_disaster == i)
            levels += saturating::to_int(upgrade.m_value);
    });
    return saturating::to_int(levels);
}

int logic::get_levels_count_for_cost_calculating(int i) const
{
    // Levels granted by dark energy upgrades do not make the next ones dearer: level 30 with 10 of
    // them is priced as level 20. The result stops at 0 when they exceed the level.
    const double free_levels = get_accumulated_additional_energy_levels_from_de_upgrades(i);
    return saturating::to_int(std::max(0.0, world().disasters.at(i).level - free_levels));
}

bool logic::is_all_disasters_used_reality_crystal() const
{
    // Also true when there are no records.
    return std::ranges::all_of(disaster_records(),
                               [](const disaster_desc& record) { return record.crystal_upgrades_count != 0; });
}

bool logic::is_all_disasters_fully_upgraded_with_crystals() const
{
    return world().power_crystal_upgrades >= last_power_tier;
}

double logic::get_reality_crystals_upgrade_multiplier(int i, bool use_decimal) const
{
    return world().disasters.at(i).crystal_upgrades_count > 0 ? with_decimals(reality_crystal_factor, use_decimal) : 1;
}

double logic::get_power_crystals_upgrade_multiplier(bool use_decimal) const
{
    return with_decimals(power_tier_factor(world().power_crystal_upgrades), use_decimal);
}

double logic::get_next_power_crystals_upgrade_multiplier(bool use_decimal) const
{
    const std::int64_t tier = world().power_crystal_upgrades;
    // Gives 1 when there is no next tier, so at tier 3 the result is neutral.
    return tier >= 0 && tier < last_power_tier ? with_decimals(power_tier_factor(tier + 1), use_decimal) : 1;
}

double logic::get_crystals_upgrade_multiplier(int i, bool use_decimal) const
{
    // Once each disaster has used a reality crystal, the shared power crystal factor replaces the
    // individual ones; the two are not multiplied together.
    return is_all_disasters_used_reality_crystal() ? get_power_crystals_upgrade_multiplier(use_decimal)
                                                   : get_reality_crystals_upgrade_multiplier(i, use_decimal);
}

double logic::get_nerf_multiplier() const
{
    const std::int64_t divider = game::config().world_1_production_divider;
    // A divider of 4 gives 0.25. Values of 1 or less leave production alone, which also avoids a
    // division by zero.
    return common().world_index == 1 && divider > 1 ? 1 / static_cast<double>(divider) : 1;
}

void logic::update_production_and_cost(int i, bool update_cost_only)
{
    if (!update_cost_only)
        update_production(i, get_dark_energy_factor());
    update_cost(i);
}

void logic::update_production_and_cost()
{
    // Depends on the world alone, so one walk through the bought upgrades serves the whole loop.
    const double dark_energy_factor = get_dark_energy_factor();
    for (int i = 0; i < std::ssize(disaster_records()); ++i) {
        update_production(i, dark_energy_factor);
        update_cost(i);
    }
}

void logic::update_production(int i, double dark_energy_factor)
{
    using enum multiplier_type;
    world_save_data& state = world();
    disaster_desc& record = state.disasters.at(i);
    if (record.level == 0) {
        record.production_in_sec = 0; // An overflowing factor times 0 would be clamped to the maximum.
        return;
    }

    // A continuous disaster has no cycle to shorten, so its speed goes into its production.
    const bool fast = is_continuous(i);
    const double boost = fast && is_disaster_boosted(i) ? record.boost_multiplier : 1;
    // The neutral value is 0 here and 1 for its neighbours, because this factor joins a sum and
    // the others a product.
    const double speed_boost = fast ? state.speed_multipliers : 0;
    const double levels_speed = fast ? get_accumulated_levels_multiplier(i, speed) : 1;
    const double group_speed = fast ? get_accumulated_all_levels_multiplier(speed) : 1;

    const double levels_profit = get_accumulated_levels_multiplier(i, profit);
    const double group_profit = get_accumulated_all_levels_multiplier(profit);
    const double upgrades = get_accumulated_upgrades_multiplier(i) * developer_factor();
    const double crystals = get_crystals_upgrade_multiplier(i, true);
    // These boosts add up: a permanent 1, a speed boost of 2 and a profit boost of 2 make 5 for a
    // continuous disaster, but 3 for an ordinary one, whose speed boost shortens the cycle
    // instead. The lower limit keeps production from vanishing when they are all 0.
    const double multipliers = std::max(1.0, state.permanent_multipliers + speed_boost + state.profit_multipliers);

    record.production_in_sec =
        clamped(dark_energy_factor * group_profit * group_speed * levels_profit * levels_speed * upgrades * crystals *
                boost * m_disasters.at(i).productivity * multipliers * record.level);
}

void logic::update_cost(int i)
{
    disaster_desc& record = world().disasters.at(i);
    // Levels 0 and 1 both give exponent 0 and so the initial cost. With a cost of 100, a
    // coefficient of 1.1 and no free levels, level 3 gives 100 * 1.1^2 = 121.
    const int exponent = std::max(0, get_levels_count_for_cost_calculating(i) - 1);
    record.cost = clamped(record.get_initial_cost(common().world_index) * std::pow(record.coefficient, exponent));
}

double logic::get_energy_after_time(double time_diff, double time_with_profit_boost, double time_with_speed_boost) const
{
    const auto records = disaster_records();
    double energy = 0;
    for (int i = 0; i < std::ssize(records); ++i) {
        const disaster_desc& record = records[i];
        if (!record.active || !record.in_progress)
            continue;

        const double production = record.production_in_sec;
        if (is_continuous(i)) {
            // Boosted seconds are counted a second time, as extra income on top of the plain
            // elapsed time.
            energy += production * (time_diff + time_with_profit_boost + time_with_speed_boost);
        } else if (const double duration = get_duration(i); record.timer + time_diff >= duration) {
            // Counts whole cycles, including the progress already on the timer: 2 seconds on the
            // timer plus 10 elapsed, at 5 per cycle, make 2 cycles. Without a manager a single
            // cycle pays, however long the time.
            const double cycles = record.has_manager ? std::floor((record.timer + time_diff) / duration) : 1;
            // A cycle pays for the base duration, not the shortened one; speed shows up as more
            // cycles. At a production of 3 and a base duration of 10, those 2 cycles bring 60.
            energy += production * record.duration * cycles + production * time_with_profit_boost +
                      production * time_with_speed_boost;
        }
    }
    return clamped(energy);
}

} // namespace mollarks
