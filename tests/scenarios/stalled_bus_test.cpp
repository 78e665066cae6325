#include "app/folder_lock.h"
#include "support/buses.h"
#include "support/child_process.h"
#include "support/device.h"
#include "support/file_locks.h"
#include "support/files.h"
#include "support/screen_saver_stand_in.h"
#include "support/test_application.h"
#include "support/window_game.h"
#include "support/x_display.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace {

using support::mute_bus;
using support::point;
using support::pump_for;
using support::pump_until;
using support::virtual_display;
using support::window_game;
using support::window_player;

constexpr double seconds_of_play = 1;
// Far above what the game holds, and far below what a message that claims gigabytes would take.
constexpr long most_memory_kib = 1024 * 1024;
const std::string session_bus_notice = "The desktop's session bus";
// What libdbus takes for no bus at all.
const std::string no_bus = "disabled:";

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The most memory that a running program has held, from its status in /proc.
std::optional<long> peak_memory_kib(int program)
{
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return std::nullopt;
}

// A player's machine whose buses stall in every way seen so far: before a word, after the
// greeting, once the bus has accepted the game, on TCP, behind a program, and only once Qt itself connects.
class stalled_buses : public testing::Test {
protected:
    void SetUp() override
    {
        if (!support::is_on_path("dbus-daemon"))
            GTEST_SKIP() << "needs dbus-daemon";
        data = support::played_device(phone);
        qt.start();
        daemon.emplace();
        paused_daemon.emplace();
        ASSERT_TRUE(daemon->is_up() && paused_daemon->is_up()) << "the test's buses did not start";
        paused_daemon->pause();
    }

    void TearDown() override
    {
        if (paused_daemon)
            paused_daemon->resume();
    }

    // Each launch starts on the folder that the last one left, plays, and is told to end: it must start, end promptly
    // and cleanly, store its record and let go of the folder, whichever bus stalls.
    void play_on_each_bus(const std::vector<std::string>& display)
    {
        const mute_bus mute;
        const mute_bus greets_then_stalls(mute_bus::transport::unix_socket, "DATA\r\n");
        const mute_bus mute_tcp(mute_bus::transport::tcp);
        const support::mute_program_bus mute_program;
        const support::relay_bus stalls_after_authentication(daemon->socket(), 1);
        // The game's own probe is its first caller; Qt is the second.
        const support::relay_bus stalls_for_qt(daemon->socket(), 2);
        const std::string mute_session = mute.address();
        const std::string paused_session = paused_daemon->address();
        const struct {
            const char* name;
            std::string system_bus;
            std::string session_bus;
        } cases[] = {
            {"a system bus that never answers", mute.address(), mute_session},
            {"a system bus that greets and then stalls", greets_then_stalls.address(), paused_session},
            {"a TCP system bus that never answers", mute_tcp.address(), mute_session},
            {"a system bus behind a program that never answers", mute_program.address(), paused_session},
            {"a system bus that stalls once it accepted the game", stalls_after_authentication.address(), mute_session},
            {"a system bus that stalls once Qt connects", stalls_for_qt.address(), paused_session},
            {"buses that answer", daemon->address(), daemon->address()},
            {"a system bus that answers, with the session bus taken away on purpose", daemon->address(), no_bus},
        };
        for (const auto& [name, system_bus, session_bus] : cases) {
            SCOPED_TRACE(std::string(name) + ", with the session bus at " + session_bus);
            const std::int64_t last_absence = support::stored_world(data).lost_focus_time;
            std::vector<std::string> settings = display;
            settings.push_back("DBUS_SESSION_BUS_ADDRESS=" + session_bus);
            window_game game(data, system_bus, settings);
            ASSERT_TRUE(game.becomes_playable(window_game::longest_boot_seconds)) << "no game came\n" << game.log();
            pump_for(seconds_of_play);
            EXPECT_EQ(game.end(window_game::longest_exit_seconds), 0) << "the game did not end\n" << game.log();
            EXPECT_GT(support::stored_world(data).lost_focus_time, last_absence) << "the record was not stored";
            // Said once of a session bus that stalls, and never of one that answers or that the player took away.
            const bool is_fine = session_bus == daemon->address() || session_bus == no_bus;
            EXPECT_EQ(count_of(game.log(), session_bus_notice), is_fine ? 0 : 1) << game.log();
            EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr("[problem]")));
        }
        EXPECT_NO_THROW(mollarks::folder_lock{data}) << "the last game still holds the folder";
    }

    // Each bus that answers wrongly, as the machine's and as the desktop's: the game must start, stay small and end
    // cleanly, as on a bus that refuses it.
    void play_on_each_wrong_bus(const std::vector<std::string>& display)
    {
        const support::temporary_folder stray;
        for (const auto& [name, bus] : support::wrong_buses(stray.path())) {
            for (const bool as_system_bus : {true, false}) {
                SCOPED_TRACE(std::string(name) + (as_system_bus ? ", as the system bus" : ", as the session bus"));
                std::vector<std::string> settings = display;
                settings.push_back("DBUS_SESSION_BUS_ADDRESS=" + (as_system_bus ? daemon->address() : bus->address()));
                window_game game(data, as_system_bus ? bus->address() : daemon->address(), settings);
                ASSERT_TRUE(game.becomes_playable(window_game::longest_boot_seconds)) << "no game came\n" << game.log();
                pump_for(seconds_of_play);
                const std::optional<long> peak = peak_memory_kib(game.program().id());
                ASSERT_TRUE(peak) << "no status of the game";
                EXPECT_LT(*peak, most_memory_kib);
                EXPECT_EQ(game.end(window_game::longest_exit_seconds), 0) << "the game did not end\n" << game.log();
                // Said once of a session bus that answers wrongly, which Qt must not meet either.
                EXPECT_EQ(count_of(game.log(), session_bus_notice), as_system_bus ? 0 : 1) << game.log();
                EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr("[problem]")));
            }
            EXPECT_FALSE(support::answered_a_cookie(bus->heard()))
                << name << ": the keyring outside its folder was read";
        }
        EXPECT_NO_THROW(mollarks::folder_lock{data}) << "the last game still holds the folder";
    }

    support::device phone;
    std::filesystem::path data;
    // Starts an X display of the test's own; false where there is no Xvfb to start one.
    bool opens_display()
    {
        if (!support::is_on_path("Xvfb"))
            return false;
        display.emplace();
        EXPECT_FALSE(display->name().empty()) << "the display did not start";
        return true;
    }

    std::vector<std::string> on_display() const { return {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display->name()}; }

    support::test_application qt;
    std::optional<support::private_bus> daemon;
    std::optional<support::private_bus> paused_daemon;
    std::optional<virtual_display> display;
};

TEST_F(stalled_buses, hold_up_neither_the_start_nor_the_end_of_the_game_offscreen)
{
    play_on_each_bus({});
}

// There Qt's accessibility bridge connects to the session bus while the window is made.
TEST_F(stalled_buses, hold_up_neither_the_start_nor_the_end_of_the_game_on_a_real_display)
{
    if (!opens_display())
        GTEST_SKIP() << "needs Xvfb";
    play_on_each_bus(on_display());
}

TEST_F(stalled_buses, take_a_bus_that_answers_wrongly_for_one_that_refuses_offscreen)
{
    play_on_each_wrong_bus({});
}

TEST_F(stalled_buses, take_a_bus_that_answers_wrongly_for_one_that_refuses_on_a_real_display)
{
    if (!opens_display())
        GTEST_SKIP() << "needs Xvfb";
    play_on_each_wrong_bus(on_display());
}

constexpr double longest_held_up_start_seconds = 25;

// A session bus that answers the game's own probe and then stalls Qt's connection, from which the accessibility
// bridge never returns while the window is made: the start must end by itself, say what held it up and how to start
// without it, and let the folder go, however it is locked, so that the next start plays.
TEST_F(stalled_buses, hold_up_a_start_on_a_real_display_only_until_it_gives_up_and_lets_the_folder_go)
{
    if (!opens_display())
        GTEST_SKIP() << "needs Xvfb";
    for (const auto locks : {support::file_locks::local, support::file_locks::none}) {
        SCOPED_TRACE(std::string("locks: ") + support::name_of(locks));
        // The game's own probe is its first caller; Qt is the second.
        const support::relay_bus stalls_for_qt(daemon->socket(), 2);
        std::vector<std::string> settings = support::environment_with(locks);
        const std::vector<std::string> shown = on_display();
        settings.insert(settings.end(), shown.begin(), shown.end());
        {
            std::vector<std::string> held_up = settings;
            held_up.push_back("DBUS_SESSION_BUS_ADDRESS=" + stalls_for_qt.address());
            const auto started = std::chrono::steady_clock::now();
            window_game game(data, daemon->address(), held_up);
            ASSERT_TRUE(pump_until([&] { return !game.program().is_running(); }, longest_held_up_start_seconds))
                << "the start did not give up\n"
                << game.log();
            EXPECT_GT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "it gave up too soon";
            EXPECT_EQ(game.program().wait(), EXIT_FAILURE);
            EXPECT_THAT(game.log(), testing::HasSubstr("Mollarks gave up its start"));
            EXPECT_THAT(game.log(), testing::HasSubstr("session bus (" + stalls_for_qt.address() + ")"));
            EXPECT_THAT(game.log(), testing::HasSubstr("DBUS_SESSION_BUS_ADDRESS=disabled:"));
            if (locks == support::file_locks::none)
                EXPECT_THAT(support::read_file(data / mollarks::folder_lock::owner_file_name),
                            testing::HasSubstr("\nstate free\n"));
        }
        // As the message says.
        settings.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
        window_game next(data, daemon->address(), settings);
        ASSERT_TRUE(next.becomes_playable(window_game::longest_boot_seconds)) << "the next start did not play\n"
                                                                              << next.log();
        EXPECT_EQ(next.end(window_game::longest_exit_seconds), 0) << next.log();
    }
}

// Where nothing names a session bus, libdbus would start one for Qt, on the main thread, and wait for it: here the
// program that it starts hangs.
TEST_F(stalled_buses, are_never_started_for_qt_where_none_is_named)
{
    // libdbus looks for it there first, and only then on the PATH.
    if (std::filesystem::exists("/usr/bin/dbus-launch"))
        GTEST_SKIP() << "a real dbus-launch comes before the test's";
    if (!opens_display())
        GTEST_SKIP() << "needs Xvfb";
    const support::temporary_folder place;
    const std::filesystem::path started = place.path() / "started";
    support::write_file(place.path() / "dbus-launch", "#!/bin/sh\ntouch '" + started.string() + "'\nexec sleep 600\n");
    std::filesystem::permissions(place.path() / "dbus-launch", std::filesystem::perms::owner_all);

    // The runtime folder holds no bus.
    window_game game(data, daemon->address(),
                     {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display->name(), "XDG_RUNTIME_DIR=" + place.path().string(),
                      "PATH=" + place.path().string() + ":" + std::getenv("PATH")});
    ASSERT_TRUE(game.becomes_playable(window_game::longest_boot_seconds)) << "no game came\n" << game.log();
    EXPECT_EQ(game.end(window_game::longest_exit_seconds), 0) << game.log();
    EXPECT_FALSE(std::filesystem::exists(started)) << "a session bus was started";
}

// As many Wayland desktops set it for every program, where Qt cannot serve it: X serves in its place.
TEST_F(stalled_buses, leave_the_window_to_x_where_wayland_cannot_serve)
{
    if (!opens_display())
        GTEST_SKIP() << "needs Xvfb";
    window_game game(data, daemon->address(),
                     {"QT_QPA_PLATFORM=wayland", "DISPLAY=" + display->name(), "DBUS_SESSION_BUS_ADDRESS=disabled:"});
    ASSERT_TRUE(game.becomes_playable(window_game::longest_boot_seconds)) << "no game came\n" << game.log();
    EXPECT_EQ(game.end(window_game::longest_exit_seconds), 0) << game.log();
}

// Where a player taps to watch a rewarded ad for a profit boost, and again once it is closed.
struct ad_taps {
    point profit_boost;
    point watch;
    point close_ad;
    point watch_again;
};

// The places as playtest lays them out at the window's size.
std::optional<ad_taps> find_ad_taps(const std::filesystem::path& data, int width, int height)
{
    const auto trees = support::playtest_trees(data, width, height,
                                               "start\nwait 1\ntree\n"
                                               "tap m_profit_boost_button\nwait 1\ntree\n"
                                               "tap m_profit_boost_controller_old/m_show_ad_button\n"
                                               "until test_ad/m_close_button\n"
                                               "wait 6\ntree\ntap test_ad/m_close_button\nwait 2\ntree\nquit\n");
    const auto profit_boost = support::centre_of(trees, 0, "/m_profit_boost_button");
    const auto watch = support::centre_of(trees, 1, "m_profit_boost_controller_old/m_window/m_show_ad_button");
    const auto close_ad = support::centre_of(trees, 2, "test_ad/m_close_button");
    const auto watch_again = support::centre_of(trees, 3, "m_profit_boost_controller_old/m_window/m_show_ad_button");
    if (!profit_boost || !watch || !close_ad || !watch_again)
        return std::nullopt;
    return ad_taps{*profit_boost, *watch, *close_ad, *watch_again};
}

constexpr double longest_ad_step_seconds = 15;

// A player on a real display, who watches a rewarded ad to its end and closes it while the desktop's session bus
// stalls, or answers and keeps the screen on.
class rewarded_ad_on_a_real_display : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* program : {"dbus-daemon", "Xvfb", "xdotool"})
            if (!support::is_on_path(program))
                GTEST_SKIP() << "needs " << program;
        played = support::played_device(phone);
        qt.start();
        display.emplace();
        desktop.emplace();
        stopping_desktop.emplace();
        ASSERT_FALSE(display->name().empty()) << "the display did not start";
        ASSERT_TRUE(desktop->is_up() && stopping_desktop->is_up()) << "the test's buses did not start";
    }

    void TearDown() override
    {
        if (stopping_desktop)
            stopping_desktop->resume();
    }

    // Waits for the log to say `what` `times` times.
    static bool logs(const window_game& game, const std::string& what, std::size_t times = 1)
    {
        return pump_until([&] { return count_of(game.log(), what) >= times; }, longest_ad_step_seconds);
    }

    support::device phone;
    std::filesystem::path played;
    support::test_application qt;
    std::optional<virtual_display> display;
    std::optional<support::private_bus> desktop;
    std::optional<support::private_bus> stopping_desktop;
    std::optional<ad_taps> taps;
};

TEST_F(rewarded_ad_on_a_real_display, closes_and_the_game_plays_on_whichever_session_bus_stalls)
{
    support::screen_saver_stand_in screen_saver(desktop->address());
    const support::relay_bus stalls_after_authentication(desktop->socket(), 1);
    support::relay_bus stalls_once_started(desktop->socket(), support::relay_bus::never);
    const std::function<void()> goes_on;
    const struct {
        const char* name;
        std::string session_bus;
        std::function<void()> once_started;
        bool has_screen_saver;
    } cases[] = {
        {"a session bus that stalls once it accepted the game", stalls_after_authentication.address(), goes_on, false},
        {"a session daemon that stops once the game has started", stopping_desktop->address(),
         [this] { stopping_desktop->pause(); }, false},
        {"a session bus that accepts and then stalls every caller once the game has started",
         stalls_once_started.address(), [&] { stalls_once_started.silence_next_callers(); }, false},
        {"a session bus that answers, with a screen saver", desktop->address(), goes_on, true},
    };
    for (const auto& [name, session_bus, once_started, has_screen_saver] : cases) {
        SCOPED_TRACE(name);
        // Each player starts from the same folder, so that the taps land on the same places.
        const support::temporary_folder folder;
        const std::filesystem::path data = folder.path() / "data";
        std::filesystem::copy(played, data, std::filesystem::copy_options::recursive);
        const std::int64_t last_absence = support::stored_world(data).lost_focus_time;
        const std::int64_t started = std::time(nullptr);
        const std::size_t screen_requests = screen_saver.requests.size();

        [&] {
            window_game game(
                data, desktop->address(),
                {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display->name(), "DBUS_SESSION_BUS_ADDRESS=" + session_bus});
            ASSERT_TRUE(game.becomes_playable(window_game::longest_boot_seconds)) << "no game came\n" << game.log();
            window_player player(display->name(), game.program().id());
            ASSERT_TRUE(player.finds_window(virtual_display::longest_start_seconds)) << "no window showed";
            if (!taps) {
                const auto [width, height] = player.size();
                taps = find_ad_taps(played, width, height);
                ASSERT_TRUE(taps) << "playtest did not show where to tap at " << width << "x" << height;
            }
            if (once_started)
                once_started();

            player.tap(taps->profit_boost);
            pump_for(1.5);
            player.tap(taps->watch);
            ASSERT_TRUE(logs(game, "OnRewardedAdDisplayedEvent")) << "no ad showed\n" << game.log();
            QString caller;
            if (has_screen_saver) {
                ASSERT_TRUE(
                    pump_until([&] { return screen_saver.requests.size() > screen_requests; }, longest_ad_step_seconds))
                    << "the screen was not kept on";
                caller = screen_saver.requests.items().back().caller;
                EXPECT_TRUE(screen_saver.is_connected(caller));
            }
            ASSERT_TRUE(logs(game, "OnRewardedAdReceivedRewardEvent")) << "the ad did not pay\n" << game.log();
            player.tap(taps->close_ad);
            ASSERT_TRUE(logs(game, "OnRewardedAdHiddenEvent")) << "the ad did not close\n" << game.log();
            if (has_screen_saver)
                EXPECT_TRUE(pump_until([&] { return !screen_saver.is_connected(caller); }, longest_ad_step_seconds))
                    << "the screen stays on";

            // Frames run on once it is closed: the next ad loads and the player's next tap shows it.
            ASSERT_TRUE(logs(game, "OnRewardedAdLoadedEvent", 2)) << "no frames after the ad\n" << game.log();
            EXPECT_TRUE(pump_until(
                [&] {
                    player.tap(taps->watch_again);
                    pump_for(1);
                    return count_of(game.log(), "OnRewardedAdDisplayedEvent") >= 2;
                },
                longest_ad_step_seconds))
                << "the game did not go on\n"
                << game.log();

            EXPECT_EQ(game.end(window_game::longest_exit_seconds), 0) << "the game did not end\n" << game.log();
            // Said once of a session bus that stalls at the start, and never of one that answered it.
            const bool stalls_at_start = session_bus == stalls_after_authentication.address();
            EXPECT_EQ(count_of(game.log(), session_bus_notice), stalls_at_start ? 1 : 0) << game.log();
            EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr("[problem]")));
        }();
        const mollarks::world_save_data stored = support::stored_world(data);
        EXPECT_GT(stored.lost_focus_time, last_absence) << "the record was not stored";
        EXPECT_GT(stored.profit_multipliers_end_time, started) << "the boost was not stored";
        EXPECT_NO_THROW(mollarks::folder_lock{data}) << "the game still holds the folder";
        stopping_desktop->resume();
    }
}

} // namespace
