#include "engine/qt/bus_link.h"
#include "engine/stay_awake.h"
#include "support/buses.h"
#include "support/screen_saver_stand_in.h"
#include "support/test_application.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <gmock/gmock.h>

#include <cstdio>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using support::pump_until;
using support::screen_saver_stand_in;

constexpr double longest_answer_seconds = 5;
// Far longer than anything takes that waits for no bus.
constexpr auto longest_step = 3s;

// A step that waits for a bus that never answers would keep Qt's bus thread, and so the end of the test's process,
// waiting for ever as well: such a step fails the test and ends the process at once.
void expect_prompt(const char* what, const std::function<void()>& step)
{
    std::packaged_task<void()> task(step);
    std::future<void> done = task.get_future();
    std::thread(std::move(task)).detach();
    if (done.wait_for(longest_step) == std::future_status::ready)
        return;
    ADD_FAILURE() << what << " waits for the bus";
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

class stay_awake : public testing::Test {
protected:
    void SetUp() override
    {
        if (!support::is_on_path("dbus-daemon"))
            GTEST_SKIP() << "needs dbus-daemon";
        qt.start();
        bus.emplace();
        ASSERT_TRUE(bus->is_up()) << "the test's bus did not start";
    }

    void TearDown() override { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }

    // libdbus reads the address once, at its first connection to a session bus.
    static void use_session_bus(const std::string& address)
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address));
    }

    support::test_application qt;
    std::optional<support::private_bus> bus;
    std::optional<engine::stay_awake> awake;
};

TEST_F(stay_awake, keeps_the_screen_on_until_it_ends)
{
    use_session_bus(bus->address());
    screen_saver_stand_in desktop(bus->address());
    expect_prompt("asking", [&] { awake.emplace("Playing a video"); });
    ASSERT_TRUE(pump_until([&] { return desktop.requests.size() > 0; }, longest_answer_seconds))
        << "the desktop was not asked";
    EXPECT_THAT(desktop.requests.items()[0].arguments,
                testing::ElementsAre(QCoreApplication::applicationName(), "Playing a video"));
    const QString caller = desktop.requests.items()[0].caller;
    EXPECT_TRUE(desktop.is_connected(caller));

    expect_prompt("ending", [&] { awake.reset(); });
    EXPECT_TRUE(pump_until([&] { return !desktop.is_connected(caller); }, longest_answer_seconds))
        << "the screen stays on";
    EXPECT_EQ(desktop.requests.size(), 1);
}

// Nor does it hold Qt's bus thread, which every connection of the program shares and the end of the program waits for,
// wherever the bus stalls. One that stalls only once Qt connects to it holds that thread until it lets go, and still
// holds up neither the request nor its end.
TEST_F(stay_awake, a_session_bus_that_stalls_holds_up_nothing)
{
    const support::mute_bus mute;
    const support::mute_bus greets_then_stalls(support::mute_bus::transport::unix_socket, "DATA\r\n");
    const support::mute_bus mute_tcp(support::mute_bus::transport::tcp);
    const support::mute_program_bus mute_program;
    std::optional<support::relay_bus> stalls_after_authentication(std::in_place, bus->socket(), 1);
    std::optional<support::relay_bus> stalls_for_qt(std::in_place, bus->socket(), 2);
    const struct {
        const char* name;
        std::string address;
        bool holds_qt;
    } cases[] = {
        {"a socket that never answers", mute.address(), false},
        {"a socket that greets and then stalls", greets_then_stalls.address(), false},
        {"a TCP socket that never answers", mute_tcp.address(), false},
        {"a program that never answers", mute_program.address(), false},
        {"a daemon whose relay stalls once it accepted", stalls_after_authentication->address(), false},
        {"a daemon that stalls once Qt connects", stalls_for_qt->address(), true},
    };
    for (const auto& [name, address, holds_qt] : cases) {
        SCOPED_TRACE(name);
        use_session_bus(address);
        expect_prompt("asking", [&] { awake.emplace("Playing a video"); });
        std::this_thread::sleep_for(longest_step / 3);
        expect_prompt("ending", [&] { awake.reset(); });
        if (holds_qt)
            continue;
        expect_prompt("another bus", [&] {
            const QDBusConnection other =
                QDBusConnection::connectToBus(QString::fromStdString(bus->address()), "other");
            EXPECT_TRUE(other.isConnected());
            EXPECT_TRUE(other.interface()->isServiceRegistered(other.baseService()).value());
            QDBusConnection::disconnectFromBus("other");
        });
    }
    EXPECT_GT(mute.callers(), 0) << "the bus was not called";
    EXPECT_GT(mute_tcp.callers(), 0) << "the TCP bus was not called";

    // Once the bus lets go of Qt, every link that was given up ends by itself.
    stalls_for_qt.reset();
    stalls_after_authentication.reset();
    EXPECT_TRUE(engine::bus_link::settle(std::chrono::duration_cast<std::chrono::milliseconds>(longest_step)));
}

} // namespace
