#include "core/game.h"
#include "core/save/save_data_json_serializer.h"
#include "core/save/store_schedule.h"
#include "core/simulation/logic.h"
#include "engine/clock.h"
#include "support/device.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>

namespace mollarks {
namespace {

using playtest::driver;

constexpr const char* first_level_button = "disaster_item_controller[0]/m_upgrade_button_new";
// The longest that play may wait for its store, with a frame to spare.
constexpr double longest_loss_seconds = store_schedule::longest_gap_seconds + 1;

int count_levels()
{
    const auto& disasters = game::world().disasters;
    return std::accumulate(
        disasters.begin(), disasters.end(), 0,
        [](int sum, const world_save_data::disaster_desc& disaster) { return sum + disaster.level; });
}

// Energy a second from the disasters that run by themselves, over some seconds of play.
double measure_income(driver& player)
{
    constexpr double seconds = 10;
    const double before = game::world().lifetime_atoms;
    player.wait(seconds);
    return (game::world().lifetime_atoms - before) / seconds;
}

world_save_data stored_world(const driver& player)
{
    const save_data record = save_data_json_serializer::deserialize(player.stored().value());
    return record.worlds.worlds.at(record.common.world_index);
}

// What a launch saw as it ended. Launches are processes of their own, so it travels through a file beside the data.
struct live_world {
    int levels = 0;
    double energy = 0;
    double income = 0;
    std::int64_t now = 0;

    static std::filesystem::path file(const support::device& device)
    {
        return device.options.data_dir.parent_path() / "live.json";
    }

    // Measures the income first, so the player must leave the game to itself for a while.
    static void remember(const support::device& device, driver& player)
    {
        const double income = measure_income(player);
        const nlohmann::json seen{count_levels(), game::world().energy, income, game::now()};
        std::ofstream(file(device)) << seen;
    }

    static live_world recall(const support::device& device)
    {
        const nlohmann::json seen = nlohmann::json::parse(std::ifstream(file(device)));
        return {seen[0].get<int>(), seen[1].get<double>(), seen[2].get<double>(), seen[3].get<std::int64_t>()};
    }
};

// A returning player with energy to spend, whose first disaster has a villain.
void hire_the_first_villain(driver& player)
{
    game::world().energy = 1e7;
    game::world().disasters[0].has_manager = true;
    game::world().disasters[0].in_progress = true;
    player.wait(1);
}

TEST(crash, keeps_the_levels_bought_and_the_income_earned_until_its_last_seconds_and_pays_the_time_after)
{
    support::device device;
    device.play([&](driver& player) {
        hire_the_first_villain(player);
        player.hold(first_level_button, 3);
        player.wait(600);
        live_world::remember(device, player);
        ASSERT_GT(count_levels(), 10);

        const world_save_data stored = stored_world(player);
        EXPECT_EQ(stored.disasters[0].level, game::world().disasters[0].level);
        EXPECT_GE(stored.played_until, game::now() - longest_loss_seconds);
        EXPECT_EQ(stored.lost_focus_time, 0);
        support::device::kill();
    });

    constexpr double closed_seconds = 100;
    device.pass(closed_seconds);
    const live_world before_the_kill = live_world::recall(device);
    device.play([&](driver&) {
        EXPECT_EQ(count_levels(), before_the_kill.levels);
        // The seconds between the last store and the kill are paid with the time that the game was closed.
        const double paid_seconds = static_cast<double>(game::now() - before_the_kill.now);
        EXPECT_NEAR(game::world().energy, before_the_kill.energy + before_the_kill.income * paid_seconds,
                    before_the_kill.income * 3);
    });
}

TEST(crash, pays_a_stretch_once_however_often_the_game_dies_before_it_stores_again)
{
    support::device device;
    device.play([&](driver& player) {
        hire_the_first_villain(player);
        player.wait(60);
        live_world::remember(device, player);
        support::device::kill();
    });
    const live_world before_the_kill = live_world::recall(device);

    // Each relaunch dies before its own periodic store, having paid the stretch but kept nothing of it.
    for (int round = 0; round < 3; ++round) {
        device.pass(50);
        device.play([&](driver& player) {
            EXPECT_GT(game::world().energy, before_the_kill.energy);
            EXPECT_LT(stored_world(player).played_until, before_the_kill.now);
            support::device::kill();
        });
    }

    device.pass(50);
    device.play([&](driver&) {
        const double paid_seconds = static_cast<double>(game::now() - before_the_kill.now);
        EXPECT_NEAR(game::world().energy, before_the_kill.energy + before_the_kill.income * paid_seconds,
                    before_the_kill.income * 3);
    });
}

} // namespace
} // namespace mollarks
