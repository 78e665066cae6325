/*
 * Puts a world's progress back to its start at different depths. A time travel banks dark energy
 * and may clear the run, a full reset also wipes what travels have gained, and a new game rebuilds
 * the disaster records from the tables. The deeper resets build on the shallower ones, and
 * production is recomputed only after the records have changed. The tables must be loaded
 * beforehand, since the starting values come from them.
 */
#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"

#include <fmt/core.h>

#include <cmath>

namespace mollarks {
namespace {

using game::common;
using game::world;
using helpers::clamped;

double squared(double value)
{
    return value * value;
}

// Boosts, crystal upgrades and the best level ever reached outlast a run.
void restart(logic::disaster_desc& record, int index, const logic::disaster& row)
{
    record.index = index;
    record.active = index == 0;
    record.level = record.active ? 1 : 0;
    record.duration = row.duration;
    record.production_in_sec = 0;
    record.cost = 0;
    record.timer = 0;
    record.in_progress = false;
    record.has_manager = false;
    record.has_cheaper_manager = false;
    record.has_small_cheaper_manager = false;
}

} // namespace

// Appends only, so existing records keep their progress, initial cost and coefficient even when
// the tables differ. With three records and five disasters, records 3 and 4 are added.
void logic::add_missing_disaster_records()
{
    std::vector<disaster_desc>& records = world().disasters;
    for (int i = static_cast<int>(records.size()); i < std::ssize(m_disasters); ++i) {
        disaster_desc& record = records.emplace_back();
        record.initial_cost = m_disasters[i].cost;
        record.coefficient = m_disasters[i].coefficient;
        restart(record, i, m_disasters[i]);
    }
}

void logic::new_game()
{
    world_save_data& state = world();
    // The records must go first, because add_missing_disaster_records leaves those it finds as
    // they are.
    state.disasters.clear();
    add_missing_disaster_records();

    state.session_energy = 0;
    state.lifetime_atoms = 0;
    state.atoms = 0;
    state.black_hole_energy = 0;
    state.energy = 0;
    state.dark_energy = 0;
    state.lost_focus_time = 0;

    // The tutorial and the offer version belong to the common save, so entering a world through a
    // world change must not restart them.
    if (!application::instance().m_world_changing && common().world_index == 0) {
        common().offer_version = saturating::subtract(game::config().start_offer_version, 1);
        common().tutorial = true;
    }
    update_production_and_cost();
}

void logic::reset(double additional_dark_energy, bool keep_progress)
{
    world_save_data& state = world();
    const double multiplier = get_dark_energy_multiplier();

    state.session_energy = 0;
    // get_dark_energy compares the lifetime total with the start total, so it has to run before
    // both are rewritten below.
    state.dark_energy = clamped(state.dark_energy + get_dark_energy() + additional_dark_energy);
    saturating::increase(common().num_time_travels);
    saturating::increase(state.num_time_travels);

    // The bonus counts as earned, or the next travel would first have to make up for it.
    if (additional_dark_energy > 0) {
        // In world 0, a lifetime of 4e11 is worth 3. A bonus of 2 raises the lifetime to what 5 is
        // worth, 4e11 / 9 * 25, or about 1.1e12.
        const double earned = std::pow(clamp_nigatives(clamped(state.lifetime_atoms)) / multiplier, 0.5);
        state.lifetime_atoms = clamped(multiplier * squared(earned + additional_dark_energy));
    }
    // Spent dark energy is part of the new baseline. Without it, a player who holds 3 and has
    // spent 2 would be granted those 2 again at the next travel.
    state.start_lifetime_energy = clamped(multiplier * squared(state.dark_energy + state.spent_dark_energy));

    if (!keep_progress)
        reset_run();
    update_production_and_cost();
    game::save();
}

void logic::reset_from_settings(bool from_game_over)
{
    if (from_game_over && !is_game_over())
        return;

    world_save_data& state = world();
    state.session_energy = 0;
    state.pending_offline_energy = 0;
    state.pending_offline_duration = 0;
    reset_world();

    if (from_game_over) {
        m_host->log_event(fmt::format("game_over_reset_universe_{}", m_world_index));
        m_host->log_event("game_over");
        m_host->log_event(fmt::format("game_over_universe_{}", m_world_index));

        // Read before num_game_overs grows, or this reward would already be divided by the next,
        // larger divisor.
        const std::int64_t crystals = get_game_over_crystals();
        state.is_game_over = false;
        saturating::increase(state.num_game_overs);
        pay_crystals(crystals, 0);
    }
    game::save();
}

void logic::on_reset_on_stuck()
{
    m_host->log_event("reset_on_stuck");
    // A time travel leaves crystal upgrades alone, so they are cleared here, before reset_world
    // recomputes production.
    world().max_reward_level_reached = 0;
    world().power_crystal_upgrades = 0;
    for (disaster_desc& record : disaster_records())
        record.crystal_upgrades_count = 0;

    reset_world();
    game::save();
}

// What a time travel takes away.
void logic::reset_run()
{
    // Lifetime totals and dark energy are left to the caller, as is the update of production and
    // cost, which is out of date once this returns.
    world_save_data& state = world();
    state.atoms = 0;
    state.energy = 0;
    state.black_hole_energy = 0;
    state.actived_upgrades.clear();
    state.actived_dark_upgrades.clear();
    state.fast_upgrade = false;

    // This span is never longer than m_disasters, which keeps the lookup by the same index in
    // range.
    const auto records = disaster_records();
    for (int i = 0; i < std::ssize(records); ++i)
        restart(records[i], i, m_disasters[i]);
}

// The run, and all that time travels have gained.
void logic::reset_world()
{
    world_save_data& state = world();
    state.lifetime_atoms = 0;
    state.start_lifetime_energy = 0;
    state.maximum_atoms_achieved = 0;
    state.dark_energy = 0;
    state.spent_dark_energy = 0;

    reset_run();
    update_production_and_cost();
}

} // namespace mollarks
