/*
 * Prepares the two starting points that are not a plain first launch: a saved record with progress
 * in all worlds, and a JSON text of settings. Both depend on the seed for their choices, so the
 * same seed gives the same start.
 */
#include "playtest/monkey/origins.h"

#include "core/game.h"
#include "core/simulation/logic.h"

#include <nlohmann/json.hpp>

#include <random>

namespace playtest::monkey::origins {
namespace {

using namespace mollarks;

void advance_world(int world_index, double share_done)
{
    // Comes first, because the calls below name no world themselves.
    game::common().world_index = world_index;
    logic simulation;
    simulation.initialize();
    simulation.new_game();

    const auto& upgrades = simulation.m_all_energy_upgrades;
    world_save_data& world = game::world();
    // The share picks an index, rounded down: with 50 upgrades and a share of 0.6, 0.6 * 49 = 29.4
    // gives the price of upgrade 29.
    world.energy = upgrades.at(static_cast<std::size_t>(share_done * (std::ssize(upgrades) - 1))).m_price;
    world.atoms = world.lifetime_atoms = world.energy;
    world.dark_energy = simulation.get_dark_energy() / 2;
    for (logic::disaster_desc& record : world.disasters) {
        // Even a share of 1 stays one level below the maximum: 9 where it is 10.
        record.level = static_cast<int>(share_done * (simulation.get_max_level(record.index) - 1));
        record.active = record.has_manager = record.in_progress = true;
    }
}

} // namespace

void store_late_record(std::uint32_t seed)
{
    constexpr double shares_done[] = {0.3, 0.6, 0.9, 1};
    constexpr int many_coins = 2000;
    constexpr int some = 20;

    application::instance().initialize_save_data();
    std::mt19937 random(seed);
    // Counting down leaves world_index at 0, so the record is saved with the first world as the
    // current one.
    for (int world_index = world_count - 1; world_index >= 0; --world_index)
        advance_world(world_index, shares_done[random() % std::size(shares_done)]);

    common_save_data& common = game::common();
    common.tutorial = false;
    common.unlocked_worlds = {0, 1, 2};
    common.crystals = common.power_crystals = many_coins;
    common.reality_crystals = common.sessions_count = common.quick_warps_available = some;
    common.time_warps_1d = common.time_warps_7d = common.time_warps_14d = some;
    game::system().policy_accepted = true;
    game::save();
}

std::string every_switch_on(std::uint32_t seed)
{
    config_values defaults;
    config().add_defaults(defaults);

    nlohmann::json settings{{"special_offers_version", seed % 2},
                            {"disaster_boost", R"({"values": [{"multiplier": 2}, {"multiplier": 10}]})"}};
    // Only boolean settings are forced on; those of other types are left out of the JSON, apart
    // from the two above.
    for (const auto& [key, value] : defaults) {
        if (std::holds_alternative<bool>(value))
            settings[key] = true;
    }
    return settings.dump();
}

} // namespace playtest::monkey::origins
