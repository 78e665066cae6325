#include "core/game.h"
#include "core/save/record_storage.h"
#include "core/save/save_data_json_serializer.h"
#include "core/save/store_schedule.h"
#include "core/simulation/logic.h"
#include "engine/clock.h"
#include "platform/settings_store.h"
#include "support/clicking_player.h"
#include "support/device.h"
#include "support/shopping.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace mollarks {
namespace {

using playtest::driver;

constexpr const char* first_level_button = "disaster_item_controller[0]/m_upgrade_button_new";
// The longest that play may wait for its store, with a frame to spare.
constexpr double longest_loss_seconds = store_schedule::longest_gap_seconds + 1;

// Energy a second from the disasters that run by themselves, over some seconds of play.
double measure_income(driver& player, double seconds = 10)
{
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
        const nlohmann::json seen{support::levels_of(game::world()), game::world().energy, income, game::now()};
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
        ASSERT_GT(support::levels_of(game::world()), 10);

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
        EXPECT_EQ(support::levels_of(game::world()), before_the_kill.levels);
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

// What a killed launch left: a line after each step of play, and one for each record that reached the disk.
struct moment {
    bool is_store = false;
    std::int64_t now = 0;
    int levels = 0;
    double energy = 0;
    std::int64_t coins = 0;
    std::size_t purchases = 0;
    double device_seconds = 0;
};

void to_json(nlohmann::json& line, const moment& seen)
{
    line = {seen.is_store, seen.now, seen.levels, seen.energy, seen.coins, seen.purchases, seen.device_seconds};
}

void from_json(const nlohmann::json& line, moment& seen)
{
    seen = {line[0], line[1], line[2], line[3], line[4], line[5], line[6]};
}

double device_seconds()
{
    return std::chrono::duration<double>(engine::clock::device_time().time_since_epoch()).count();
}

// Written straight to the file, so that what the kill finds there is all that was seen.
void log_moment(const std::filesystem::path& file, const moment& seen)
{
    const std::string line = nlohmann::json(seen).dump() + '\n';
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0600);
    ASSERT_EQ(::write(descriptor, line.data(), line.size()), std::ssize(line));
    ::close(descriptor);
}

std::vector<moment> read_moments(const std::filesystem::path& file)
{
    std::vector<moment> moments;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
        moments.push_back(nlohmann::json::parse(line).get<moment>());
    return moments;
}

save_data record_on_disk(const support::device& device)
{
    return save_data_json_serializer::deserialize(
        platform::settings_store(device.options.data_dir).get_string(save_data::key_name));
}

world_save_data world_on_disk(const support::device& device)
{
    const save_data record = record_on_disk(device);
    return record.worlds.worlds.at(record.common.world_index);
}

// A run that the player started, without a villain, is paid as it ends while the game is closed. The absence is longer
// than any run.
double runs_ended_while_away(const world_save_data& stored)
{
    double sum = 0;
    for (const auto& disaster : stored.disasters) {
        if (disaster.active && disaster.in_progress && !disaster.has_manager)
            sum += disaster.production_in_sec * disaster.duration;
    }
    return sum;
}

// What the shop's first pile holds.
constexpr std::int64_t coins_a_purchase = 55;

// In the shop, whose stand-in store pays at once, and back to the main screen.
void buy_a_pile_of_coins(driver& player)
{
    if (!player.shows("m_button_crystals"))
        return;
    player.tap("m_button_crystals");
    player.wait(support::popup_seconds);
    if (player.shows("shop_controller/m_buy_button[0]")) {
        player.tap("shop_controller/m_buy_button[0]");
        support::take_purchase(player);
    }
    if (player.shows("shop_controller/m_close_button"))
        player.tap("shop_controller/m_close_button");
    player.wait(support::popup_seconds);
}

// Taps, holds, buys and waits at random, as a restless player would.
void play_restlessly(driver& player, std::mt19937& chance, const std::filesystem::path& log)
{
    const auto live = [&] {
        return moment{false,
                      game::now(),
                      support::levels_of(game::world()),
                      game::world().energy,
                      game::common().crystals,
                      game::common().purchases.size(),
                      device_seconds()};
    };
    player.store(platform::test_store::ending::buy);
    for (;;) {
        const int disaster = std::uniform_int_distribution(0, 2)(chance);
        const double seconds = std::uniform_real_distribution(0.2, 1.5)(chance);
        switch (std::uniform_int_distribution(0, 9)(chance)) {
        case 0:
        case 1:
        case 2: player.tap(fmt::format("disaster_item_controller[{}]/m_run_button", disaster)); break;
        case 3:
        case 4:
        case 5: player.hold(fmt::format("disaster_item_controller[{}]/m_upgrade_button_new", disaster), seconds); break;
        case 6: buy_a_pile_of_coins(player); break;
        default: player.wait(seconds); break;
        }
        log_moment(log, live());
    }
}

// Started in the launch that it ends: a kill at a moment that the frames cannot foresee, in a store or between two.
void kill_after(std::chrono::microseconds delay)
{
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        ::kill(::getpid(), SIGKILL);
    }).detach();
}

// A play that ends in kills, round after round, on one device. `seed` picks the moments.
class crash_at_random : public testing::TestWithParam<int> {};

TEST_P(crash_at_random, costs_no_more_than_the_seconds_since_the_last_store_and_pays_each_stretch_once)
{
    constexpr int kills = 30;
    // A step of play is this long at most, so the kill came at most this much after the last line of the log.
    constexpr double longest_step_seconds = 1.6;
    std::mt19937 chance(GetParam());
    support::device device;
    const std::filesystem::path log = device.options.data_dir.parent_path() / "moments";
    const std::filesystem::path payment = device.options.data_dir.parent_path() / "payment";

    device.play([](driver& player) {
        game::world().energy = 1e9;
        for (int i : {0, 1}) {
            game::world().disasters[i].has_manager = true;
            game::world().disasters[i].in_progress = true;
        }
        for (int i : {1, 2})
            player.tap(fmt::format("disaster_item_controller[{}]/m_notactive_buy_button", i));
        player.wait(1);
        ASSERT_TRUE(game::world().disasters[2].active);
    });

    for (int round = 0; round < kills; ++round) {
        const world_save_data before = world_on_disk(device);
        // A clean end left an absence; a kill left the world playing since its last store.
        const std::int64_t absence_start = before.lost_focus_time != 0 ? before.lost_focus_time : before.played_until;
        ASSERT_NE(absence_start, 0);
        std::filesystem::remove(log);
        std::filesystem::remove(payment);
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution(20'000, 400'000)(chance));
        const auto seed = chance();

        device.play_until_killed(
            [&](driver& player) {
                record_storage::stored.listen([&](const save_data& record) {
                    const world_save_data& world = record.worlds.worlds.at(record.common.world_index);
                    log_moment(log, {true, world.played_until, support::levels_of(world), world.energy,
                                     record.common.crystals, record.common.purchases.size(), device_seconds()});
                });
                // Measured before any tap, while the income is that of the stored record, and over a periodic store.
                const double income = measure_income(player, store_schedule::longest_gap_seconds + 2);
                const double paid = game::world().lifetime_atoms - before.lifetime_atoms;
                const double expected =
                    income * static_cast<double>(game::now() - absence_start) + runs_ended_while_away(before);
                std::ofstream(payment) << nlohmann::json{paid, expected, income};

                std::mt19937 player_chance(seed);
                kill_after(delay);
                play_restlessly(player, player_chance, log);
            },
            SIGKILL);
        if (testing::Test::HasFailure())
            return;

        // The launch could not report a failure itself, since it was killed.
        const nlohmann::json seen_payment = nlohmann::json::parse(std::ifstream(payment));
        const double income = seen_payment[2];
        // Within a few seconds of income, for the seconds that the clock shows whole and the cycles under way, and a
        // tenth: a cycle that the frames run ends a frame late, which one that the absence pays does not.
        const double expected = seen_payment[1];
        EXPECT_NEAR(seen_payment[0].get<double>(), expected, income * 4 + expected / 10) << "paid in round " << round;

        const std::vector<moment> moments = read_moments(log);
        ASSERT_FALSE(moments.empty()) << "in round " << round;
        const save_data after_record = record_on_disk(device);
        const world_save_data& after = after_record.worlds.worlds.at(after_record.common.world_index);
        ASSERT_EQ(after.lost_focus_time, 0) << "in round " << round;
        EXPECT_LE(static_cast<double>(moments.back().now - after.played_until),
                  longest_loss_seconds + longest_step_seconds)
            << "in round " << round;

        const auto same_store = std::ranges::find_if(moments, [&](const moment& seen) {
            return seen.is_store && seen.now == after.played_until && seen.levels == support::levels_of(after) &&
                   seen.energy == after.energy && seen.coins == after_record.common.crystals &&
                   seen.purchases == after_record.common.purchases.size();
        });
        const auto last_store = std::ranges::find_if(moments.rbegin(), moments.rend(), &moment::is_store);
        // A store that the kill cut short is either whole on disk, or not there at all.
        if (same_store == moments.end()) {
            ASSERT_NE(last_store, moments.rend());
            EXPECT_GE(after.played_until, last_store->now) << "in round " << round;
            EXPECT_GE(support::levels_of(after), last_store->levels) << "in round " << round;
            EXPECT_GE(after_record.common.purchases.size(), last_store->purchases) << "in round " << round;
        }

        // Here coins come from the shop alone: a purchase that a kill cut short is paid once, when it comes again.
        EXPECT_EQ(after_record.common.crystals, coins_a_purchase * std::ssize(after_record.common.purchases))
            << "in round " << round;
        device.options.time = moments.back().device_seconds + std::uniform_real_distribution(6.0, 90.0)(chance);
    }
}

INSTANTIATE_TEST_SUITE_P(seeds, crash_at_random, testing::Range(1, 5));

} // namespace
} // namespace mollarks
