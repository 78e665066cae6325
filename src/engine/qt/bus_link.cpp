#include "engine/qt/bus_link.h"

#include "engine/log.h"
#include "engine/qt/bus_probe.h"

#include <QDBusConnection>

#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// What a link's thread shares with its owner, which may go first.
struct bus_link_state {
    bus_link_state() : stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    bus_link_state(const bus_link_state&) = delete;
    bus_link_state& operator=(const bus_link_state&) = delete;
    ~bus_link_state()
    {
        if (stop >= 0)
            ::close(stop);
    }

    void give_up() const
    {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(stop, &one, sizeof one);
    }

    bool is_given_up() const
    {
        pollfd end{.fd = stop, .events = POLLIN, .revents = 0};
        return ::poll(&end, 1, 0) == 1;
    }

    void wait_until_given_up() const
    {
        pollfd end{.fd = stop, .events = POLLIN, .revents = 0};
        while (::poll(&end, 1, -1) < 0 && errno == EINTR) {
        }
    }

    const int stop;
};

namespace {

// The no-bus address: libdbus refuses it at once, and the probe finds nothing there.
constexpr const char* no_bus = "disabled:";

// The links' threads that have not ended. Never destroyed, since a thread that is left behind may still count itself
// out while the program ends.
struct running_links {
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

running_links& links()
{
    static auto* const running = new running_links;
    return *running;
}

std::string address_of(bus_link::bus which)
{
    const bool system = which == bus_link::bus::system;
    const char* given = std::getenv(system ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS");
    return given ? given : bus_probe::default_address(system);
}

// Each connection has a name of its own, so that one left behind by a link that was given up is never another link's.
QString next_connection_name()
{
    static std::atomic<int> made = 0;
    return QString("game bus link %1").arg(++made);
}

// Of a session bus that is taken away.
const char* what_went_wrong(bus_probe::verdict verdict)
{
    switch (verdict) {
    case bus_probe::verdict::refused: return "refused the game, or answered it wrongly";
    case bus_probe::verdict::unknown: return "cannot be reached in a way that can be given up";
    default: return "did not answer in time";
    }
}

void run_link(const std::shared_ptr<bus_link_state>& state, const std::string& address,
              const std::function<void(const QDBusConnection&)>& connected)
{
    if (bus_probe::ask(address, state->stop) != bus_probe::verdict::answered || state->is_given_up())
        return;
    const QString name = next_connection_name();
    {
        const QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(address), name);
        if (connection.isConnected() && !state->is_given_up())
            connected(connection);
    }
    state->wait_until_given_up();
    QDBusConnection::disconnectFromBus(name);
}

} // namespace

bus_link::bus_link(bus which, std::function<void(const QDBusConnection&)> connected)
    : m_state(std::make_shared<bus_link_state>())
{
    if (m_state->stop < 0)
        return;
    // Read here, since another thread may not read the environment while this one may change it.
    std::string address = address_of(which);
    if (address.empty())
        return;
    {
        const std::lock_guard count(links().mutex);
        ++links().count;
    }
    std::thread([state = m_state, address = std::move(address), connected = std::move(connected)]() mutable {
        run_link(state, address, connected);
        // Whatever the owner handed over goes before the link counts itself out.
        connected = nullptr;
        state.reset();
        const std::lock_guard count(links().mutex);
        --links().count;
        links().ended.notify_all();
    }).detach();
}

bus_link::~bus_link()
{
    m_state->give_up();
}

bool bus_link::settle(std::chrono::milliseconds patience)
{
    std::unique_lock count(links().mutex);
    return links().ended.wait_for(count, patience, [] { return links().count == 0; });
}

void bus_link::keep_session_bus_only_if_it_answers(std::chrono::milliseconds patience)
{
    const std::string address = address_of(bus::session);
    if (address.empty())
        return;
    // On a thread of its own, which is left behind should the probe be held where it cannot be stopped (a name that
    // takes long to look up).
    const auto state = std::make_shared<bus_link_state>();
    std::packaged_task<bus_probe::verdict()> probe(
        [state, address, deadline = std::chrono::steady_clock::now() + patience] {
            return bus_probe::ask(address, state->stop, deadline);
        });
    std::future<bus_probe::verdict> heard = probe.get_future();
    std::thread(std::move(probe)).detach();
    const bool in_time = heard.wait_for(patience) == std::future_status::ready;
    state->give_up();

    const bus_probe::verdict verdict = in_time ? heard.get() : bus_probe::verdict::silent;
    if (verdict == bus_probe::verdict::answered || verdict == bus_probe::verdict::absent)
        return;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", no_bus, 1);
    log::warning(fmt::format("The desktop's session bus ({}) {}; the game goes on without it.", address,
                             what_went_wrong(verdict)));
}

} // namespace engine
