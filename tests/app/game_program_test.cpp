#include "support/child_process.h"
#include "support/files.h"
#include "support/paths.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace mollarks {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr auto longest_run = 60s;

// The game's program on the offscreen platform, to its end: its exit code and all that it said.
std::pair<int, std::string> run_game(const std::vector<std::string>& environment, const std::filesystem::path& data)
{
    const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> command{"env", "QT_QPA_PLATFORM=offscreen",
                                     // The sanitizers' runtime would refuse to come after a preloaded library.
                                     std::string("ASAN_OPTIONS=") +
                                         (sanitizer_options ? sanitizer_options + std::string(":") : "") +
                                         "verify_asan_link_order=0"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {support::program_path("mollarks"), "--data-dir", data.string()});
    support::child_process game(command);
    for (const auto until = std::chrono::steady_clock::now() + longest_run;
         game.is_running() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(50ms);
    game.signal(SIGKILL);
    return {game.wait(), game.output()};
}

TEST(game_program, says_that_it_stopped_when_a_failure_ends_it_once_it_plays_and_that_it_cannot_start_before)
{
    const support::temporary_folder place;
    {
        const auto [exit_code, output] = run_game(
            {std::string("LD_PRELOAD=") + WINDOW_SHIM, "MOLLARKS_TEST_WINDOW_FAILS_AFTER=2"}, place.path() / "data");
        EXPECT_EQ(exit_code, EXIT_FAILURE) << output;
        EXPECT_THAT(output, HasSubstr("\nMollarks stopped: the window system failed\n"));
    }
    {
        support::write_file(place.path() / "a file", "");
        const auto [exit_code, output] = run_game({}, place.path() / "a file");
        EXPECT_EQ(exit_code, EXIT_FAILURE) << output;
        EXPECT_THAT(output, HasSubstr("Mollarks cannot open its data folder"));
        EXPECT_THAT(output, Not(HasSubstr("stopped")));
    }
}

} // namespace
} // namespace mollarks
