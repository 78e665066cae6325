// Times the frames of the real game, late in the first world. It is a program of its own because a process can hold
// only one game.

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "engine/log.h"
#include "playtest/driver.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

using namespace mollarks;
using playtest::driver;

namespace {

constexpr int frames_per_moment = 40;
constexpr int frames_per_second = 59;

// A tap whose slowest following frame is timed. Paths are those of docs/testing.md.
struct moment {
    std::string name;
    std::vector<std::string> taps_before;
    std::string tap;
    std::vector<std::string> taps_after; // lead back to the main screen
    std::function<void(driver&)> prepare = [](driver&) {};
    std::function<void(driver&)> act = nullptr; // what happens in place of the tap
    int frames = frames_per_moment;             // how many after it are timed
};

moment opening(const std::string& window, const std::string& button)
{
    return {"open/" + window, {}, button, {window + "/m_close_button"}};
}

void complete_the_world(driver& /*player*/)
{
    for (logic::disaster_desc& record : game::world().disasters)
        record.level = game::logic().get_max_level(record.index);
}

void put_up_offers(driver& /*player*/)
{
    game::common().offer_end_time = game::common().free_reward_end_time = game::now() + 3600;
    game::common().free_reward_amount = 1;
}

// Away, the game saves and paints nothing; the time that counts is the return.
void go_away_for_an_hour(driver& player)
{
    constexpr double hour = 3600;
    game::common().sessions_count =
        std::max(game::common().sessions_count, game::config().sessions_for_ad_after_offline);
    player.blur();
    player.frames(1);
    player.skip(hour);
}

void come_back(driver& player)
{
    player.focus();
    player.frames(1);
}

// To time another window, add a line.
const std::vector<moment> moments{
    opening("upgrades_controller", "m_upgrades_button"),
    opening("managers_controller", "m_villains_button"),
    opening("boosters_controller", "m_boosts_button"),
    opening("warps_controller", "m_warp_button"),
    opening("profit_boost_controller_old", "m_profit_boost_button"),
    opening("antihero_controller", "disaster_item_controller[0]/m_info_button"),
    opening("black_hole_controller", "m_black_hole_button"),
    opening("disasters_info_controller", "m_disasters_button"),
    opening("achievements_controller", "m_statistics_button"),
    opening("main_character_controller", "m_main_character_button"),
    opening("settings_controller", "m_menu_button"),
    opening("energy_info_controller", "m_energy_info_button"),
    opening("equivalent_controller", "m_equivalent_button"),
    {"open/menu_controller", {"m_main_character_button"}, "m_settings_button", {"menu_controller/m_close_button"}},
    {"open/longest_milestone_list",
     {"m_statistics_button"},
     "disaster_milestone_item[0]/m_button",
     {"milestones_list_controller/m_close_button", "m_statistics_button"}},
    opening("dark_energy_controller", "m_time_travel_button"),
    {"open/using_time_stone_controller",
     {"m_time_travel_button"},
     "m_reset_button",
     {"using_time_stone_controller/m_close_button", "m_time_travel_button"}},
    opening("multiverse_controller", "m_multivers_button"),
    opening("energy_concentrator_controller", "m_button_power_crystals"),
    opening("reality_crystals_creator_controller", "m_button_reality_crystals"),
    {"open/game_over_controller", {}, "m_game_over_button", {"m_close_button"}, complete_the_world},
    opening("shop_controller", "m_shop_button"),
    {"open/special_offer_controller", {}, "m_special_offer_button", {"m_close_button"}, put_up_offers},
    {"open/free_reward_controller", {}, "m_free_reward_button", {"m_close_button"}, put_up_offers},
    {"open/after_offline_controller",
     {},
     "",
     {"after_offline_controller/m_close_button"},
     go_away_for_an_hour,
     come_back},
    {"tab/mutagen_upgrades", {"m_upgrades_button"}, "m_tab_button_dark_energy", {"m_upgrades_button"}},
    {"tab/serum_upgrades", {"m_upgrades_button"}, "m_tab_button_crystals", {"m_upgrades_button"}},
    {"buy/upgrade", {"m_upgrades_button"}, "upgrade_item_controller[0]/m_buy_button", {"m_upgrades_button"}},
    {"buy/all_upgrades", {"m_upgrades_button"}, "m_energy_fast_activate/m_buy_button", {"m_upgrades_button"}},
    {"buy/manager", {"m_villains_button"}, "upgrade_item_controller[0]/m_buy_button", {"m_villains_button"}},
    // Through the animation, after which the world starts again and every row is rebuilt.
    {.name = "travel/time",
     .taps_before = {"m_time_travel_button", "m_reset_button", "using_time_stone_controller/m_use_button"},
     .tap = "watch_before_dark_energy_controller/m_skip_button",
     .taps_after = {"m_dark_energy_congrats_controller"},
     .frames = 5 * frames_per_second},
};

constexpr double settle_seconds = 1;

std::vector<int> first_half_of(const std::vector<logic::upgrade_data>& table)
{
    std::vector<int> indexes(table.size() / 2);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

// All ten disasters run, a level short of their maximum, and every list of offers is still full.
void enter_late_game(const logic& simulation)
{
    const auto& upgrades = simulation.m_all_energy_upgrades;
    world_save_data& world = game::world();
    world.energy = upgrades[upgrades.size() * 3 / 4].m_price;
    world.dark_energy = 1e50;
    world.fast_upgrade = true;
    world.actived_upgrades = first_half_of(upgrades);
    world.actived_dark_upgrades = first_half_of(simulation.m_all_dark_energy_upgrades);
    for (logic::disaster_desc& record : world.disasters) {
        record.level = simulation.get_max_level(record.index) - 1;
        record.active = record.has_manager = record.in_progress = true;
    }
}

void start_late_game(driver& player)
{
    application::instance().initialize_save_data();
    logic simulation;
    simulation.initialize();
    simulation.new_game();
    enter_late_game(simulation);
    game::common().tutorial = false;
    game::system().policy_accepted = true;
    game::save();

    player.start();
    player.wait(settle_seconds);
}

// Budgets: 0.3 ms without painting, 5 ms with a full repaint.
void frame(benchmark::State& state, driver* player, bool paint)
{
    player->frames(1, paint);
    for (auto _ : state)
        state.SetIterationTime(player->frames(1, paint).mean_us / 1e6);
}

void tap_through(driver& player, const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        player.tap(path);
        player.wait(settle_seconds);
    }
}

double seconds_on(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// On a busy machine only the processor time means much; it leaves out waits for the disk.
struct frame_length {
    double wall = 0;
    double processor = 0;
};

frame_length worst_frame_after(driver& player, const moment& timed)
{
    const engine::vector2 target = timed.act ? engine::vector2{} : player.find(timed.tap).screen_rect().center();
    player.frames(1, /*paint=*/true);

    frame_length worst;
    for (int frame = 0; frame < timed.frames; ++frame) {
        const frame_length began{seconds_on(CLOCK_MONOTONIC), seconds_on(CLOCK_THREAD_CPUTIME_ID)};
        // The tap's own frame is not painted, so it is counted together with the next one.
        if (frame == 0 && timed.act)
            timed.act(player);
        else if (frame == 0)
            player.tap_at(target);
        const double tap = seconds_on(CLOCK_MONOTONIC) - began.wall;
        worst.wall = std::max(worst.wall, tap + player.frames(1, /*paint=*/true).worst_us / 1e6);
        worst.processor = std::max(worst.processor, seconds_on(CLOCK_THREAD_CPUTIME_ID) - began.processor);
    }
    return worst;
}

// Budget: 34 ms. It runs once, since the first time, with no picture drawn yet, is the slowest.
void worst_frame(benchmark::State& state, driver* player, const moment& timed)
{
    enter_late_game(game::logic());
    timed.prepare(*player);
    player->wait(settle_seconds);
    if (!disasters_controller::is_main_screen_only())
        return state.SkipWithError("a window covers the main screen");

    // A path that no longer leads anywhere spoils this moment, not the ones after it.
    try {
        tap_through(*player, timed.taps_before);
        for (auto _ : state) {
            const frame_length worst = worst_frame_after(*player, timed);
            state.SetIterationTime(worst.wall);
            state.counters["worst_cpu_ms"] = worst.processor * 1e3;
        }
        tap_through(*player, timed.taps_after);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

double resident_megabytes()
{
    double size = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> size >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void travel_to_next_world(driver& player)
{
    // The list leaves out the current world, so the next one has the current one's row.
    const auto row = game::common().world_index % (world_count - 1);
    player.tap("m_multivers_button");
    player.wait(settle_seconds);
    player.frames(1, /*paint=*/true);
    player.tap("worlds_item_controller[" + std::to_string(row) + "]/m_open_button");
    player.until("loading_screen");
    player.until_gone("loading_screen");
    player.wait(settle_seconds);
    player.frames(1, /*paint=*/true);
}

// Budget: 5 MB of growth from the third change, when every world has been seen, to the last.
void world_changes(benchmark::State& state, driver* player)
{
    game::common().unlocked_worlds = {0, 1, 2};
    game::config().sessions_for_ad_after_offline = std::numeric_limits<int>::max();

    int changes = 0;
    for (auto _ : state) {
        travel_to_next_world(*player);
        if (++changes == world_count)
            state.counters["after_third_mb"] = resident_megabytes();
    }
    state.counters["growth_mb"] = resident_megabytes() - state.counters["after_third_mb"];
}

// A minute of play: every sliding window is opened, a level is bought, and the quiet seconds are painted once.
void play_a_minute(driver& player)
{
    const std::vector<std::string> taps{"m_statistics_button",  "m_boosts_button",      "m_upgrades_button",
                                        "m_villains_button",    "m_multivers_button",   "m_time_travel_button",
                                        "m_time_travel_button", "m_upgrade_button_new", "m_disasters_button",
                                        "m_close_button"};
    game::world().disasters[0].level = 1;
    for (std::size_t second = 0; second < 60; ++second) {
        const bool tapped = second < taps.size();
        if (tapped)
            player.tap(taps[second]);
        player.frames(tapped ? frames_per_moment : 1, /*paint=*/true);
        player.wait(tapped ? 0.3 : 1);
    }
}

// Budget: 5 MB of growth once the picture cache and the templates' script heap have reached their working size.
void hour_of_play(benchmark::State& state, driver* player)
{
    constexpr int warm_up_minutes = 3;
    enter_late_game(game::logic());
    const double cold = resident_megabytes();
    for (int minute = 0; minute < warm_up_minutes; ++minute)
        play_a_minute(*player);
    const double before = resident_megabytes();
    state.counters["warm_up_mb"] = before - cold;

    for (auto _ : state)
        play_a_minute(*player);
    state.counters["growth_mb"] = resident_megabytes() - before;
    state.counters["resident_mb"] = resident_megabytes();
}

void register_benchmarks(driver& player)
{
    const auto add = [&](const std::string& name, auto function, auto argument) {
        return benchmark::RegisterBenchmark(name.c_str(), function, &player, argument)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("frame/unpainted", frame, false);
    add("frame/painted", frame, true);
    for (const moment& timed : moments)
        add("worst_frame/" + timed.name, worst_frame, timed)->Iterations(1);

    benchmark::RegisterBenchmark("memory/hour_of_play", hour_of_play, &player)
        ->Iterations(60)
        ->Unit(benchmark::kSecond);

    // Last, since it leaves the first world.
    benchmark::RegisterBenchmark("memory/world_changes", world_changes, &player)
        ->Iterations(20)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    engine::log::set_quiet(true);

    const QTemporaryDir folder;
    playtest::options options;
    options.data_dir = folder.filePath("data").toStdString();
    options.config = folder.filePath("config.json").toStdString();
    options.seed = 1;
    std::ofstream(options.config) << R"({"show_offer_on_start": false, "use_black_hole": true})";

    driver player(options);
    start_late_game(player);
    register_benchmarks(player);
    benchmark::RunSpecifiedBenchmarks();
    player.quit();
}
