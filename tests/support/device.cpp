/*
 * Plays each launch of the game in a forked child, so that a launch can end or be killed without
 * taking the test along. What lasts between launches lies in the device's folder. The child leaves
 * its end time in a file there, which the parent reads into `options.time`, and it reports
 * failures by its exit code, since those recorded in the child never reach the parent's own
 * results.
 */
#include "support/device.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/screen.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace support {
namespace {

constexpr double noon_of_a_spring_day = 1'900'000'800;

// In a launch: where it leaves the time of its end for the next one.
std::filesystem::path s_clock_file;

int end_launch()
{
    // Before the result is asked for below, so that a logged problem fails the launch.
    for (const std::string& problem : engine::log::take_problems())
        ADD_FAILURE() << problem;
    // Rounded up, so that the next launch does not start before this one's end: 90.4 seconds after
    // 1'900'000'800 gives 1'900'000'891.
    std::ofstream(s_clock_file)
        << std::chrono::ceil<std::chrono::seconds>(engine::clock::device_time().time_since_epoch()).count();
    // `_exit` does not flush the streams, and the failures' messages would be lost.
    std::fflush(nullptr);
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}

void run_launch(const playtest::options& options, const scenario& steps)
{
    engine::log::set_quiet(!std::getenv("MOLLARKS_LOG"));
    playtest::driver game(options);
    try {
        steps(game);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
        shot(game, "failure");
    }
    game.quit();
}

void store_a_record_past_the_tutorial()
{
    mollarks::application::instance().initialize_save_data();
    mollarks::logic simulation;
    simulation.initialize();
    simulation.new_game();
    mollarks::game::common().tutorial = false;
    mollarks::game::system().policy_accepted = true;
    mollarks::game::save();
}

void photograph(playtest::driver& game, const std::filesystem::path& folder, const std::string& file)
{
    std::filesystem::create_directories(folder);
    game.shot(folder / file);
}

void photograph_other_shapes(playtest::driver& game, const std::filesystem::path& folder, const std::string& file)
{
    // Noted before the first change of size, so that the steps go on at the size they had.
    const engine::vector2 own = engine::screen::size();
    game.resize(540, 1170);
    photograph(game, folder / "tall", file);
    game.resize(720, 960);
    photograph(game, folder / "wide", file);
    game.resize(static_cast<int>(own.x), static_cast<int>(own.y));
}

} // namespace

device::device()
{
    options.data_dir = m_folder.path() / "data";
    options.config = m_folder.path() / "config.json";
    options.time = noon_of_a_spring_day;
    options.seed = 1;
}

void device::launch(const scenario& steps)
{
    run(steps, 0);
}

void device::run(const scenario& steps, int expected_signal)
{
    s_clock_file = m_folder.path() / "clock";
    std::ofstream(options.config) << remote_settings;
    // Text still buffered at the fork would be in both processes and come out twice.
    std::fflush(nullptr);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        run_launch(options, steps);
        // Not a return: the child would go on with the remaining tests and remove the parent's
        // temporary folders.
        _exit(end_launch());
    }

    int status = 0;
    waitpid(child, &status, 0);
    if (expected_signal != 0) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == expected_signal) << "the launch ended otherwise";
        // A launch killed by a signal leaves no end time, so the next one starts at the same
        // `options.time`.
        return;
    }
    EXPECT_EQ(status, 0) << "the launch failed";
    std::ifstream(s_clock_file) >> *options.time;
}

void device::play(const scenario& steps)
{
    play_until_killed(steps, 0);
}

void device::play_until_killed(const scenario& steps, int signal)
{
    run(
        [&](playtest::driver& game) {
            // Only where nothing is stored yet, so later launches go on from their own record.
            if (!game.stored())
                store_a_record_past_the_tutorial();
            game.start();
            steps(game);
        },
        signal);
}

// For use within a launch's steps, as it ends the calling process. It skips `game.quit()`, but
// still reports failures and leaves the time.
void device::kill()
{
    _exit(end_launch());
}

void shot(playtest::driver& game, std::string_view name)
{
    const char* folder = std::getenv("MOLLARKS_SHOTS");
    if (!folder)
        return;

    const std::string file = std::string(name) + ".png";
    photograph(game, folder, file);
    if (std::getenv("MOLLARKS_SHAPES"))
        photograph_other_shapes(game, folder, file);
}

} // namespace support
