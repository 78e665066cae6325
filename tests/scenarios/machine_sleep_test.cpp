#include "core/game.h"
#include "core/save/save_data_json_serializer.h"
#include "engine/scope_exit.h"
#include "platform/settings_store.h"
#include "support/buses.h"
#include "support/child_process.h"
#include "support/device.h"
#include "support/files.h"
#include "support/service_stand_in.h"
#include "support/test_application.h"
#include "support/window_game.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <thread>

namespace {

using namespace std::chrono_literals;
using support::child_process;
using support::mute_bus;
using support::played_device;
using support::private_bus;
using support::pump_for;
using support::pump_until;
using support::stored_world;
using support::window_game;

const QString login_service = "org.freedesktop.login1";
const QString login_object = "/org/freedesktop/login1";
const QString login_manager = "org.freedesktop.login1.Manager";

constexpr double longest_boot_seconds = 60;
constexpr double longest_answer_seconds = 5;
constexpr double longest_exit_seconds = 15;
// The window counts a gap of over five seconds between frames as a sleep of the machine.
constexpr auto time_asleep = 7s;
constexpr double seconds_of_play = 2;

// The login manager as far as the game knows it: it hands out sleep inhibitors and announces sleeps. Each inhibitor is
// a pipe, so that the test sees the game close its end.
class login_manager_stand_in : public support::service_stand_in {
public:
    struct inhibitor {
        QStringList arguments;
        int read_end;
    };

    explicit login_manager_stand_in(const std::string& address)
        : service_stand_in(address, "login manager", {login_service, login_object, login_manager, "Inhibit"})
    {}

    ~login_manager_stand_in() override
    {
        for (const inhibitor& held : inhibitors.items())
            close(held.read_end);
    }

    void announce_sleep(bool going)
    {
        QDBusMessage announcement = QDBusMessage::createSignal(login_object, login_manager, "PrepareForSleep");
        announcement << going;
        bus().send(announcement);
    }

    // The game has closed it, or ended.
    bool is_released(std::size_t index, std::chrono::milliseconds patience = 0ms) const
    {
        pollfd end{.fd = inhibitors.items().at(index).read_end, .events = POLLIN, .revents = 0};
        return poll(&end, 1, static_cast<int>(patience.count())) == 1 && (end.revents & POLLHUP);
    }

    // Waits in the kernel, so as to see the release the moment it happens.
    bool wait_for_release(std::size_t index, double seconds) const
    {
        return pump_until([&] { return is_released(index, 10ms); }, seconds);
    }

    support::guarded_list<inhibitor> inhibitors;

protected:
    QDBusMessage answer(const QDBusMessage& call) override
    {
        int ends[2];
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        inhibitors.add({arguments_of(call), ends[0]});
        const QDBusMessage reply = call.createReply(QVariant::fromValue(QDBusUnixFileDescriptor(ends[1])));
        close(ends[1]);
        return reply;
    }
};

// Tells which records have reached the disk since it last asked.
class disk_watch {
public:
    explicit disk_watch(const std::filesystem::path& data) : m_events(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        inotify_add_watch(m_events, data.c_str(), IN_MOVED_TO);
    }
    disk_watch(const disk_watch&) = delete;
    disk_watch& operator=(const disk_watch&) = delete;
    ~disk_watch() { close(m_events); }

    // A record is stored whole by renaming a draft to the settings file.
    bool has_stored()
    {
        bool stored = false;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t length; (length = read(m_events, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                stored |= event->len > 0 && std::string_view(event->name) == "settings.dat";
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return stored;
    }

private:
    int m_events;
};

class machine_sleep : public testing::Test {
protected:
    void SetUp() override
    {
        if (!support::is_on_path("dbus-daemon"))
            GTEST_SKIP() << "needs dbus-daemon";
        data = played_device(phone);
        // Only after the device has played, since each launch of it makes an application of its own.
        qt.start();
        bus.emplace();
        ASSERT_TRUE(bus->is_up()) << "the test's bus did not start";
    }

    support::device phone;
    std::filesystem::path data;
    support::test_application qt;
    std::optional<private_bus> bus;
};

TEST_F(machine_sleep, stores_the_record_before_the_machine_sleeps_and_pays_the_sleep_once)
{
    login_manager_stand_in login(bus->address());
    window_game game(data, bus->address());
    ASSERT_TRUE(pump_until([&] { return game.is_playable(); }, longest_boot_seconds)) << game.log();
    ASSERT_TRUE(pump_until([&] { return login.inhibitors.size() > 0; }, longest_answer_seconds))
        << "the game holds back no sleep";
    EXPECT_EQ(login.inhibitors.items()[0].arguments.at(0), "sleep");
    EXPECT_EQ(login.inhibitors.items()[0].arguments.at(3), "delay");

    pump_for(seconds_of_play);
    EXPECT_FALSE(login.is_released(0)) << "the game let go before the machine went to sleep";
    const mollarks::world_save_data playing = stored_world(data);
    disk_watch disk(data);
    login.announce_sleep(true);
    ASSERT_TRUE(login.wait_for_release(0, longest_answer_seconds)) << "the machine never slept";
    EXPECT_TRUE(disk.has_stored()) << "the machine may sleep before the record is on disk";
    const mollarks::world_save_data asleep = stored_world(data);
    EXPECT_GT(asleep.lost_focus_time, playing.lost_focus_time) << "the absence has not begun on the disk";
    EXPECT_GT(asleep.energy, playing.energy) << "what was played since the launch is lost";

    // The program stands still as the machine sleeps, and hears on waking that it slept.
    game.program().signal(SIGSTOP);
    std::this_thread::sleep_for(time_asleep);
    login.announce_sleep(false);
    pump_for(0.1);
    game.program().signal(SIGCONT);
    ASSERT_TRUE(pump_until([&] { return login.inhibitors.size() == 2; }, longest_answer_seconds))
        << "the game holds back no second sleep";

    pump_for(seconds_of_play);
    EXPECT_FALSE(login.is_released(1));
    EXPECT_EQ(game.end(longest_exit_seconds), 0);
    const mollarks::world_save_data closed = stored_world(data);
    const auto time_played = static_cast<double>(closed.lost_focus_time - asleep.lost_focus_time);
    EXPECT_GE(time_played, std::chrono::seconds(time_asleep).count()) << "the game never came back";
    // The margin is for the seconds in whole numbers and for the disaster's runs under way.
    EXPECT_NEAR(closed.energy - asleep.energy, time_played, 3) << "a sleep that is not paid once";
    EXPECT_EQ(login.inhibitors.size(), 2);
    EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr("[problem]")));
}

// As long as the bus has not answered, the game plays as without one; once it answers, the game holds back the sleep.
TEST_F(machine_sleep, a_bus_that_answers_late_holds_up_nothing_and_is_heard_when_it_answers)
{
    login_manager_stand_in login(bus->address());
    bus->pause();
    const engine::scope_exit resume([this] { bus->resume(); });
    window_game game(data, bus->address());
    ASSERT_TRUE(pump_until([&] { return game.is_playable(); }, longest_boot_seconds)) << game.log();
    pump_for(seconds_of_play);

    bus->resume();
    ASSERT_TRUE(pump_until([&] { return login.inhibitors.size() > 0; }, longest_answer_seconds))
        << "the game holds back no sleep";
    EXPECT_FALSE(login.is_released(0));
    disk_watch disk(data);
    login.announce_sleep(true);
    ASSERT_TRUE(login.wait_for_release(0, longest_answer_seconds)) << "the game did not hear of the sleep";
    EXPECT_TRUE(disk.has_stored());

    EXPECT_EQ(game.end(longest_exit_seconds), 0);
    EXPECT_THAT(game.log(), testing::Not(testing::HasSubstr("[problem]")));
}

TEST_F(machine_sleep, without_a_login_manager_the_game_plays_on_and_says_nothing_of_it)
{
    const mute_bus mute;
    const struct {
        const char* name;
        std::string system_bus;
    } cases[] = {
        {"a bus without a login manager", bus->address()},
        {"no bus", "unix:path=" + (data / "no bus").string()},
        {"a bus that never answers", mute.address()},
    };
    for (const auto& [name, system_bus] : cases) {
        SCOPED_TRACE(name);
        const std::int64_t last_absence = stored_world(data).lost_focus_time;
        window_game game(data, system_bus);
        ASSERT_TRUE(pump_until([&] { return game.is_playable(); }, longest_boot_seconds)) << game.log();
        pump_for(seconds_of_play);
        EXPECT_EQ(game.end(longest_exit_seconds), 0);
        EXPECT_GT(stored_world(data).lost_focus_time, last_absence);
        EXPECT_THAT(game.log(), testing::Not(testing::ContainsRegex("[Dd]-?[Bb]us|login1|\\[problem\\]")));
    }
    EXPECT_GT(mute.callers(), 0) << "the game never called at the bus that does not answer";
}

} // namespace
