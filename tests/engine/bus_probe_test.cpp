#include "engine/qt/bus_probe.h"
#include "support/buses.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::bus_probe::verdict;
using support::mute_bus;

constexpr auto patience = 500ms;
// Far longer than anything takes that does not wait out the patience.
constexpr auto longest_probe = 3s;

verdict ask(const std::string& address)
{
    const int stop = eventfd(0, EFD_CLOEXEC);
    const verdict heard = engine::bus_probe::ask(address, stop, std::chrono::steady_clock::now() + patience);
    close(stop);
    return heard;
}

class bus_probe : public testing::Test {
protected:
    void SetUp() override
    {
        if (!support::is_on_path("dbus-daemon"))
            GTEST_SKIP() << "needs dbus-daemon";
    }
};

// What the probe makes of each kind of bus, and that it never takes longer than it was given.
TEST_F(bus_probe, tells_a_bus_that_answers_from_one_that_stalls_anywhere_before_its_answer)
{
    const support::private_bus daemon;
    const support::private_bus paused_daemon;
    const support::private_bus anonymous_tcp_daemon("tcp:host=127.0.0.1", "ANONYMOUS");
    const support::private_bus nonce_tcp_daemon("nonce-tcp:host=127.0.0.1", "ANONYMOUS");
    // It keeps its secret in the user's home, as the one on TCP of any desktop does.
    const support::private_bus cookie_tcp_daemon("tcp:host=127.0.0.1", "DBUS_COOKIE_SHA1");
    const mute_bus mute;
    const mute_bus greets_then_stalls(mute_bus::transport::unix_socket, "DATA\r\n");
    const mute_bus mute_tcp(mute_bus::transport::tcp);
    const support::relay_bus stalls_after_authentication(daemon.socket(), 1);
    const support::relay_bus stalls_from_the_second_caller(daemon.socket(), 2);
    const support::mute_program_bus mute_program;
    const support::temporary_folder nothing;
    ASSERT_TRUE(daemon.is_up() && paused_daemon.is_up() && anonymous_tcp_daemon.is_up() && nonce_tcp_daemon.is_up() &&
                cookie_tcp_daemon.is_up());
    const_cast<support::private_bus&>(paused_daemon).pause();

    const struct {
        const char* name;
        std::string address;
        verdict expected;
    } cases[] = {
        {"a daemon", daemon.address(), verdict::answered},
        {"a daemon on TCP", anonymous_tcp_daemon.address(), verdict::answered},
        {"a daemon on nonce-TCP", nonce_tcp_daemon.address(), verdict::answered},
        {"a daemon on TCP that shares a cookie", cookie_tcp_daemon.address(), verdict::answered},
        {"a daemon after a place with nothing",
         "unix:path=" + (nothing.path() / "bus").string() + ";" + daemon.address(), verdict::answered},
        {"a daemon through a relay, to its first caller", stalls_from_the_second_caller.address(), verdict::answered},
        {"nothing", "unix:path=" + (nothing.path() / "bus").string(), verdict::absent},
        {"no address", "", verdict::absent},
        {"a socket that never answers", mute.address(), verdict::silent},
        {"a socket that greets and then stalls", greets_then_stalls.address(), verdict::silent},
        {"a TCP socket that never answers", mute_tcp.address(), verdict::silent},
        {"a program that never answers", mute_program.address(), verdict::silent},
        {"a paused daemon", paused_daemon.address(), verdict::silent},
        {"a daemon whose relay stalls once it accepted", stalls_after_authentication.address(), verdict::silent},
        {"a daemon through a relay, to its second caller", stalls_from_the_second_caller.address(), verdict::silent},
        {"the address of no bus", "disabled:", verdict::absent},
        {"an unknown transport", "autolaunch:", verdict::unknown},
    };
    for (const auto& [name, address, expected] : cases) {
        SCOPED_TRACE(name);
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(ask(address), expected);
        EXPECT_LT(std::chrono::steady_clock::now() - began, longest_probe);
    }
    EXPECT_EQ(mute_program.starts(), 1);
    const_cast<support::private_bus&>(paused_daemon).resume();
}

// A probe without a deadline waits for as long as the bus takes, and ends the moment it is stopped.
TEST_F(bus_probe, waits_for_a_late_bus_until_it_is_stopped)
{
    support::private_bus daemon;
    ASSERT_TRUE(daemon.is_up());
    const int stop = eventfd(0, EFD_CLOEXEC);
    daemon.pause();
    std::optional<verdict> heard;
    std::thread probe([&] { heard = engine::bus_probe::ask(daemon.address(), stop); });
    std::this_thread::sleep_for(patience);
    daemon.resume();
    probe.join();
    EXPECT_EQ(heard, verdict::answered);

    const mute_bus mute;
    std::atomic<bool> done = false;
    std::thread stopped([&] {
        heard = engine::bus_probe::ask(mute.address(), stop);
        done = true;
    });
    std::this_thread::sleep_for(patience);
    EXPECT_FALSE(done);
    const std::uint64_t one = 1;
    ASSERT_EQ(write(stop, &one, sizeof one), sizeof one);
    stopped.join();
    EXPECT_EQ(heard, verdict::silent);
    close(stop);
}

// A paused daemon stays paused whatever lets the group of the process that paused it go on: a shell's job control, or
// the kernel once the shell that started that group has gone while one of its processes stands stopped. Played in a
// process of its own, in a group of its own, so that no other test's stopped process goes on.
TEST_F(bus_probe, hears_nothing_from_a_paused_daemon_when_the_group_that_paused_it_goes_on)
{
    const auto in_a_group_of_its_own = [] {
        setpgid(0, 0);
        support::private_bus daemon;
        daemon.pause();
        kill(0, SIGCONT);
        const verdict heard = daemon.is_up() ? ask(daemon.address()) : verdict::absent;
        daemon.resume();
        std::fprintf(stderr, "%s\n", heard == verdict::silent ? "heard nothing" : "heard the daemon");
        std::fflush(nullptr);
        std::_Exit(heard == verdict::silent ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(in_a_group_of_its_own(), testing::ExitedWithCode(EXIT_SUCCESS), "heard nothing");
}

// A bus that answers wrongly anywhere, with a word or a byte out of place, refuses the game at once, and no caller
// reads a keyring outside the keyrings' folder for it.
TEST(bus_probe_of_a_wrong_bus, takes_it_for_one_that_refuses)
{
    const support::temporary_folder folder;
    for (const auto& [name, bus] : support::wrong_buses(folder.path())) {
        SCOPED_TRACE(name);
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(ask(bus->address()), verdict::refused);
        EXPECT_LT(std::chrono::steady_clock::now() - began, patience);
        EXPECT_FALSE(support::answered_a_cookie(bus->heard())) << "the keyring outside its folder was read";
    }
}

} // namespace
