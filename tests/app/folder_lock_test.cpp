/*
 * Tests that one process at a time holds a data folder, and that a folder left by a dead or silent
 * holder can be taken again. The first tests lock from this process or a fork; the others start a
 * helper program through `copy` and read the words ready, held and lost, or a refusal, from its
 * output. Command wrappers give a helper its own namespaces, so that it seems to run in a sandbox,
 * after another boot or on another machine. Tests then end, kill, stop or resume helpers and look
 * at who holds the folder and which files remain. Cases that need root are left out without it.
 */
#include "app/folder_lock.h"
#include "support/child_process.h"
#include "support/file_locks.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/small_disk.h"

#include <fmt/core.h>

#include <gmock/gmock.h>
#include <linux/sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sstream>
#include <thread>

namespace mollarks {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

// A limit and not a delay: the loops that use it poll, and stop as soon as they see what they wait
// for.
constexpr auto longest_start = 10s;

std::string refusal(const std::filesystem::path& folder)
{
    try {
        // The lock lives until the end of the `try` block, so an empty result means that the
        // folder was free and is free again.
        const folder_lock lock(folder);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "";
}

TEST(folder_lock, keeps_out_every_other_holder_until_the_first_lets_go_or_dies)
{
    const support::temporary_folder place;
    // Neither level exists yet, so the lock has to make both.
    const auto folder = place.path() / "made" / "for it";
    {
        const folder_lock first(folder);
        EXPECT_TRUE(is_directory(folder));
        // The second lock is asked for by the same process, so the refusal has to work within one
        // process too, where POSIX record locks would not conflict.
        EXPECT_THAT(refusal(folder), HasSubstr("Mollarks is already running with the data in " + folder.string()));
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the lock takes no file, and so no space";
    }
    // The first lock went with its scope, and the folder it made is still there to be locked
    // again.
    EXPECT_EQ(refusal(folder), "");

    const pid_t holder = fork();
    if (holder == 0) {
        const folder_lock lock(folder);
        _exit(EXIT_SUCCESS); // without letting go
    }
    ASSERT_GT(holder, 0);
    // Once the child has been waited for it has ended, and its descriptors are closed. Trying
    // earlier could meet a lock that is still held.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(refusal(folder), "") << "a lock dies with its process";
}

TEST(folder_lock, says_why_a_folder_cannot_be_opened_and_leaves_what_is_there)
{
    const support::temporary_folder place;
    support::write_file(place.path() / "file", "text");
    // The first path is a file itself, the second leads through one. Neither can become a folder,
    // and the file must keep its text.
    for (const auto& folder : {place.path() / "file", place.path() / "file" / "data"}) {
        SCOPED_TRACE(folder);
        EXPECT_THAT(refusal(folder), HasSubstr("Mollarks cannot open its data folder " + folder.string() + ": "));
        EXPECT_EQ(support::read_file(place.path() / "file"), "text");
    }
}

// A copy that takes the folder as the game does, on a file system as `locks` says, through a command that starts it
// apart from the test's process where one is given. With a file to wait for, it takes the folder once that is there.
class copy {
public:
    copy(const std::filesystem::path& folder, support::file_locks locks, const std::vector<std::string>& apart = {},
         const std::filesystem::path& go = {})
        : m_process(command(folder, locks, apart, go))
    {}

    // Empty once it holds the folder, else what it said when it was refused.
    std::string refusal()
    {
        // Polls every millisecond until the copy holds the folder, has ended, or the limit has
        // passed. Each outcome but the first gives a text, so a test that expects an empty string
        // fails with the cause in view.
        for (const auto until = std::chrono::steady_clock::now() + longest_start;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(1ms)) {
            // Looked for before the end of the process, so a copy that held the folder and then
            // ended still counts as having held it.
            if (output().find("held\n") != std::string::npos)
                return "";
            // Drops the first line: "ready\nMollarks is already running" gives "Mollarks is
            // already running". Output without a line break is returned whole, since `npos + 1` is
            // 0.
            if (!m_process.is_running())
                return output() == "ready\n" ? "ended saying nothing" : output().substr(output().find('\n') + 1);
        }
        return "neither held nor refused";
    }

    bool is_ready() const { return output().starts_with("ready\n"); }
    std::string output() const { return m_process.output(); }
    int id() const { return m_process.id(); }

    // Lets go as the game does at its end.
    int end()
    {
        // The signal goes to the holder and not to the wrapper around it, while the wait is for
        // the process that was started. A copy that has ended already gets no signal, only the
        // wait.
        if (const pid_t holder = m_process.is_running() ? holder_id() : 0; holder > 0)
            ::kill(holder, SIGTERM);
        return m_process.wait();
    }

    // Lets go of nothing, as a crash does.
    void kill()
    {
        // This goes to the process that was started. For a copy in a PID namespace, `--kill-child`
        // makes the holder die with it.
        m_process.signal(SIGKILL);
        m_process.wait();
    }

    // As Ctrl-Z does, or a file server that hangs, and the other way.
    void stop() { ::kill(holder_id(), SIGSTOP); }
    void go_on() { ::kill(holder_id(), SIGCONT); }
    bool is_stopped() const
    {
        // The state letter follows the command name, as in `42 (name) T 1`. The name may itself
        // contain brackets, so the last closing one is searched for. An unreadable file gives an
        // empty text, for which the size test is false.
        const std::string stat = support::read_file(fmt::format("/proc/{}/stat", holder_id()));
        return stat.size() > stat.rfind(')') + 2 && stat[stat.rfind(')') + 2] == 'T';
    }

    // Whether it has found that another copy took the folder over, after it held it.
    bool has_lost() const
    {
        // A loss counts only after a hold, so the search for the second word starts where the
        // first was found.
        const auto held = output().find("held\n");
        return held != std::string::npos && output().find("lost\n", held) != std::string::npos;
    }

private:
    // Where it was started apart, the holder is a process further down, which `unshare` does not pass signals to.
    pid_t holder_id() const
    {
        // Goes down from the started process, by the first child each time, until the command name
        // fits. The kernel keeps 15 characters of a name, so `folder-lock-holder` reads
        // `folder-lock-hol`. Where there is no child, the last process reached is returned.
        pid_t id = m_process.id();
        while (support::read_file(fmt::format("/proc/{}/comm", id)) != "folder-lock-hol\n") {
            std::istringstream children(support::read_file(fmt::format("/proc/{}/task/{}/children", id, id)));
            if (!(children >> id))
                break;
        }
        return id;
    }

    // Static, because it runs in the constructor's initialiser, before there is a process. The
    // order matters: `env` takes the variables first, then the wrapper runs the words after it,
    // then come the program and its arguments.
    static std::vector<std::string> command(const std::filesystem::path& folder, support::file_locks locks,
                                            const std::vector<std::string>& apart, const std::filesystem::path& go)
    {
        std::vector<std::string> words{"env"};
        const auto environment = support::environment_with(locks);
        words.insert(words.end(), environment.begin(), environment.end());
        words.insert(words.end(), apart.begin(), apart.end());
        words.insert(words.end(), {support::program_path("folder-lock-holder"), folder.string()});
        // Added only when given, so a copy without it gets the folder as its sole argument.
        if (!go.empty())
            words.push_back(go.string());
        return words;
    }

    support::child_process m_process;
};

// Runs what follows under a shell that first does `setup`, in namespaces of its own as `unshare` takes them.
std::vector<std::string> apart(std::vector<std::string> namespaces, const std::string& setup = "")
{
    namespaces.insert(namespaces.begin(), "unshare");
    // After `-c` and its script, the shell takes the next word as `$0` and the rest as `$@`, so
    // the `exec` runs whatever command is appended. With `hostname x && ` as setup, the program
    // starts only if the renaming worked. Thanks to `exec`, no shell stays between the wrapper and
    // the program.
    namespaces.insert(namespaces.end(), {"sh", "-c", setup + R"(exec "$0" "$@")"});
    return namespaces;
}

// On a machine with the id in the given file, and the given name and boot unless those are empty.
std::vector<std::string> on_machine(const std::filesystem::path& id, const std::string& name,
                                    const std::filesystem::path& boot = {})
{
    // Each step ends in `&&`, so the copy does not start if one fails. The mounts exist only in
    // the copy's own mount namespace, and the machine's real files stay as they are.
    std::string setup = boot.empty() ? "" : "mount --bind '" + boot.string() + "' /proc/sys/kernel/random/boot_id && ";
    // A bind mount needs an existing target, so a path that this system lacks is passed over.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (std::filesystem::exists(path))
            setup += "mount --bind '" + id.string() + "' " + path + " && ";
    // The UTS namespace holds the host name, so renaming there leaves the name of the real machine
    // alone.
    return apart({"--mount", "--uts"}, setup + (name.empty() ? "" : "hostname " + name + " && "));
}

// A process of another program with the given number, where root can choose it; zero otherwise.
pid_t start_other_program_as(pid_t id)
{
    clone_args arguments{};
    // Without this signal an ordinary `waitpid` would not see the child end.
    arguments.exit_signal = SIGCHLD;
    // The kernel reads an array of wanted process numbers, one for each nested PID namespace; here
    // it is the one number, for the current namespace. The call fails if that number is in use.
    arguments.set_tid = reinterpret_cast<std::uintptr_t>(&id);
    arguments.set_tid_size = 1;
    // Returns as `fork` does: zero in the child, the child's number in the parent, and a negative
    // value on failure.
    const long child = syscall(SYS_clone3, &arguments, sizeof arguments);
    if (child == 0) {
        // The process keeps its number but is now a different program. It ends by itself after a
        // minute if nobody kills it.
        execlp("sleep", "sleep", "60", nullptr);
        _exit(EXIT_FAILURE);
    }
    return child > 0 ? static_cast<pid_t>(child) : 0;
}

std::vector<std::string> names_in(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator has no set order, so the names are sorted to be compared with a whole
    // list.
    std::ranges::sort(names);
    return names;
}

TEST(folder_lock, where_nothing_locks_takes_over_what_a_copy_left_behind_wherever_it_played)
{
    using support::file_locks;
    const support::temporary_folder place;
    const auto other_boot = place.path() / "boot_id";
    const auto other_machine = place.path() / "machine-id";
    support::write_file(other_boot, "0b0b0b0b-1111-2222-3333-444444444444\n");
    support::write_file(other_machine, "feedc0de00000000feedc0de00000000\n");
    const auto no_machine = place.path() / "no machine-id";
    support::write_file(no_machine, "");
    // Makes a function that keeps the first `lines` lines of a file and ages it by a minute. For
    // the text "a\nb\nc\n" and 2 lines, `end` goes to 1 and then to 3, and the first four
    // characters stay.
    const auto as_before_power_cut = [](std::size_t lines) {
        return [lines](const std::filesystem::path& file) {
            std::string text = support::read_file(file);
            std::size_t end = 0;
            for (std::size_t line = 0; line < lines && end != std::string::npos; ++line)
                end = text.find('\n', end + (line > 0 ? 1 : 0));
            support::write_file(file, lines == 0 ? "" : text.substr(0, end + 1));
            // The write above set the time to now, so the minute is taken off afterwards; in the
            // other order the write would undo it.
            std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - 1min);
        };
    };
    // A new PID namespace holds only processes forked after it, hence `--fork`. `--mount-proc`
    // makes /proc show that namespace, and `--kill-child` ends the holder when `unshare` is
    // killed.
    const std::vector<std::string> sandbox{"--pid", "--fork", "--mount-proc", "--kill-child"};
    // `first` wraps the copy that crashes and `next` the one that comes after it. `left` changes
    // the file in between and may be empty. `number_reused` gives the dead copy's process number
    // to another program.
    const struct {
        std::string name;
        std::vector<std::string> first;
        std::function<void(const std::filesystem::path&)> left;
        bool number_reused;
        std::vector<std::string> next;
    } cases[] = {
        {"empty", {}, as_before_power_cut(0), false, {}},
        {"only its first line", {}, as_before_power_cut(1), false, {}},
        {"only its first two lines", {}, as_before_power_cut(2), false, {}},
        {"empty, its time set by a file server whose clock is ahead",
         {},
         [](const std::filesystem::path& file) {
             support::write_file(file, "");
             // The time lies three seconds ahead of this machine's clock, so the age of the file
             // comes out negative.
             std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + 3s);
         },
         false,
         {}},
        {"longer than one record by a byte",
         {},
         [](const std::filesystem::path& file) { support::write_file(file, support::read_file(file) + "x"); },
         false,
         {}},
        {"of a later version, with more fields than one record can hold",
         {},
         [](const std::filesystem::path& file) {
             std::string text = support::read_file(file);
             // The added lines go in just before the one that starts with `end`, so the record
             // still closes as before but is over 700 bytes longer.
             text.insert(text.find("\nend ") + 1, "colour teal\nnotes " + std::string(700, 'n') + "\n");
             support::write_file(file, text);
         },
         false,
         {}},
        {"from another boot, its number now another program's",
         apart({"--mount"}, "mount --bind " + other_boot.string() + " /proc/sys/kernel/random/boot_id && "),
         {},
         true,
         {}},
        {"beside a claim on it left by a copy that crashed while it took the file over",
         {},
         [](const std::filesystem::path& file) { support::write_file(file.string() + ".take-2", ""); },
         false,
         {}},
        {"written before the machine was renamed", apart({"--uts"}, "hostname before-renaming && "), {}, false, {}},
        {"left inside a PID namespace", apart(sandbox), {}, false, apart(sandbox)},
        {"from another machine", on_machine(other_machine, "far-away", other_boot), {}, false, {}},
        {"before this machine's id was emptied", {}, {}, false, on_machine(no_machine, "")},
    };
    for (const auto& leftover : cases) {
        SCOPED_TRACE(leftover.name);
        // Namespaces, mounts and a chosen process number are root's.
        if (::geteuid() != 0 && (!leftover.first.empty() || !leftover.next.empty() || leftover.number_reused))
            continue;
        const support::temporary_folder data;
        const auto file = data.path() / folder_lock::owner_file_name;
        copy crashed(data.path(), file_locks::none, leftover.first);
        ASSERT_EQ(crashed.refusal(), "");
        // Read while the process is alive, for the case that gives the number away.
        const pid_t number = crashed.id();
        // This also waits for the process, which frees its number; `start_other_program_as` could
        // not have it otherwise.
        crashed.kill();
        if (leftover.left)
            leftover.left(file);
        const pid_t other_program = leftover.number_reused ? start_other_program_as(number) : 0;
        if (leftover.number_reused && other_program == 0) {
            ADD_FAILURE() << "no process could be given the number " << number << ": " << std::strerror(errno);
            continue;
        }

        // Three starts follow. One takes over what was left, one gets the folder after an orderly
        // end, and one is refused while the second still plays, which shows that the lock works
        // again after the takeover.
        copy next(data.path(), file_locks::none, leftover.next);
        EXPECT_EQ(next.refusal(), "");
        EXPECT_EQ(next.end(), 0);
        copy after(data.path(), file_locks::none);
        EXPECT_EQ(after.refusal(), "") << "the copy that ended let go";
        copy beside(data.path(), file_locks::none);
        EXPECT_THAT(beside.refusal(), HasSubstr("Mollarks is already running with the data in "));
        EXPECT_EQ(names_in(data.path()), std::vector<std::string>{folder_lock::owner_file_name})
            << "nothing is left beside the file";
        // The test for zero matters: signalling process 0 would hit the test's whole process
        // group.
        if (other_program > 0) {
            ::kill(other_program, SIGKILL);
            // Collects the ended child, so that its number does not stay taken.
            waitpid(other_program, nullptr, 0);
        }
    }
}

// A copy that plays where the next start cannot see its process, or where the next start cannot lock as it did.
TEST(folder_lock, keeps_out_a_start_that_cannot_see_the_copy_that_plays_for_as_long_as_that_one_beats)
{
    using support::file_locks;
    const support::temporary_folder place;
    const auto other_boot = place.path() / "boot_id";
    const auto other_machine = place.path() / "machine-id";
    const auto no_machine = place.path() / "no machine-id";
    support::write_file(other_boot, "0b0b0b0b-1111-2222-3333-444444444444\n");
    support::write_file(other_machine, "feedc0de00000000feedc0de00000000\n");
    support::write_file(no_machine, "");
    const auto sandbox = apart({"--pid", "--fork", "--mount-proc", "--kill-child"});
    // The two copies have separate lock modes and wrappers, so that each can be in a place where
    // it fails to notice the other by lock or by process. `elsewhere` is empty where the refusal
    // names no computer.
    const struct {
        std::string name;
        file_locks first_locks;
        std::vector<std::string> first;
        file_locks next_locks;
        std::vector<std::string> next;
        // The machine that the refusal names, where it names one.
        std::string elsewhere;
    } cases[] = {
        {"each in a sandbox of its own", file_locks::none, sandbox, file_locks::none, sandbox, ""},
        {"the one that plays in a sandbox", file_locks::none, sandbox, file_locks::none, {}, ""},
        {"on a clone of this machine, booted apart",
         file_locks::none,
         apart({"--mount"}, "mount --bind " + other_boot.string() + " /proc/sys/kernel/random/boot_id && "),
         file_locks::none,
         {},
         ""},
        {"on another machine",
         file_locks::none,
         on_machine(other_machine, "far-away", other_boot),
         file_locks::none,
         {},
         "far-away"},
        {"before this machine's id was emptied",
         file_locks::none,
         {},
         file_locks::none,
         on_machine(no_machine, ""),
         ""},
        {"holding the lock, where the next start cannot lock", file_locks::writable_only, {}, file_locks::none, {}, ""},
        {"where nothing could lock, before the next start can",
         file_locks::none,
         {},
         file_locks::writable_only,
         {},
         ""},
    };
    for (const auto& playing_apart : cases) {
        SCOPED_TRACE(playing_apart.name);
        if (::geteuid() != 0 && (!playing_apart.first.empty() || !playing_apart.next.empty()))
            continue;
        const support::temporary_folder data;
        // Stays alive until `end` below, so whatever the next start finds belongs to a living
        // copy.
        copy playing(data.path(), playing_apart.first_locks, playing_apart.first);
        ASSERT_EQ(playing.refusal(), "");
        copy next(data.path(), playing_apart.next_locks, playing_apart.next);
        // Compared whole. For the case on another machine it has " on the computer far-away"
        // before the full stop; in the other cases the folder is followed by the full stop at
        // once.
        EXPECT_EQ(next.refusal(),
                  "Mollarks is already running with the data in " + data.path().string() +
                      (playing_apart.elsewhere.empty() ? "" : " on the computer " + playing_apart.elsewhere) +
                      ". Close that copy first.\n");
        // A start that is refused must not have cost the playing copy its hold.
        EXPECT_FALSE(playing.has_lost()) << playing.output();
        EXPECT_EQ(playing.end(), 0);
        // Starts in the same way as the one refused, so the only difference is that the first copy
        // has ended.
        copy after(data.path(), playing_apart.next_locks, playing_apart.next);
        EXPECT_EQ(after.refusal(), "") << "the copy that ended let go";
    }
}

// Stopped, as by Ctrl-Z or a file server that hangs, for longer than a start watches for a beat.
TEST(folder_lock, where_nothing_locks_lets_only_one_copy_play_on_once_a_stopped_one_goes_on)
{
    using support::file_locks;
    // Polls every 10 milliseconds and then asks once more, so the result is the state at the end,
    // whether or not the limit was reached.
    const auto wait_until = [](const std::function<bool()>& done) {
        for (const auto until = std::chrono::steady_clock::now() + longest_start;
             !done() && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(10ms);
        return done();
    };
    // A sandbox keeps the next start from seeing the stopped copy's process, which it would otherwise wait for.
    if (::geteuid() == 0) {
        SCOPED_TRACE("the copy that plays");
        const support::temporary_folder data;
        copy stopped(data.path(), file_locks::none, apart({"--pid", "--fork", "--mount-proc", "--kill-child"}));
        ASSERT_EQ(stopped.refusal(), "");
        // The signal reaches the holder inside the sandbox, not `unshare`, and so stops the
        // process that has to beat.
        stopped.stop();
        copy next(data.path(), file_locks::none);
        EXPECT_EQ(next.refusal(), "") << "a copy that does not beat is taken over";
        // The woken copy has to notice by itself that the folder is another's now, and say so.
        stopped.go_on();
        EXPECT_TRUE(wait_until([&] { return stopped.has_lost(); })) << stopped.output();
        EXPECT_FALSE(next.has_lost()) << next.output();
    }
    {
        SCOPED_TRACE("a copy that takes the file over, between its read-back and its write");
        const support::temporary_folder data;
        // Supplies the leftover file that the two copies below compete for.
        copy crashed(data.path(), file_locks::none);
        ASSERT_EQ(crashed.refusal(), "");
        crashed.kill();
        // The wrapper's place also takes a plain `env` with a variable. The copy then stops during
        // its takeover, and the test waits until its state in /proc shows that.
        copy slow(data.path(), file_locks::none, {"env", "MOLLARKS_TEST_STOP_AT_WRITE=lock.owner"});
        ASSERT_TRUE(wait_until([&] { return slow.is_stopped(); })) << slow.output();
        // Starts while the slow copy stands still halfway, and must neither wait for it without
        // end nor be refused because of it.
        copy quick(data.path(), file_locks::none);
        EXPECT_EQ(quick.refusal(), "") << "the claim of a copy that does not go on is passed by";
        slow.go_on();
        EXPECT_TRUE(wait_until([&] {
            // Two endings are right for the slow copy: it held the folder and then lost it, or it
            // was refused before it held it.
            return slow.has_lost() || slow.output().find("Mollarks is already running") != std::string::npos;
        })) << slow.output();
        EXPECT_FALSE(quick.has_lost()) << "the later take stands: " << quick.output();
    }
}

// The copy that holds the lock on a network file system names itself for those that cannot lock, where there is room.
TEST(folder_lock, plays_on_the_lock_alone_where_a_full_disk_has_no_room_to_name_the_copy_that_holds_it)
{
    const support::small_disk disk;
    if (!disk.is_mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here";
    // Filled before the first copy starts, so that even the data folder is made on the full disk.
    disk.fill();
    const auto data = disk.path() / "data";
    copy first(data, support::file_locks::writable_only);
    EXPECT_EQ(first.refusal(), "");
    copy second(data, support::file_locks::writable_only);
    EXPECT_THAT(second.refusal(), HasSubstr("Mollarks is already running with the data in " + data.string()));
    // Holding the lock needs this one file. The owner file, for which there was no room, must be
    // absent altogether and not be left empty.
    EXPECT_EQ(names_in(data), std::vector<std::string>{folder_lock::file_name}) << "nothing is left half made";
}

TEST(folder_lock, names_a_lock_file_that_cannot_serve_and_what_is_wrong_with_it_and_leaves_the_folder_as_it_was)
{
    using support::file_locks;
    const support::temporary_folder place;
    // Never created, so the links to it lead nowhere; the last check of each case makes sure that
    // it still does not exist.
    const auto nowhere = place.path() / "gone";
    // Each lock mode is paired with the file it depends on: the lock file where locks work, the
    // owner file where none do. Each is tried both as a folder and as a dangling link.
    const struct {
        file_locks locks;
        const char* name;
        bool as_folder;
        std::string wrong;
    } cases[] = {
        {file_locks::writable_only, folder_lock::file_name, true, "it is a folder"},
        {file_locks::writable_only, folder_lock::file_name, false,
         "it is a link to " + nowhere.string() + ", which leads nowhere"},
        {file_locks::none, folder_lock::owner_file_name, true, "it is a folder"},
        {file_locks::none, folder_lock::owner_file_name, false,
         "it is a link to " + nowhere.string() + ", which leads nowhere"},
    };
    for (const auto& trouble : cases) {
        const support::temporary_folder data;
        const auto file = data.path() / trouble.name;
        SCOPED_TRACE(file.string() + ": " + trouble.wrong);
        if (trouble.as_folder)
            std::filesystem::create_directory(file);
        else
            std::filesystem::create_symlink(nowhere, file);
        copy refused(data.path(), trouble.locks);
        // The whole message is compared, so the file, its trouble and the final line break all
        // have to be right.
        EXPECT_EQ(refused.refusal(),
                  "Mollarks cannot use its lock file " + file.string() + ": " + trouble.wrong + ".\n");
        // The obstacle is the only entry before and after: the refused copy neither removes it nor
        // puts files beside it.
        EXPECT_EQ(names_in(data.path()), std::vector<std::string>{trouble.name});
        EXPECT_FALSE(exists(nowhere)) << "nothing is made through the link";
    }
}

// Each round, a crowd of copies starts at once beside the file that the last round's player left when it crashed,
// on a disk that has room for it and then on one that is full.
TEST(folder_lock, lets_exactly_one_of_a_crowd_take_over_a_file_left_behind_where_nothing_locks)
{
    // Sixty rounds of eight copies make 480 starts. Rounds 0 to 29 have room on the disk, and it
    // is filled at round 30 if it could be mounted.
    constexpr int rounds = 60;
    constexpr int crowd = 8;
    const support::small_disk disk;
    // Shared by all rounds, which is how the file of one round's holder is there for the next
    // crowd.
    const auto data = disk.path() / "data";
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        if (round == rounds / 2 && disk.is_mounted())
            disk.fill();
        // A new name each round, since a file that is there already would let the copies go before
        // the whole crowd has started.
        const auto go = disk.path() / ("go " + std::to_string(round));
        std::vector<std::unique_ptr<copy>> copies;
        for (int started = 0; started < crowd; ++started)
            copies.push_back(std::make_unique<copy>(data, support::file_locks::none, std::vector<std::string>{}, go));
        // The file to go is written once all eight have said that they are ready, so that they
        // compete for the folder and do not arrive one by one.
        for (const auto& each : copies)
            while (!each->is_ready())
                std::this_thread::sleep_for(1ms);
        // Empty, so it needs no room for contents on the full disk.
        support::write_file(go, "");
        std::vector<std::string> said;
        // The order of asking does not matter: the copy that holds the folder keeps it until it is
        // killed below.
        for (const auto& each : copies)
            said.push_back(each->refusal());
        // An empty text stands for a copy that holds the folder. None would mean that the leftover
        // file shut everyone out, and two that both took it over.
        EXPECT_EQ(std::ranges::count(said, ""), 1) << testing::PrintToString(said);
        for (const auto& refusal : said)
            if (!refusal.empty())
                EXPECT_THAT(refusal, HasSubstr("Mollarks is already running with the data in " + data.string()));
        for (const auto& each : copies)
            each->kill();
    }
    // Looked at once after the last round, when claims left over from any of the sixty would still
    // lie there.
    EXPECT_EQ(names_in(data), std::vector<std::string>{folder_lock::owner_file_name})
        << "nothing is left beside the file";
}

} // namespace
} // namespace mollarks
