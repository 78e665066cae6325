/*
 * Times the simulation's tick in a nearly finished world, once by itself and once after time spent
 * away. Each benchmark makes its own simulation, but the world's record, the clock and the network
 * time are shared by the whole process, so enter_late_game sets them anew before the timed loop.
 */
#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/time/network_time.h"
#include "engine/log.h"

#include <benchmark/benchmark.h>

#include <numeric>

using namespace mollarks;

namespace {

constexpr std::int64_t minute = 60;
constexpr std::int64_t year = 365 * 24 * 60 * minute;

std::vector<int> all_indexes(const std::vector<logic::upgrade_data>& table)
{
    std::vector<int> indexes(table.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

// The first world one level from its end: over 500 milestones reached and over 300 upgrades bought.
void enter_late_game(logic& simulation)
{
    engine::log::set_quiet(true);
    engine::clock::begin_frame(1.0 / 59);
    // A fixed time instead of the machine's own, and far more than the longest time away, which is
    // one year.
    network_time::instance().set_timestamp(helpers::to_datetime(50 * year));
    application::instance().saving_allowed = false;
    // The record outlives each benchmark, so what the last one left is cleared before a new game
    // starts.
    game::record() = {};
    simulation.initialize();
    simulation.new_game();

    world_save_data& world = game::world();
    world.dark_energy = 1e100;
    world.actived_upgrades = all_indexes(simulation.m_all_energy_upgrades);
    world.actived_dark_upgrades = all_indexes(simulation.m_all_dark_energy_upgrades);
    for (logic::disaster_desc& record : world.disasters) {
        record.level = simulation.get_max_level(record.index) - 1;
        record.active = record.has_manager = record.in_progress = true;
    }
}

int milestones_reached(const logic& simulation)
{
    int reached = 0;
    for (const logic::disaster_desc& record : game::world().disasters) {
        // Each comparison adds 1 or 0: at level 60, milestones at 25, 50 and 100 would add 2.
        for (const logic::level_t& milestone : simulation.m_levels.at(record.index))
            reached += milestone.m_level <= record.level;
    }
    return reached;
}

// Budget: 50 µs.
void core_tick(benchmark::State& state)
{
    logic simulation;
    enter_late_game(simulation);
    for (auto _ : state)
        simulation.core_tick();

    const world_save_data& world = game::world();
    state.counters["disasters"] = static_cast<double>(world.disasters.size());
    state.counters["milestones"] = milestones_reached(simulation);
    state.counters["upgrades"] =
        static_cast<double>(world.actived_upgrades.size() + world.actived_dark_upgrades.size());
}

// A year must cost no more than a minute.
void catch_up(benchmark::State& state, std::int64_t time_away)
{
    logic simulation;
    enter_late_game(simulation);
    for (auto _ : state) {
        // Set before every tick, so that each pass has the whole time away behind it, not just the
        // first.
        game::world().lost_focus_time = game::now() - time_away;
        simulation.core_tick();
    }
}

} // namespace

BENCHMARK(core_tick)->Unit(benchmark::kMicrosecond);
// The first minute only names the run, as catch_up/minute; the second is passed as time_away.
BENCHMARK_CAPTURE(catch_up, minute, minute)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(catch_up, year, year)->Unit(benchmark::kMicrosecond);
