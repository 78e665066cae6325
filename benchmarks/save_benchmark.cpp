/*
 * Times turning a save record into JSON and storing it on the disk. Both benchmarks start from the
 * same made-up record, whose worlds are all equally full of long numbers. The storing one first
 * points the process-wide settings store at a temporary folder, and lets go of that folder before
 * deleting it.
 */
#include "core/save/record_storage.h"
#include "core/save/save_data_json_serializer.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <numeric>

using namespace mollarks;

namespace {

constexpr int disaster_count = 10;
constexpr int upgrades_bought = 300;

// An amount with all its digits, which is the slowest kind to write.
double amount(int magnitude)
{
    // amount(0) is e^100, about 2.7e43; powers of e are never round, so a double needs some 17
    // digits to be written exactly.
    return std::exp(100 + magnitude);
}

world_save_data full_world()
{
    world_save_data world{.atoms = amount(1), .lifetime_atoms = amount(2), .energy = amount(3)};
    for (int i = 0; i < disaster_count; ++i) {
        world.disasters.push_back({.level = 2000,
                                   .index = i,
                                   .production_in_sec = amount(i),
                                   .initial_cost = amount(-i),
                                   .coefficient = 1.07,
                                   .timer = std::sqrt(i),
                                   .duration = 600,
                                   .cost = amount(2 * i)});
    }
    world.actived_upgrades.resize(upgrades_bought);
    std::iota(world.actived_upgrades.begin(), world.actived_upgrades.end(), 0);
    world.actived_dark_upgrades = world.actived_upgrades;
    return world;
}

save_data late_game_record()
{
    save_data record;
    record.worlds.worlds.assign(world_count, full_world());
    return record;
}

// Budget: 1 ms.
void serialize_three_full_worlds(benchmark::State& state)
{
    const save_data record = late_game_record();
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(save_data_json_serializer::serialize(record));
}
BENCHMARK(serialize_three_full_worlds)->Unit(benchmark::kMicrosecond);

// What one save costs the frame, the wait for the disk included.
void store_three_full_worlds(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("mollarks-benchmark-" + std::to_string(getpid()));
    auto& settings = platform::settings_store::instance();
    settings = platform::settings_store(folder);

    save_data record = late_game_record();
    for ([[maybe_unused]] auto pass : state) {
        // Makes each stored record differ from the one before.
        ++record.common.crystals;
        record_storage::store(record);
    }

    // Comes before the removal, so that the shared store does not go on pointing at a folder that
    // is gone.
    settings = platform::settings_store({});
    remove_all(folder);
}
// Waiting for the disk takes hardly any processor time, so real time has to decide the result and
// the number of passes.
BENCHMARK(store_three_full_worlds)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
