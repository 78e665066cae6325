/*
 * Derives prices, milestone levels, dark energy gains and availability from the current save and
 * the loaded tables, and changes neither. Level purchases run as a chain: the player's chosen mode
 * gives a number of levels, the last milestone caps it, and a geometric sum prices it. Milestone
 * answers rest on m_levels, whose rows must stand in ascending order of level. The per-world
 * constants are picked by the world index in the common save, and an index outside 0 to 2 makes
 * the lookup throw.
 */
#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mollarks {
namespace {

using game::common;
using game::world;
using helpers::clamped;

constexpr double second_world_price = 1e14;
constexpr double first_power_crystal_price = 1e33;
// Indexed by world: each further crystal costs this many times the one before it.
constexpr std::array<double, 3> power_crystal_price_growth = {991, 802, 119};
// Lifetime energy that makes one squared unit of dark energy, indexed by world. In world 0 a
// lifetime of 4e11 gives a quotient of 9, so it is worth 3 dark energy.
constexpr std::array<double, 3> energy_per_squared_dark_energy = {4e11 / 9, 4e11 / 9, 1e11 / 9};

// A gain this small beside the lifetime's is only the rounding of the two square roots.
constexpr double dark_energy_noise_ratio = 1e16;

// Marks the bought positions first, then counts the unmarked rows that pass the price test. The
// marks make a repeated position harmless: with three rows and bought positions 1, 1 and 7, rows 0
// and 2 remain to be tested.
int count_unbought(const std::vector<logic::upgrade_data>& table, const std::vector<int>& bought, auto is_affordable)
{
    std::vector<char> is_bought(table.size());
    for (const int index : bought) {
        // The positions come from the save and may not fit this table, so one outside it must be
        // skipped before it is used as an index.
        if (index >= 0 && index < std::ssize(table))
            is_bought[index] = true;
    }

    int count = 0;
    for (std::size_t index = 0; index < table.size(); ++index)
        count += !is_bought[index] && is_affordable(table[index].m_price);
    return count;
}

auto at_most(double balance)
{
    // Captured by value, because the predicate outlives this call and its parameter.
    return [balance](double price) { return price <= balance; };
}

} // namespace

// Sums a geometric series instead of adding level by level, so the coefficient must differ from 1.
// With coefficient 2, base price 10, three levels counted for the cost and a count of 2, the
// result is 8 * 10 * 3 / 1 = 240, the same as 80 + 160.
double logic::get_price_of_upgrade(double coefficient, double base_price, int i, double count) const
{
    return clamped(std::pow(coefficient, get_levels_count_for_cost_calculating(i)) * base_price *
                   (std::pow(coefficient, count) - 1) / (coefficient - 1));
}

// Solves the sum in get_price_of_upgrade for the count and rounds down. With coefficient 2, a next
// price of 80 and 250 energy, log2(250 / 80 + 1) is about 2.04, so two levels are affordable.
double logic::get_max_upgrades_available(double coefficient, double base_price, int i) const
{
    const double next_price = std::pow(coefficient, get_levels_count_for_cost_calculating(i)) * base_price;
    return clamped(std::floor(std::log((coefficient - 1) * world().energy / next_price + 1) / std::log(coefficient)));
}

// The last milestone doubles as the level cap, so reordering a level table changes the cap. A
// disaster without milestones has a cap of 0.
int logic::get_max_level(int i) const
{
    return m_levels.at(i).empty() ? 0 : m_levels[i].back().m_level;
}

// Tests for equality only: a level beyond the cap does not count as the maximum, and callers must
// cope with that themselves.
bool logic::is_maximum_energy_level(int i, int level) const
{
    return level == get_max_level(i);
}

const logic::level_t& logic::get_next_level(int i, int level) const
{
    // Static, because the method returns a reference that has to stay valid after it ends.
    static constexpr level_t none;
    const std::vector<level_t>& milestones = m_levels.at(i);
    if (milestones.empty())
        return none;

    const auto next = std::ranges::find_if(milestones, [&](const level_t& each) { return each.m_level > level; });
    // At or past the last milestone there is no next one, so the last is returned again. With
    // milestones at 10, 25 and 50, level 10 leads to 25 and level 50 stays at 50.
    return next == milestones.end() || is_maximum_energy_level(i, level) ? milestones.back() : *next;
}

int logic::get_next(int i, int level) const
{
    return get_next_level(i, level).m_level;
}

// Searches from the back for the highest milestone already reached. With milestones at 10, 25 and
// 50, level 30 gives 25 and level 5 gives 0.
int logic::get_prev(int i, int level) const
{
    const std::vector<level_t>& milestones = m_levels.at(i);
    const auto reached = std::find_if(milestones.rbegin(), milestones.rend(),
                                      [&](const level_t& each) { return each.m_level <= level; });
    return reached == milestones.rend() ? 0 : reached->m_level;
}

double logic::get_unlock_multiplier(int i, int level) const
{
    return get_next_level(i, level).m_multiplier;
}

// Gives what the purchase mode asks for, not what may be bought: the fixed amounts ignore both
// balance and cap, and Next can be negative for a level beyond the cap. Use get_levels_to_buy for
// a capped amount.
int logic::get_num_upgrades(int i, int level) const
{
    if (is_maximum_energy_level(i, level))
        return 0;

    using enum world_save_data::upgrade_type_t;
    const disaster_desc& record = world().disasters.at(i);
    switch (world().upgrade_type) {
    case x10: return 10;
    case x100: return 100;
    // Subtracting as doubles avoids integer overflow before the result is saturated. At level 10
    // with the next milestone at 25, this asks for 15 levels.
    case Next: return saturating::to_int(static_cast<double>(get_next(i, level)) - level);
    case Max:
        return saturating::to_int(
            get_max_upgrades_available(record.coefficient, record.get_initial_cost(common().world_index), i));
    default: return 1;
    }
}

int logic::get_levels_to_buy(int i) const
{
    const int level = world().disasters.at(i).level;
    const int remaining = saturating::to_int(static_cast<double>(get_max_level(i)) - level);
    // At level 30 of 50, a request for 100 becomes 20. The outer maximum turns a negative
    // remainder, from a level beyond the cap, into 0.
    return std::max(0, std::min(get_num_upgrades(i, level), remaining));
}

double logic::get_price_of_levels(int i, int count) const
{
    const disaster_desc& record = world().disasters.at(i);
    return get_price_of_upgrade(record.coefficient, record.get_initial_cost(common().world_index), i, count);
}

double logic::get_dark_energy_multiplier() const
{
    return energy_per_squared_dark_energy.at(common().world_index);
}

// Measures the lifetime total and the total at the last travel in dark energy, and returns the
// difference. In world 0, a start of 4e11 is worth 3 and a lifetime of 1.6e12 is worth 6, so the
// gain is 3.
double logic::get_dark_energy() const
{
    // A power of one half, as in the travel's own update: sqrt differs from it in the last bit now and then.
    const auto worth = [this](double energy) {
        return std::pow(clamp_nigatives(clamped(energy)) / get_dark_energy_multiplier(), 0.5);
    };
    const double lifetime = worth(world().lifetime_atoms);
    const double gain = clamped(lifetime - worth(world().start_lifetime_energy));
    // A negative gain also falls below this threshold, so it too becomes 0.
    return gain < lifetime / dark_energy_noise_ratio ? 0 : gain;
}

double logic::get_dark_energy_for_lable() const
{
    return get_dark_energy() * s_dark_energy_mult;
}

double logic::get_second_world_price_in_energy() const
{
    return second_world_price;
}

int logic::get_third_world_price_in_power_crystals() const
{
    return static_cast<int>(game::config().world_3_unlock_price);
}

bool logic::is_world_unlocked(int world_index) const
{
    return std::ranges::count(common().unlocked_worlds, world_index) > 0;
}

// World 1 is judged by the current world's energy and world 2 by the shared power crystals. An
// unlocked world, or any other index, gives false.
bool logic::is_world_available_to_unlock(int world_index) const
{
    if (is_world_unlocked(world_index))
        return false;
    if (world_index == 1)
        return world().energy >= get_second_world_price_in_energy();
    return world_index == 2 && common().power_crystals >= get_third_world_price_in_power_crystals();
}

bool logic::is_any_world_available_to_unlock() const
{
    return is_world_available_to_unlock(1) || is_world_available_to_unlock(2);
}

// Prices the last crystal of the batch alone, not the sum of the batch. In world 0, with 2 created
// and a count of 1, the exponent is 2 and the price is 1e33 * 991 * 991, about 9.8e38.
double logic::get_price_of_power_crystals_to_create(std::int64_t count) const
{
    const double last = static_cast<double>(saturating::add(count, world().power_crystals_created));
    // The lower bound of 0 keeps the price from dropping below the first crystal's when the total
    // is 0.
    return clamped(first_power_crystal_price *
                   std::pow(power_crystal_price_growth.at(common().world_index), std::max(0.0, last - 1)));
}

std::optional<std::int64_t> logic::get_next_power_crystals_upgrade_price() const
{
    switch (world().power_crystal_upgrades) {
    case 0: return game::config().crystal_upgrade_1_price;
    case 1: return game::config().crystal_upgrade_2_price;
    case 2: return game::config().crystal_upgrade_3_price;
    default: return std::nullopt;
    }
}

bool logic::is_game_over() const
{
    // During a world change the record is already the next world's, which these tables must not judge.
    if (common().world_index != m_world_index)
        return false;

    const auto records = disaster_records();
    for (int i = 0; i < std::ssize(records); ++i) {
        // A disaster without milestones has a maximum of 0 and therefore never holds the end back.
        if (records[i].level < get_max_level(i))
            return false;
    }
    // Without this test, a world with no records would pass the loop and count as finished.
    return !records.empty();
}

// The reward shrinks with each game over already counted: a configured 100 pays 100 the first
// time, 50 the second and 33 the third. The lower bound of 1 keeps the divisor positive.
std::int64_t logic::get_game_over_crystals() const
{
    return game::config().game_over_crystals / std::max<std::int64_t>(1, saturating::add(world().num_game_overs, 1));
}

int logic::get_num_energy_upgrades_available() const
{
    return count_unbought(m_all_energy_upgrades, world().actived_upgrades, at_most(world().energy));
}

int logic::get_num_dark_energy_upgrades_available() const
{
    return count_unbought(m_all_dark_energy_upgrades, world().actived_dark_upgrades, at_most(world().dark_energy));
}

// The limit itself is excluded, so an upgrade that costs exactly less_then_price is not counted.
int logic::get_num_dark_energy_upgrades_available(double less_then_price) const
{
    const double balance = world().dark_energy;
    return count_unbought(m_all_dark_energy_upgrades, world().actived_dark_upgrades,
                          [&](double price) { return price <= balance && price < less_then_price; });
}

bool logic::has_upgrades_available(bool show_dark_energy_as_well) const
{
    return get_num_energy_upgrades_available() > 0 ||
           (show_dark_energy_as_well && get_num_dark_energy_upgrades_available() > 0);
}

bool logic::has_managers_available() const
{
    return count_energy_managers_available() > 0;
}

bool logic::has_any_villain() const
{
    return std::ranges::any_of(disaster_records(),
                               [](const disaster_desc& record) { return record.active && record.has_manager; });
}

bool logic::has_any_active_and_inprogress() const
{
    return std::ranges::any_of(disaster_records(),
                               [](const disaster_desc& record) { return record.active && record.in_progress; });
}

bool logic::is_speed_boost_available() const
{
    return world().speed_multipliers_available != 0;
}

bool logic::is_profit_boost_available() const
{
    return world().profit_multipliers_available != 0;
}

} // namespace mollarks
