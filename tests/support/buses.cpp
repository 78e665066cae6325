#include "support/buses.h"

#include "support/files.h"

#include <QCoreApplication>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr double longest_daemon_start_seconds = 5;

} // namespace

bool pump_until(const std::function<bool()>& condition, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void pump_for(double seconds)
{
    pump_until([] { return false; }, seconds);
}

bool is_on_path(const std::string& program)
{
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

private_bus::private_bus()
{
    support::write_file(m_folder.path() / "bus.conf",
                        "<busconfig><listen>unix:path=" + (m_folder.path() / "socket").string() +
                            "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/>"
                            "<allow own=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                            "</policy></busconfig>");
    m_daemon.emplace(std::vector<std::string>{"dbus-daemon", "--nofork", "--nopidfile",
                                              "--config-file=" + (m_folder.path() / "bus.conf").string()});
    m_is_up = pump_until([this] { return std::filesystem::exists(m_folder.path() / "socket"); },
                         longest_daemon_start_seconds);
}

std::string private_bus::address() const
{
    return "unix:path=" + (m_folder.path() / "socket").string();
}

mute_bus::mute_bus() : m_listener(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)), m_stop(eventfd(0, EFD_CLOEXEC))
{
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    const std::string path = (m_folder.path() / "socket").string();
    std::strncpy(place.sun_path, path.c_str(), sizeof place.sun_path - 1);
    if (m_listener < 0 || m_stop < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 ||
        listen(m_listener, SOMAXCONN) != 0)
        throw std::runtime_error("cannot listen at " + path);
    m_thread = std::thread([this] { take_callers(); });
}

mute_bus::~mute_bus()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(m_stop, &one, sizeof one);
    m_thread.join();
    for (const int caller : m_callers)
        close(caller);
    close(m_stop);
    close(m_listener);
}

std::string mute_bus::address() const
{
    return "unix:path=" + (m_folder.path() / "socket").string();
}

int mute_bus::callers() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_callers.size());
}

void mute_bus::take_callers()
{
    pollfd ends[] = {{.fd = m_stop, .events = POLLIN, .revents = 0},
                     {.fd = m_listener, .events = POLLIN, .revents = 0}};
    for (;;) {
        if (poll(ends, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (ends[0].revents != 0)
            return;
        const int caller = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller >= 0) {
            const std::lock_guard lock(m_mutex);
            m_callers.push_back(caller);
        }
    }
}

} // namespace support
