#include "engine/qt/bus_link.h"

#include "engine/scope_exit.h"

#include <QDBusConnection>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Where libdbus looks when DBUS_SYSTEM_BUS_ADDRESS is not set.
constexpr const char* default_system_bus = "unix:path=/var/run/dbus/system_bus_socket";
constexpr int busy_bus_retry_milliseconds = 100;

struct socket_place {
    sockaddr_un address{};
    socklen_t length = 0;
};

// An address's values escape bytes as %xx.
std::string unescaped(std::string_view value)
{
    std::string text;
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] == '%' && at + 2 < value.size()) {
            text += static_cast<char>(std::strtol(std::string(value.substr(at + 1, 2)).c_str(), nullptr, 16));
            at += 2;
        } else {
            text += value[at];
        }
    }
    return text;
}

// "unix:path=/run/dbus/system_bus_socket,guid=..." or "unix:abstract=name". Nothing for another transport.
std::optional<socket_place> socket_place_of(std::string_view entry)
{
    constexpr std::string_view unix_transport = "unix:";
    if (!entry.starts_with(unix_transport))
        return std::nullopt;
    entry.remove_prefix(unix_transport.size());

    socket_place place;
    place.address.sun_family = AF_UNIX;
    while (!entry.empty()) {
        const std::string_view pair = entry.substr(0, entry.find(','));
        entry.remove_prefix(std::min(entry.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = pair.substr(0, equals);
        const std::string value = unescaped(pair.substr(equals + 1));
        if (key != "path" && key != "abstract")
            continue;
        // An abstract name begins with a zero byte, and a path ends with one.
        if (value.size() >= sizeof place.address.sun_path)
            return std::nullopt;
        std::memcpy(place.address.sun_path + (key == "abstract" ? 1 : 0), value.data(), value.size());
        place.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + value.size() + 1);
    }
    if (place.length == 0)
        return std::nullopt;
    return place;
}

// The places that libdbus would try in turn. Nothing when one of them is not a Unix socket.
std::optional<std::vector<socket_place>> socket_places_of(std::string_view address)
{
    std::vector<socket_place> places;
    while (!address.empty()) {
        const std::string_view entry = address.substr(0, address.find(';'));
        address.remove_prefix(std::min(address.size(), entry.size() + 1));
        if (entry.empty())
            continue;
        const std::optional<socket_place> place = socket_place_of(entry);
        if (!place)
            return std::nullopt;
        places.push_back(*place);
    }
    return places;
}

enum class answer { answered, unreachable, none, stopped };

// Waits for the line to have something to read (a line of -1 has nothing), for the time or forever (-1). False when it
// was stopped instead.
bool wait_unless_stopped(int line, int stop, int milliseconds)
{
    pollfd ends[] = {{.fd = stop, .events = POLLIN, .revents = 0}, {.fd = line, .events = POLLIN, .revents = 0}};
    int ready = 0;
    while ((ready = ::poll(ends, line < 0 ? 1 : 2, milliseconds)) < 0 && errno == EINTR) {
    }
    return ready >= 0 && ends[0].revents == 0;
}

// Every conversation with a bus begins with its ways of authenticating; a bus whose own thread is held never gives
// them. The question is the plainest in the protocol, and the bus that answers it forgets the caller when it hangs up.
answer ask(const socket_place& place, int stop)
{
    const int line = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (line < 0)
        return answer::unreachable;
    const scope_exit hang_up([line] { ::close(line); });

    const auto* address = reinterpret_cast<const sockaddr*>(&place.address);
    while (::connect(line, address, place.length) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return answer::unreachable;
        // A bus that does not take its callers off the queue, and has a full one.
        if (!wait_unless_stopped(-1, stop, busy_bus_retry_milliseconds))
            return answer::stopped;
    }

    constexpr std::string_view question{"\0AUTH\r\n", 7};
    if (::send(line, question.data(), question.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(question.size()))
        return answer::none;
    if (!wait_unless_stopped(line, stop, -1))
        return answer::stopped;
    char first = 0;
    return ::recv(line, &first, 1, 0) == 1 ? answer::answered : answer::none;
}

QDBusConnection::BusType qt_bus(bus_link::bus which)
{
    return which == bus_link::bus::system ? QDBusConnection::SystemBus : QDBusConnection::SessionBus;
}

} // namespace

bus_link::bus_link(bus which, QString name, std::function<void(const QDBusConnection&)> connected)
    : m_name(std::move(name)), m_stop(::eventfd(0, EFD_CLOEXEC))
{
    if (m_stop < 0)
        return;
    // Read here, since another thread may not read the environment while this one may change it.
    const char* variable = which == bus::system ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS";
    const char* given = std::getenv(variable);
    std::string address = given ? given : which == bus::system ? default_system_bus : "";
    m_thread = std::thread([this, which, address = std::move(address), connected = std::move(connected)] {
        connect(which, address, connected);
    });
}

bus_link::~bus_link()
{
    if (m_stop < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_stop, &one, sizeof one);
    m_thread.join();
    ::close(m_stop);
    if (m_asked_qt)
        QDBusConnection::disconnectFromBus(m_name);
}

void bus_link::connect(bus which, const std::string& address,
                       const std::function<void(const QDBusConnection&)>& connected)
{
    if (const std::optional<std::vector<socket_place>> places = socket_places_of(address)) {
        // libdbus takes the first place that lets it in, and goes no further.
        answer heard = answer::unreachable;
        for (const socket_place& place : *places) {
            heard = ask(place, m_stop);
            if (heard != answer::unreachable)
                break;
        }
        if (heard != answer::answered)
            return;
    }

    m_asked_qt = true;
    const QDBusConnection connection = QDBusConnection::connectToBus(qt_bus(which), m_name);
    if (connection.isConnected())
        connected(connection);
}

} // namespace engine
