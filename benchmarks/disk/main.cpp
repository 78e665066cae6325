// Measures what the game writes to the disk over an hour of play, as it stores the record while it plays: left to its
// villains, and with a tap every second. Each hour is played by a game of its own, in a process of its own.

#include "core/game.h"
#include "core/save/record_storage.h"
#include "core/simulation/logic.h"
#include "engine/log.h"
#include "platform/data_folder.h"
#include "platform/settings_store.h"
#include "playtest/driver.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>

using namespace mollarks;
using playtest::driver;

namespace {

constexpr double hour = 3600;

// What an hour wrote.
struct writes {
    double stores = 0;
    double store_bytes = 0;   // the record's file and its spare, as each store replaces both
    double process_bytes = 0; // everything the process handed to write(), the backend's database among it
};

// Bytes that the process has handed to write() so far.
double written_by_process()
{
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        double bytes = 0;
        io >> bytes;
        if (name == "wchar:")
            return bytes;
    }
    return 0;
}

double stored_bytes()
{
    const std::filesystem::path folder = platform::data_folder();
    return static_cast<double>(file_size(folder / platform::settings_store::file_name) +
                               file_size(folder / platform::settings_store::spare_file_name));
}

// Before the boot, so that no lesson covers the main screen.
void skip_the_tutorial()
{
    application::instance().initialize_save_data();
    logic simulation;
    simulation.initialize();
    simulation.new_game();
    game::common().tutorial = false;
    game::system().policy_accepted = true;
    game::save();
}

// A player in the first world whose second and third disasters have villains; the first waits for taps.
void hire_villains(driver& player)
{
    game::world().energy = 1e9;
    for (int i = 0; i < 3; ++i) {
        auto& disaster = game::world().disasters.at(i);
        disaster.active = true;
        disaster.has_manager = disaster.in_progress = i > 0;
        disaster.level = std::max(disaster.level, 1);
    }
    game::save();
    player.wait(30);
}

writes play_an_hour(const std::function<void(driver&)>& each_second)
{
    const QTemporaryDir folder;
    playtest::options options;
    options.data_dir = folder.filePath("data").toStdString();
    options.config = folder.filePath("config.json").toStdString();
    options.seed = 1;
    std::ofstream(options.config) << R"({"show_offer_on_start": false})";

    driver player(options);
    skip_the_tutorial();
    player.start();
    hire_villains(player);

    writes seen;
    engine::link counter = record_storage::stored.make_link([&](const save_data&) {
        ++seen.stores;
        seen.store_bytes += stored_bytes();
    });
    counter.attach();
    const double written_before = written_by_process();
    for (int second = 0; second < hour; ++second) {
        each_second(player);
        player.wait(1);
    }
    seen.process_bytes = written_by_process() - written_before;
    counter.detach();
    player.quit();
    return seen;
}

// Plays the hour in a child, since a process can hold one game only.
void measure(benchmark::State& state, const std::function<void(driver&)>& each_second)
{
    for ([[maybe_unused]] auto pass : state) {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0)
            return state.SkipWithError("no pipe");
        const pid_t child = fork();
        if (child == 0) {
            const writes seen = play_an_hour(each_second);
            const std::array<double, 3> figures{seen.stores, seen.store_bytes, seen.process_bytes};
            [[maybe_unused]] const auto sent = write(pipe_ends[1], figures.data(), sizeof figures);
            _exit(0);
        }
        close(pipe_ends[1]);
        std::array<double, 3> figures{};
        const bool is_read = read(pipe_ends[0], figures.data(), sizeof figures) == sizeof figures;
        close(pipe_ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!is_read || status != 0)
            return state.SkipWithError("the game did not play its hour");
        state.counters["stores_per_hour"] = figures[0];
        state.counters["store_bytes_per_hour"] = figures[1];
        state.counters["process_bytes_per_hour"] = figures[2];
    }
}

void hour_left_to_the_villains(benchmark::State& state)
{
    measure(state, [](driver&) {});
}
BENCHMARK(hour_left_to_the_villains)->Iterations(1)->Unit(benchmark::kSecond);

void hour_with_a_tap_every_second(benchmark::State& state)
{
    // The first disaster's run lasts a second, so each tap starts one.
    measure(state, [](driver& player) { player.tap("disaster_item_controller[0]/m_run_button"); });
}
BENCHMARK(hour_with_a_tap_every_second)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    engine::log::set_quiet(true);
    benchmark::RunSpecifiedBenchmarks();
}
