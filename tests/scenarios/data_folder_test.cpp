/*
 * Runs copies of the game as child processes on one data folder and checks which may play there,
 * which are refused, and what the folder holds afterwards. `second_copy` holds a dialogue with a
 * running copy: commands go in through a named pipe, and answers are the lines of its output that
 * start with `{"ok"`. `run_as_other_user` instead hands over a finished script and collects the
 * output at the end. Sessions of `support::device` make the folders beforehand, and the saves are
 * read back from disk to see whose session was kept. Tests that cannot do without a mounted tmpfs,
 * root or a second user skip themselves.
 */
#include "app/folder_lock.h"
#include "core/game.h"
#include "core/save/save_data_json_serializer.h"
#include "platform/data_folder.h"
#include "platform/services/services.h"
#include "platform/settings_store.h"
#include "services/store/purchaser.h"
#include "support/child_process.h"
#include "support/device.h"
#include "support/file_locks.h"
#include "support/files.h"
#include "support/folder_snapshot.h"
#include "support/other_user.h"
#include "support/shopping.h"
#include "support/small_disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

namespace mollarks {
namespace {

using playtest::driver;
using testing::HasSubstr;
using ending = platform::test_store::ending;
using namespace std::chrono_literals;

// Compared with the whole stored balance, not with a gain, so a change to what a new player starts
// with breaks that check too.
constexpr int largest_pile = 1300;
// A float on purpose of the check: `std::vector{largest_pile_price}` takes its element type from
// this and is compared exactly with the recorded purchases.
constexpr float largest_pile_price = 99.99F;
// The ceiling for each wait on a child process here, not only for refusals. The loops poll, so a
// wait normally ends as soon as its event is seen.
constexpr auto longest_refusal = 30s;
// Looked for later as the text `"crystals":4321`, so it must differ from what a new game starts
// with, or finding it would prove nothing.
constexpr std::int64_t coins_played = 4321;

// Another program on the same data folder, which reads its commands from a pipe as the test sends them.
class second_copy {
public:
    // `apart` goes before the program, as `unshare` and its words do.
    second_copy(const std::string& program, const std::vector<std::string>& options,
                const std::vector<std::string>& environment = {}, const std::vector<std::string>& apart = {})
    {
        ::mkfifo(commands_path().c_str(), S_IRUSR | S_IWUSR);
        // Read and write, so that opening it waits for no reader and writing to it outlives one.
        m_commands = ::open(commands_path().c_str(), O_RDWR | O_CLOEXEC);
        // `env` takes words as variables up to the first one without an equals sign and runs the
        // rest. So the variables come first, then the wrapping program, then the shell.
        std::vector<std::string> command{"env", "QT_QPA_PLATFORM=offscreen"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.insert(command.end(), apart.begin(), apart.end());
        // The program's path becomes `$0` and the options `$@`, which spares them any quoting. The
        // shell opens the pipe as standard input and `exec` then replaces it, so signals to this
        // process reach the program and not a shell around it.
        command.insert(command.end(), {"sh", "-c", R"(exec "$0" "$@" <")" + commands_path().string() + '"',
                                       support::program_path(program)});
        command.insert(command.end(), options.begin(), options.end());
        m_process.emplace(command);
    }
    // The destructor closes the descriptor, so a copy of this object would close it twice.
    second_copy(const second_copy&) = delete;
    second_copy& operator=(const second_copy&) = delete;
    // The child did not inherit this descriptor, thanks to `O_CLOEXEC`, so closing it removes the
    // last writer and a program still reading sees the end of its input.
    ~second_copy() { ::close(m_commands); }

    // Only queues the lines in the pipe and waits for no answer. Each command needs its own
    // newline, which `ask` adds but this does not.
    void send(std::string_view lines) const
    {
        EXPECT_EQ(::write(m_commands, lines.data(), lines.size()), lines.size());
    }

    // Whether it ended by itself, refusing to play, before it answered a command.
    bool was_refused()
    {
        // Three ways out: the process ended, and its exit code decides; it answered, so it plays;
        // or the time ran out.
        for (const auto until = std::chrono::steady_clock::now() + longest_refusal;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(50ms)) {
            // A copy that was sent "start" and "quit" may answer and leave between two looks. It
            // ends with 0 and so does not count as refused.
            if (!m_process->is_running())
                return m_process->wait() != 0;
            // An answer of `{"ok":false` matches as well, which is why callers look for
            // `{"ok":true` separately where the success of the command matters.
            if (output().find(R"({"ok")") != std::string::npos)
                return false;
        }
        // Running out of time is no refusal: a copy that hangs without a word also gives false.
        return false;
    }

    // Has to be all that was said since the start, not just the newest part, since `ask` counts
    // the answers in it.
    std::string output() const { return m_process->output(); }

    // Sends one command and waits for its answer, which it returns; empty when none came.
    std::string ask(std::string_view command)
    {
        // Answers are matched by position: with two already there, the answer to this command is
        // the third, `all[2]`. So nothing sent before may still be unanswered, or its answer would
        // be returned in place of this one.
        const std::size_t answered = answers().size();
        send(std::string(command) + '\n');
        for (const auto until = std::chrono::steady_clock::now() + longest_refusal;
             m_process->is_running() && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
            if (const auto all = answers(); all.size() > answered)
                return all[answered];
        }
        // Looks once more, since a process that ended may have written its answer after the last
        // look in the loop.
        const auto all = answers();
        return all.size() > answered ? all[answered] : "";
    }

    // Gives it the time to do what it was sent, then ends it as the system would.
    void end()
    {
        // Returns early only if the program leaves by itself, so what was sent should finish with
        // "quit". Otherwise the full 30 seconds pass before the signal.
        for (const auto until = std::chrono::steady_clock::now() + longest_refusal;
             m_process->is_running() && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(50ms);
        m_process->signal(SIGTERM);
        m_process->wait();
    }

    // Stops it, as Ctrl-Z or a machine that sleeps would, and lets it go on; with whatever it started, since the
    // program may run under another that passes no signals on.
    void pause() { signal_all(m_process->id(), SIGSTOP); }
    void resume() { signal_all(m_process->id(), SIGCONT); }

    // Ends it on the spot, letting go of nothing.
    void kill()
    {
        // SIGKILL cannot be caught, so no code of the program runs to release a lock or tidy up.
        // Waiting for it makes sure that the process is gone before another copy starts.
        m_process->signal(SIGKILL);
        m_process->wait();
    }

private:
    // Works down the tree, parent first: a process that is already stopped can start no further
    // children while its list is read.
    static void signal_all(pid_t process, int number)
    {
        ::kill(process, number);
        // The kernel lists here the ids of the children that the main thread started, separated by
        // spaces. An empty list ends the recursion.
        std::istringstream children(support::read_file(fmt::format("/proc/{}/task/{}/children", process, process)));
        for (pid_t child = 0; children >> child;)
            signal_all(child, number);
    }

    // Lies in a folder of this object's own, so two copies in one test never read each other's
    // commands.
    std::filesystem::path commands_path() const { return m_folder.path() / "commands"; }

    // Picks out the answers in the order they were given and skips other lines, such as warnings
    // and refusals.
    std::vector<std::string> answers() const
    {
        std::vector<std::string> lines;
        std::istringstream said(output());
        for (std::string line; std::getline(said, line);)
            if (line.starts_with(R"({"ok")"))
                lines.push_back(line);
        return lines;
    }

    // Declared before the process and therefore destroyed after it, so the pipe's folder outlasts
    // the program that reads from it.
    support::temporary_folder m_folder;
    int m_commands = -1;
    // Optional because the pipe must exist and be open before the program can be started, which
    // happens at the end of the constructor.
    std::optional<support::child_process> m_process;
};

// Reads the balance from the stored save, not from the running game, so the game must have stored
// first; `blur` makes it do so.
std::int64_t stored_coins(driver& player)
{
    return save_data_json_serializer::deserialize(player.stored().value()).common.crystals;
}

void buy_largest_pile(driver& player)
{
    // The purchaser must be ready before the shop is opened, and how the purchase will end must be
    // set before the button is tapped.
    player.until_true([] { return purchaser::instance->is_initialized(); });
    player.store(ending::buy);
    player.tap("m_button_crystals");
    player.wait(support::popup_seconds);
    // Buttons count from zero, so this is the fifth, the one expected to give 1300 crystals for
    // 99.99.
    player.tap("shop_controller/m_buy_button[4]");
    support::take_purchase(player);
}

using support::small_disk;

// The first copy plays inside the test's own process and the second is a child, so the folder has
// to be held across processes.
TEST(data_folder, a_second_copy_is_refused_on_a_full_disk_and_the_first_keeps_what_it_buys_there)
{
    const small_disk disk;
    if (!disk.is_mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here";

    const struct {
        std::string program;
        std::vector<std::string> options;
    } copies[] = {
        {"playtest", {}},
        {"playtest", {"--monkey", "200"}},
        {"mollarks", {}},
    };
    for (const auto& [program, options] : copies) {
        SCOPED_TRACE(program + (options.empty() ? "" : " " + options.front()));
        support::device device;
        device.options.data_dir = disk.path() / "data";
        // The cases share one disk. Without this, the second would begin with the 1300 crystals
        // bought in the first, and its balance would not match.
        std::filesystem::remove_all(device.options.data_dir);
        // An empty session makes the folder while there is still room; the disk is filled only
        // after that.
        device.play([](driver&) {});

        disk.fill();
        device.play([&](driver& player) {
            // Names the folder that the playing copy really uses, so both are sure to meet in the
            // same place.
            std::vector<std::string> arguments{"--data-dir", platform::data_folder().string()};
            arguments.insert(arguments.end(), options.begin(), options.end());
            second_copy second(program, arguments);
            second.send("start\n");
            EXPECT_TRUE(second.was_refused());
            EXPECT_THAT(second.output(), testing::HasSubstr("Mollarks is already running with the data in"));
            player.until("save_failure_notice/m_holder", 2);
            EXPECT_EQ(player.text("save_failure_notice/m_message"),
                      "Progress cannot be saved because the disk is full.");
            player.wait(1);
            support::shot(player, "full_disk");
            EXPECT_TRUE(player.shows("disaster_item_controller[0]/m_run_button")) << "the first copy still plays";

            disk.free_up();
            buy_largest_pile(player);
            // Leaving the window makes the game store, and the balance is read from that save.
            player.blur();
            EXPECT_EQ(stored_coins(player), largest_pile);
            EXPECT_TRUE(support::read_file(platform::data_folder() / platform::test_store::file_name).empty())
                << "the store's transaction is finished";
            // A refused copy has ended and leaves these lines unread. Had it started after all, it
            // would store its own session now, and the next session would not find the 1300
            // crystals.
            second.send("blur\nwait 1\nquit\n");
            second.end();
        });

        // A new session has to read everything from disk. The list with a single price also shows
        // that the purchase was recorded once and not repeated.
        device.play([](driver& player) {
            EXPECT_EQ(stored_coins(player), largest_pile);
            EXPECT_EQ(game::common().purchases, std::vector{largest_pile_price});
        });
    }
}

TEST(data_folder, is_played_where_it_locks_only_through_a_written_file_or_not_at_all_and_a_second_copy_is_refused)
{
    using support::file_locks;
    for (const file_locks kind : {file_locks::local, file_locks::writable_only, file_locks::none}) {
        SCOPED_TRACE(support::name_of(kind));
        // Full from the first start on, where it can be mounted: the lock must need no room once it was taken there.
        const small_disk disk;
        // Where nothing could be mounted the test still runs here, only without the full disk.
        const auto data = disk.path() / "data";
        const std::vector<std::string> arguments{"--data-dir", data.string()};
        const auto environment = support::environment_with(kind);

        second_copy first("playtest", arguments, environment);
        first.send("start\n");
        EXPECT_FALSE(first.was_refused()) << first.output();
        EXPECT_THAT(first.output(), HasSubstr(R"({"ok":true)"));
        if (disk.is_mounted())
            disk.fill();

        for (const char* program : {"playtest", "mollarks"}) {
            second_copy second(program, arguments, environment);
            second.send("start\n");
            EXPECT_TRUE(second.was_refused()) << program << ": " << second.output();
            EXPECT_THAT(second.output(), HasSubstr("Mollarks is already running with the data in " + data.string()));
        }
        // Taken before the kill, so the warnings counted below are those of the first copy alone.
        const std::string said = first.output();
        first.kill();

        // The killed copy had no chance to remove what it left in the folder, and a mounted disk
        // is still full. The relaunch must get past both.
        second_copy relaunch("playtest", arguments, environment);
        relaunch.send("start\nquit\n");
        EXPECT_FALSE(relaunch.was_refused()) << "a lock dies with its process: " << relaunch.output();
        EXPECT_THAT(relaunch.output(), HasSubstr(R"({"ok":true)"));
        relaunch.end();

        const auto lines_saying = [&](std::string_view words) {
            std::size_t count = 0;
            // Moves on by one character after each find, so the search ends once no further match
            // follows.
            for (auto at = said.find(words); at != std::string::npos; at = said.find(words, at + 1))
                ++count;
            return count;
        };
        // One warning where nothing locks, not one for each attempt, and none where some kind of
        // lock works.
        EXPECT_EQ(lines_saying("cannot be locked"), kind == file_locks::none ? 1 : 0) << said;
    }
}

// A program that the other user starts on a folder, and all that it said by the time it ended.
struct run_by_other_user {
    int exit_code;
    std::string output;
};

// Takes all commands at once from a plain file, since no answer decides what is sent next.
run_by_other_user run_as_other_user(const std::string& program, std::vector<std::string> arguments,
                                    const std::vector<std::string>& environment, std::string_view commands)
{
    // A home of that user's own, where Qt keeps its caches, and which holds the commands.
    const support::temporary_folder home;
    support::give_to_other_user(home.path());
    support::write_file(home.path() / "commands", commands);
    // Inherited values would point at directories of the user who runs the tests, which the other
    // user may not be able to write to.
    std::vector<std::string> command{"env", "QT_QPA_PLATFORM=offscreen", "HOME=" + home.path().string(),
                                     "XDG_RUNTIME_DIR=" + home.path().string()};
    command.insert(command.end(), environment.begin(), environment.end());
    command.insert(command.end(), {"sh", "-c", R"(exec "$0" "$@" <")" + (home.path() / "commands").string() + '"',
                                   support::program_path(program)});
    command.insert(command.end(), arguments.begin(), arguments.end());

    // Only the child changes its user. This process keeps its own, which it needs to change the
    // owners of files again later.
    support::child_process process(command, support::become_other_user);
    for (const auto until = std::chrono::steady_clock::now() + longest_refusal;
         process.is_running() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(50ms);
    // Ends a program that outlasted the limit, so that the wait in the next line cannot hang.
    process.signal(SIGKILL);
    // Braces evaluate from left to right, so the output is read only after the process has ended
    // and is complete.
    return {process.wait(), process.output()};
}

// How a start with sudo leaves a played folder to the player, whose files are then all root's or all the player's.
void hand_over(const std::filesystem::path& folder, uid_t folder_owner, std::filesystem::perms folder_mode,
               uid_t files_owner)
{
    // The iterator visits what is inside the folder but not the folder itself, which therefore
    // gets its owner and mode separately below.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // `lchown` changes a symbolic link itself and leaves its target alone.
        ASSERT_EQ(::lchown(entry.path().c_str(), files_owner, files_owner), 0) << entry.path();
        // Mode 0600 lets only the owner read a file, so one that belongs to root is closed to the
        // player even in a folder of the player's own.
        if (entry.is_regular_file())
            permissions(entry.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    ASSERT_EQ(::lchown(folder.c_str(), folder_owner, folder_owner), 0);
    permissions(folder, folder_mode);
}

double stored_energy(const std::filesystem::path& folder)
{
    const std::string text = platform::settings_store(folder).get_string(save_data::key_name);
    // No energy compared here is negative, so -1 for a missing save makes the comparison fail with
    // a clear number instead of an exception.
    return text.empty() ? -1 : save_data_json_serializer::deserialize(text).worlds.worlds.at(0).energy;
}

// The player removes the folder of a copy that plays, or puts a copy of it back in its place. A folder made again is
// held by the copy that plays; one that stands there instead is never written by it, so whoever plays there keeps the
// session.
TEST(data_folder, removed_or_replaced_while_a_copy_plays_is_held_again_or_left_alone_and_no_session_is_written_over)
{
    // Whole numbers survive the trip as text unchanged: `std::to_string` writes 7 as "7.000000".
    // So the stored value can be compared exactly.
    constexpr double energy_of_the_first = 999'970'000;
    constexpr double energy_of_the_second = 7;
    const std::string set_energy = "set /worlds/worlds/0/energy ";
    const std::string no_longer_saved = "Progress is no longer saved: the game's folder was replaced while the game "
                                        "was open. Close the game and start it again.";
    const struct {
        const char* change;
        bool is_put_back;
        // Whether the first copy stores before the second starts.
        bool stores_first;
    } cases[] = {
        {"removed, then stored", false, true},
        {"removed, then another copy starts", false, false},
        {"replaced by a copy, then stored", true, true},
        {"replaced by a copy, then another copy starts", true, false},
    };
    using support::file_locks;
    for (const file_locks kind : {file_locks::local, file_locks::writable_only, file_locks::none}) {
        support::device device;
        device.play([](driver&) {});
        const auto data = device.options.data_dir;
        const auto backup = data.parent_path() / "backup";
        // Lies beside the folder, so removing the folder spares it. What is put back from it has
        // the same names and contents but is a different directory to the system.
        std::filesystem::copy(data, backup, std::filesystem::copy_options::recursive);
        const std::vector<std::string> arguments{"--data-dir", data.string(), "--time",
                                                 std::to_string(static_cast<std::int64_t>(*device.options.time))};
        const auto environment = support::environment_with(kind);

        for (const auto& [change, is_put_back, stores_first] : cases) {
            SCOPED_TRACE(fmt::format("{} locks, {}", support::name_of(kind), change));
            second_copy first("playtest", arguments, environment);
            EXPECT_THAT(first.ask("start"), HasSubstr(R"({"ok":true)")) << first.output();
            first.ask(set_energy + std::to_string(energy_of_the_first));

            // Files that the first copy holds open live on without a name. A lock on them keeps
            // nobody out of a folder made later at the same path.
            std::filesystem::remove_all(data);
            if (is_put_back)
                std::filesystem::copy(backup, data, std::filesystem::copy_options::recursive);
            if (stores_first)
                first.ask("blur");

            // Only here does the first copy hold the path again, because it made the folder anew
            // when it stored. In the other three cases a second copy may start, play and store 7.
            if (!is_put_back && stores_first) {
                for (const char* program : {"playtest", "mollarks"}) {
                    second_copy second(program, {"--data-dir", data.string()}, environment);
                    second.send("start\n");
                    EXPECT_TRUE(second.was_refused()) << "the folder made again is held: " << second.output();
                    EXPECT_THAT(second.output(), HasSubstr("Mollarks is already running with the data in"));
                }
                first.ask("focus");
                first.send("quit\n");
                first.end();
                EXPECT_EQ(stored_energy(data), energy_of_the_first) << "the first copy plays on in it";
                continue;
            }
            second_copy second("playtest", arguments, environment);
            second.send("start\n");
            EXPECT_FALSE(second.was_refused()) << second.output();
            second.ask(set_energy + std::to_string(energy_of_the_second));
            second.send("blur\nquit\n");
            second.end();
            // Stops the test if this fails, since the checks below mean something only when the
            // second session is on disk.
            ASSERT_EQ(stored_energy(data), energy_of_the_second);
            // The second copy has ended by now, so a later difference could come only from the
            // first.
            const std::string left = support::folder_snapshot(data);

            // Asks the first copy to store its 999970000 over the 7. It must hold back, and tell
            // the player once it has the focus again.
            first.ask("blur");
            first.ask("focus");
            first.ask("wait 1");
            EXPECT_THAT(first.ask("text save_failure_notice/m_message"), HasSubstr(no_longer_saved)) << first.output();
            first.send("quit\n");
            first.end();
            EXPECT_EQ(stored_energy(data), energy_of_the_second) << "the second copy's session is kept";
            EXPECT_EQ(support::folder_snapshot(data), left) << "nothing of the first copy lands there";
        }
    }
}

// Where nothing locks, a copy that was stopped for long shows no beat, and another start takes the folder over. Once
// it goes on, the first writes nothing more there and says why.
TEST(data_folder, taken_over_by_another_copy_while_this_one_was_stopped_is_no_longer_written_and_the_player_is_told)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can start the first copy in a sandbox of its own";
    constexpr double energy_of_the_first = 999'970'000;
    constexpr double energy_of_the_second = 7;
    const std::string set_energy = "set /worlds/worlds/0/energy ";
    support::device device;
    device.play([](driver&) {});
    const auto data = device.options.data_dir;
    const std::vector<std::string> arguments{"--data-dir", data.string(), "--time",
                                             std::to_string(static_cast<std::int64_t>(*device.options.time))};
    const auto environment = support::environment_with(support::file_locks::none);

    // In a sandbox, as Flatpak makes one, its process cannot be judged from outside, so only its beat tells.
    const std::vector<std::string> sandbox{"unshare", "--pid", "--fork", "--mount-proc", "--kill-child"};
    // With `--fork` the game is a child of `unshare`, so stopping `unshare` alone would leave it
    // running; `pause` reaches both. `--kill-child` makes the game die along with `unshare`.
    second_copy first("playtest", arguments, environment, sandbox);
    EXPECT_THAT(first.ask("start"), HasSubstr(R"({"ok":true)")) << first.output();
    first.ask(set_energy + std::to_string(energy_of_the_first));
    // The first copy keeps its changed energy in memory while stopped. Writing that after it wakes
    // is what would destroy the second session.
    first.pause();
    second_copy second("playtest", arguments, environment);
    second.send("start\n");
    EXPECT_FALSE(second.was_refused()) << "a copy that shows no beat still keeps the folder: " << second.output();
    second.ask(set_energy + std::to_string(energy_of_the_second));
    // Stores while the first is still stopped, so the 7 is on disk before the first can act again.
    second.ask("blur");
    ASSERT_EQ(stored_energy(data), energy_of_the_second);

    first.resume();
    first.ask("blur");
    first.ask("focus");
    first.ask("wait 1");
    EXPECT_THAT(first.ask("text save_failure_notice/m_message"),
                HasSubstr("another copy of the game has taken over its folder"))
        << first.output();
    first.send("quit\n");
    first.end();
    EXPECT_EQ(stored_energy(data), energy_of_the_second) << "the copy that plays keeps its session";
    // The second copy has been running all along, so the first woke to a folder in use. Its own
    // ending must not change what is kept either.
    second.send("focus\nquit\n");
    second.end();
    EXPECT_EQ(stored_energy(data), energy_of_the_second);
}

TEST(data_folder, that_another_user_made_is_refused_with_how_to_give_it_back_and_left_as_it_was)
{
    if (const std::string why = support::why_no_other_user(); !why.empty())
        GTEST_SKIP() << why;
    using std::filesystem::perms;
    using support::file_locks;
    const support::temporary_folder place;
    // Mode 0711: the other user can pass through to the data folder but cannot list this one or
    // make anything in it.
    permissions(place.path(), perms::owner_all | perms::group_exec | perms::others_exec);
    support::device device;
    device.options.data_dir = place.path() / "data";
    device.play([](driver&) { game::common().crystals = coins_played; });
    const auto data = device.options.data_dir;
    ASSERT_TRUE(exists(data / "backend")) << "the backend keeps its files there too";
    const auto arguments_of = [&](std::string_view program, const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"--data-dir", data.string()};
        if (program == "playtest")
            arguments.insert(arguments.end(),
                             {"--time", std::to_string(static_cast<std::int64_t>(*device.options.time))});
        arguments.insert(arguments.end(), options.begin(), options.end());
        return arguments;
    };
    // `$USER` stays as it is in the expected text, for the player's own shell to fill in.
    const std::string how_to_give_it_back = R"(sudo chown -R "$USER" )" + data.string();

    constexpr perms open_folder =
        perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec;
    // 0555 against 0755 for the open folder. With root as owner the player can enter and list it
    // but make nothing in it, so this layout fails on writing and the other on reading.
    constexpr perms shut_folder = open_folder & ~perms::owner_write;
    const struct {
        const char* layout;
        uid_t folder_owner;
        perms folder_mode;
        uid_t files_owner;
        std::string refusal;
    } layouts[] = {
        {"the folder given back, its files root's", support::other_user, open_folder, 0,
         "Mollarks cannot read its file " + (data / "settings.dat").string() +
             ": Permission denied.\n\nIt belongs to root"},
        {"the folder root's and shut, its files given back", 0, shut_folder, support::other_user,
         "Mollarks cannot write in its data folder " + data.string() + ": Permission denied.\n\nIt belongs to root"},
    };
    const struct {
        std::string program;
        std::vector<std::string> options;
    } programs[] = {
        {"playtest", {}},
        {"playtest", {"--monkey", "100"}},
        {"mollarks", {}},
    };
    for (const auto& [layout, folder_owner, folder_mode, files_owner, refusal] : layouts) {
        hand_over(data, folder_owner, folder_mode, files_owner);
        // One snapshot serves all nine runs of a layout, three kinds of lock times three programs,
        // because a refused start must leave the folder unchanged for the next.
        const std::string before = support::folder_snapshot(data);
        for (const file_locks kind : {file_locks::local, file_locks::writable_only, file_locks::none}) {
            for (const auto& [program, options] : programs) {
                SCOPED_TRACE(fmt::format("{}, {} locks, {} {}", layout, support::name_of(kind), program,
                                         fmt::join(options, " ")));
                const auto [exit_code, output] = run_as_other_user(
                    program, arguments_of(program, options), support::environment_with(kind), "start\nwait 2\nquit\n");
                EXPECT_NE(exit_code, 0) << output;
                EXPECT_THAT(output, HasSubstr(refusal));
                EXPECT_THAT(output, HasSubstr("another user may have made it, by starting the game with sudo"));
                EXPECT_THAT(output, HasSubstr(how_to_give_it_back));
                EXPECT_EQ(support::folder_snapshot(data), before) << "nothing is made, moved or written there";
            }
        }
    }

    // Once all is given back, the player plays on with the coins.
    hand_over(data, support::other_user, open_folder, support::other_user);
    const auto [exit_code, output] =
        run_as_other_user("playtest", arguments_of("playtest", {}), {}, "start\nstored\nquit\n");
    EXPECT_EQ(exit_code, 0) << output;
    EXPECT_THAT(output, HasSubstr(fmt::format(R"("crystals":{})", coins_played)));
    // The refusals and the warning about locks all contain this word, so its absence rules them
    // out together.
    EXPECT_THAT(output, testing::Not(HasSubstr("cannot"))) << "nothing is refused or lost";
}

TEST(data_folder, is_refused_where_nothing_locks_and_a_full_disk_has_no_room_for_the_file_that_keeps_others_out)
{
    const small_disk disk;
    if (!disk.is_mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    // Not made beforehand: the start has to make the folder itself on the full disk, and
    // `is_empty` below would throw if it were missing.
    const auto data = disk.path() / "data";
    disk.fill();
    for (const char* program : {"playtest", "mollarks"}) {
        second_copy first(program, {"--data-dir", data.string()}, support::environment_with(support::file_locks::none));
        first.send("start\n");
        EXPECT_TRUE(first.was_refused()) << program << ": " << first.output();
        EXPECT_THAT(first.output(),
                    HasSubstr("Mollarks cannot make its lock file " + (data / folder_lock::owner_file_name).string() +
                              ": No space left on device."));
        // An empty folder means that not even a half-made lock file stays behind, so the next
        // program starts from the same state.
        EXPECT_TRUE(std::filesystem::is_empty(data)) << "nothing of the game is written unguarded";
    }
}

} // namespace
} // namespace mollarks
