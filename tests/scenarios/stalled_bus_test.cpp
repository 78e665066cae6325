#include "app/folder_lock.h"
#include "support/buses.h"
#include "support/child_process.h"
#include "support/device.h"
#include "support/window_game.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <regex>

namespace {

using support::mute_bus;
using support::pump_for;
using support::pump_until;
using support::window_game;

constexpr double longest_boot_seconds = 45;
constexpr double longest_exit_seconds = 15;
constexpr double longest_display_start_seconds = 10;
constexpr double seconds_of_play = 1;
const std::string session_bus_notice = "The desktop's session bus";

// An X display that nobody sees, as a desktop's own, for a window on the real window system.
class virtual_display {
public:
    virtual_display() : m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1200x24"})
    {
        pump_until(
            [this] {
                std::smatch number;
                const std::string output = m_server.output();
                if (std::regex_search(output, number, std::regex("^(\\d+)$", std::regex::multiline)))
                    m_name = ":" + number[1].str();
                return !m_name.empty() || !m_server.is_running();
            },
            longest_display_start_seconds);
    }

    // Empty when the server did not start.
    const std::string& name() const { return m_name; }

private:
    support::child_process m_server;
    std::string m_name;
};

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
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
        qt.emplace(argument_count, arguments);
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
        };
        for (const auto& [name, system_bus, session_bus] : cases) {
            SCOPED_TRACE(std::string(name) + ", with the session bus at " + session_bus);
            const std::int64_t last_absence = support::stored_world(data).lost_focus_time;
            std::vector<std::string> settings = display;
            settings.push_back("DBUS_SESSION_BUS_ADDRESS=" + session_bus);
            window_game game(data, system_bus, settings);
            ASSERT_TRUE(game.becomes_playable(longest_boot_seconds)) << "no game came\n" << game.log();
            pump_for(seconds_of_play);
            EXPECT_EQ(game.end(longest_exit_seconds), 0) << "the game did not end\n" << game.log();
            EXPECT_GT(support::stored_world(data).lost_focus_time, last_absence) << "the record was not stored";
            // Said once of a session bus that stalls, and never of one that answers.
            EXPECT_EQ(count_of(game.log(), session_bus_notice), session_bus == daemon->address() ? 0 : 1) << game.log();
            EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr("[problem]")));
        }
        EXPECT_NO_THROW(mollarks::folder_lock{data}) << "the last game still holds the folder";
    }

    support::device phone;
    std::filesystem::path data;
    int argument_count = 1;
    char name[6] = "tests";
    char* arguments[2] = {name, nullptr};
    std::optional<QCoreApplication> qt;
    std::optional<support::private_bus> daemon;
    std::optional<support::private_bus> paused_daemon;
};

TEST_F(stalled_buses, hold_up_neither_the_start_nor_the_end_of_the_game_offscreen)
{
    play_on_each_bus({});
}

// There Qt's accessibility bridge connects to the session bus while the window is made.
TEST_F(stalled_buses, hold_up_neither_the_start_nor_the_end_of_the_game_on_a_real_display)
{
    if (!support::is_on_path("Xvfb"))
        GTEST_SKIP() << "needs Xvfb";
    const virtual_display display;
    ASSERT_FALSE(display.name().empty()) << "the display did not start";
    play_on_each_bus({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name()});
}

} // namespace
