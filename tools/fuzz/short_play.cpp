/*
 * Puts a record through one fixed script: ticks around a round of purchases, a tick after a long
 * absence, a reset, and two round trips through the serializer. The game's state is global, so
 * each run first sets the clock, the random seed and the settings again and then overwrites the
 * record. A broken expectation prints itself and aborts, which a fuzzer sees as a crash.
 */
#include "short_play.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/simulation/logic.h"
#include "core/time/network_time.h"
#include "engine/log.h"
#include "engine/random.h"

#include <fmt/core.h>

#include <cmath>

namespace fuzz {
namespace {

using namespace mollarks;

constexpr std::int64_t start_time = 1'900'000'000;
constexpr std::int64_t seconds_away = 100'000;
constexpr double frame_length = 0.5;

void require(bool holds, std::string_view expectation)
{
    if (!holds) {
        fmt::print(stderr, "Expected that {}.\n", expectation);
        std::abort();
    }
}

void set_time(std::int64_t unix_seconds)
{
    network_time::instance().set_timestamp(helpers::to_datetime(unix_seconds));
}

void reset_process()
{
    engine::log::set_quiet(true);
    engine::random::seed(1);
    engine::clock::make_virtual(helpers::to_datetime(start_time));
    set_time(start_time);
    game::config().use_black_hole = true;
    application::instance().saving_allowed = false; // Most of the time would go into writing.
}

void tick(logic& simulation)
{
    engine::clock::begin_frame(frame_length);
    simulation.core_tick();
    engine::routines::advance();

    const world_save_data& world = game::world();
    // Infinity fails here as well as NaN, so a balance that overflows ends the run.
    for (const double balance : {world.energy, world.lifetime_atoms, world.dark_energy, world.black_hole_energy})
        require(std::isfinite(balance), "every balance is a number");
}

void buy_and_run_everything(logic& simulation)
{
    for (int i = 0; i < std::ssize(simulation.disaster_records()); ++i) {
        simulation.activate(i);
        simulation.run(i);
    }
    simulation.on_speed_boosted();
    simulation.on_profit_boosted(/*used_ads=*/true, seconds_away);
}

void stay_away()
{
    // The absence is stamped before the clock jumps ahead by 100,000 seconds; the other way round
    // it would begin at its own end.
    game::world().begin_absence(game::now());
    set_time(start_time + seconds_away);
}

void check_round_trip()
{
    // Texts are compared, not records, so a stored value that changes in loading shows as a
    // difference.
    const std::string text = save_data_json_serializer::serialize(game::record());
    const save_data loaded = save_data_json_serializer::deserialize(text);
    require(save_data_json_serializer::serialize(loaded) == text, "the record loads as it was stored");
}

} // namespace

void play_briefly(const save_data& record)
{
    reset_process();
    game::record() = record;
    logic simulation;
    simulation.initialize();
    if (game::world().disasters.empty())
        simulation.new_game();

    tick(simulation);
    buy_and_run_everything(simulation);
    tick(simulation);
    stay_away();
    tick(simulation);
    check_round_trip();

    simulation.reset(simulation.get_dark_energy(), /*keep_progress=*/false);
    tick(simulation);
    check_round_trip();
    require(engine::log::take_problems().empty(), "no problem is logged");
}

} // namespace fuzz
