#include "engine/stay_awake.h"
#include "support/buses.h"
#include "support/service_stand_in.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <gmock/gmock.h>

#include <cstdio>
#include <future>

namespace {

using namespace std::chrono_literals;
using support::pump_until;

const QString screen_saver = "org.freedesktop.ScreenSaver";
const QString screen_saver_object = "/org/freedesktop/ScreenSaver";

constexpr double longest_answer_seconds = 5;
// Far longer than anything takes that waits for no bus.
constexpr auto longest_step = 3s;

// The desktop's screen saver as far as the game knows it: it notes who asks to keep the screen on.
class screen_saver_stand_in : public support::service_stand_in {
public:
    struct request {
        QString caller;
        QStringList arguments;
    };

    explicit screen_saver_stand_in(const std::string& address)
        : service_stand_in(address, "screen saver", {screen_saver, screen_saver_object, screen_saver, "Inhibit"})
    {}

    // The screen stays on while the caller's connection lasts.
    bool is_connected(const QString& caller) const { return bus().interface()->isServiceRegistered(caller); }

    std::vector<request> requests;

protected:
    QDBusMessage answer(const QDBusMessage& call) override
    {
        requests.push_back({call.service(), arguments_of(call)});
        return call.createReply(QVariant::fromValue(static_cast<uint>(requests.size())));
    }
};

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
        qt.emplace(argument_count, arguments);
        bus.emplace();
        ASSERT_TRUE(bus->is_up()) << "the test's bus did not start";
    }

    void TearDown() override { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }

    // libdbus reads the address once, at its first connection to a session bus.
    static void use_session_bus(const std::string& address)
    {
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address));
    }

    int argument_count = 1;
    char name[6] = "tests";
    char* arguments[2] = {name, nullptr};
    std::optional<QCoreApplication> qt;
    std::optional<support::private_bus> bus;
    std::optional<engine::stay_awake> awake;
};

TEST_F(stay_awake, keeps_the_screen_on_until_it_ends)
{
    use_session_bus(bus->address());
    screen_saver_stand_in desktop(bus->address());
    expect_prompt("asking", [&] { awake.emplace("Playing a video"); });
    ASSERT_TRUE(pump_until([&] { return !desktop.requests.empty(); }, longest_answer_seconds))
        << "the desktop was not asked";
    EXPECT_THAT(desktop.requests[0].arguments,
                testing::ElementsAre(QCoreApplication::applicationName(), "Playing a video"));
    const QString caller = desktop.requests[0].caller;
    EXPECT_TRUE(desktop.is_connected(caller));

    expect_prompt("ending", [&] { awake.reset(); });
    EXPECT_TRUE(pump_until([&] { return !desktop.is_connected(caller); }, longest_answer_seconds))
        << "the screen stays on";
    EXPECT_EQ(desktop.requests.size(), 1);
}

// Nor does it hold Qt's bus thread, which every connection of the program shares and the end of the program waits for.
TEST_F(stay_awake, a_session_bus_that_never_answers_holds_up_nothing)
{
    const support::mute_bus mute;
    use_session_bus(mute.address());
    expect_prompt("asking", [&] { awake.emplace("Playing a video"); });
    EXPECT_TRUE(pump_until([&] { return mute.callers() > 0; }, longest_answer_seconds)) << "the bus was not called";

    expect_prompt("another bus", [&] {
        const QDBusConnection other = QDBusConnection::connectToBus(QString::fromStdString(bus->address()), "other");
        EXPECT_TRUE(other.isConnected());
        EXPECT_TRUE(other.interface()->isServiceRegistered(other.baseService()).value());
        QDBusConnection::disconnectFromBus("other");
    });
    expect_prompt("ending", [&] { awake.reset(); });
}

} // namespace
