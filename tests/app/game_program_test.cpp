/*
 * Starts the game's real program as a child process through `env` and judges it from outside, by
 * its exit code, its output and the files it leaves. One helper lets the program end by itself and
 * kills it at a time limit. The other waits for the first settings file and then asks the program
 * to end. Both work in a temporary folder that the test makes.
 */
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

// A ceiling and not a delay: the loops below look every 50 ms and leave as soon as there is
// something to judge.
constexpr auto longest_run = 60s;

// The game's program on the offscreen platform, to its end: its exit code and all that it said.
std::pair<int, std::string> run_game(const std::vector<std::string>& environment, const std::filesystem::path& data)
{
    // Options from the tester's environment are kept, with the new one joined behind a colon:
    // `a=1` becomes `a=1:verify_asan_link_order=0`.
    const char* sanitizer_options = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> command{"env", "QT_QPA_PLATFORM=offscreen",
                                     // The sanitizers' runtime would refuse to come after a preloaded library.
                                     std::string("ASAN_OPTIONS=") +
                                         (sanitizer_options ? sanitizer_options + std::string(":") : "") +
                                         "verify_asan_link_order=0"};
    // `env` reads NAME=value words up to the first other word, which is the program. These must
    // therefore go in before the program's path, or the game would get them as arguments.
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {support::program_path("mollarks"), "--data-dir", data.string()});
    support::child_process game(command);
    for (const auto until = std::chrono::steady_clock::now() + longest_run;
         game.is_running() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(50ms);
    // A game that outlasts the limit is killed here, so that wait() has an end to collect.
    game.signal(SIGKILL);
    // Braces evaluate from left to right, so the game has ended before its output is read.
    return {game.wait(), game.output()};
}

TEST(game_program, says_that_it_stopped_when_a_failure_ends_it_once_it_plays_and_that_it_cannot_start_before)
{
    const support::temporary_folder place;
    {
        // `env` sets LD_PRELOAD just for the program that it starts, so the test itself runs
        // without the shim.
        const auto [exit_code, output] = run_game(
            {std::string("LD_PRELOAD=") + WINDOW_SHIM, "MOLLARKS_TEST_WINDOW_FAILS_AFTER=2"}, place.path() / "data");
        EXPECT_EQ(exit_code, EXIT_FAILURE) << output;
        // The line breaks on both sides demand that the message has a line to itself.
        EXPECT_THAT(output, HasSubstr("\nMollarks stopped: the window system failed\n"));
    }
    {
        // A plain file stands where the folder should be, which fails for any user, while a folder
        // without permissions would still open for root.
        support::write_file(place.path() / "a file", "");
        const auto [exit_code, output] = run_game({}, place.path() / "a file");
        EXPECT_EQ(exit_code, EXIT_FAILURE) << output;
        EXPECT_THAT(output, HasSubstr("Mollarks cannot open its data folder"));
        EXPECT_THAT(output, Not(HasSubstr("stopped")));
    }
}

// The game's program on the offscreen platform, started from `folder`, until it has stored its record in `data`;
// then told to end. All that it said.
std::string play_game(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                      const std::filesystem::path& data)
{
    // `-u` drops the tester's own XDG_DATA_HOME. A case can still set it, since its assignments
    // come later in the command.
    std::vector<std::string> command{"env", "-C", folder.string(), "-u", "XDG_DATA_HOME", "QT_QPA_PLATFORM=offscreen"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    support::child_process game(command);
    for (const auto until = std::chrono::steady_clock::now() + longest_run;
         game.is_running() && std::chrono::steady_clock::now() < until &&
         !std::filesystem::exists(data / "settings.dat");)
        std::this_thread::sleep_for(50ms);
    game.signal(SIGTERM);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(game.wait(), 0) << game.output();
    return game.output();
}

TEST(game_program, keeps_its_data_in_the_folder_named_byte_for_byte_and_never_in_a_relative_data_home)
{
    const support::temporary_folder place;
    // Has to exist before the game starts, as `env -C` changes into it.
    const std::filesystem::path here = place.path() / "here";
    std::filesystem::create_directories(here);
    // In UTF-8 the byte E9 opens a three-byte character, so at the end of a name it is invalid. A
    // conversion through Unicode text would put U+FFFD in its place, and the last check looks for
    // a folder with that name.
    const std::string latin_1 = "jos\xe9";
    const std::string game = support::program_path("mollarks").string();
    // `arguments` is all that follows the options of `env`: assignments first, if there are any,
    // then the program and its own arguments. `folder` is where the data must turn up.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::filesystem::path folder;
    } cases[] = {
        {"a --data-dir that is not UTF-8",
         {game, "--data-dir", (place.path() / latin_1).string()},
         place.path() / latin_1},
        {"--data-dir=", {game, "--data-dir=" + (place.path() / "given").string()}, place.path() / "given"},
        {"a home that is not UTF-8",
         {"HOME=" + (place.path() / latin_1).string(), game},
         place.path() / latin_1 / ".local/share/mollarks"},
        {"a relative data home",
         {"HOME=" + (place.path() / "home").string(), "XDG_DATA_HOME=data", game},
         place.path() / "home/.local/share/mollarks"},
        {"an absolute data home",
         {"HOME=" + (place.path() / "home").string(), "XDG_DATA_HOME=" + place.path().string(), game},
         place.path() / "mollarks"},
    };
    // The cases share `here`, so a file that one of them leaves there fails the later ones too.
    for (const auto& [name, arguments, folder] : cases) {
        SCOPED_TRACE(name);
        const std::string log = play_game(arguments, here, folder);
        EXPECT_TRUE(std::filesystem::exists(folder / "settings.dat")) << log;
        EXPECT_TRUE(std::filesystem::exists(folder / "backend/latest_time")) << "the backend kept no time there";
        EXPECT_TRUE(std::filesystem::is_empty(here)) << "it kept data where it was started";
    }
    // Neither the game's data nor Qt's caches.
    EXPECT_FALSE(std::filesystem::exists(place.path() / "jos\xef\xbf\xbd")) << "a mended name was made";
}

} // namespace
} // namespace mollarks
