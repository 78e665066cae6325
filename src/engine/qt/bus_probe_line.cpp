#include "engine/qt/bus_probe_line.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace engine::bus_probe {

namespace {

constexpr std::string_view line_end = "\r\n";

} // namespace

void line::take(int socket, pid_t program)
{
    hang_up();
    m_socket = socket;
    m_program = program;
}

bool line::wait_for(short events) const
{
    for (;;) {
        int timeout = -1;
        if (m_deadline) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - clock_type::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        pollfd ends[] = {{.fd = m_stop, .events = POLLIN, .revents = 0},
                         {.fd = m_socket, .events = events, .revents = 0}};
        const int ready = ::poll(ends, m_socket < 0 ? 1 : 2, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0 && ends[0].revents == 0;
    }
}

bool line::pause(int milliseconds) const
{
    if (m_deadline && clock_type::now() + std::chrono::milliseconds(milliseconds) > *m_deadline)
        return false;
    pollfd end{.fd = m_stop, .events = POLLIN, .revents = 0};
    return ::poll(&end, 1, milliseconds) == 0;
}

bool line::send(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && errno == EAGAIN) {
            if (!wait_for(POLLOUT))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool line::receive(char* into, std::size_t length)
{
    while (length > 0) {
        const ssize_t got = ::recv(m_socket, into, length, 0);
        if (got > 0) {
            into += got;
            length -= static_cast<std::size_t>(got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && errno == EAGAIN) {
            if (!wait_for(POLLIN))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

std::optional<std::string> line::receive_line(std::size_t longest)
{
    // One byte at a time, so that nothing of what follows the line is taken from the socket.
    std::string text;
    char next = 0;
    while (text.size() < longest + line_end.size()) {
        if (!receive(&next, 1))
            return std::nullopt;
        text += next;
        if (text.ends_with(line_end))
            return text.substr(0, text.size() - line_end.size());
    }
    return text;
}

bool line::was_cut_off() const
{
    pollfd end{.fd = m_socket, .events = POLLIN, .revents = 0};
    char next = 0;
    return ::poll(&end, 1, 0) == 1 && ::recv(m_socket, &next, 1, MSG_PEEK) <= 0;
}

void line::hang_up()
{
    if (m_socket >= 0)
        ::close(std::exchange(m_socket, -1));
    if (m_program > 0) {
        ::kill(m_program, SIGKILL);
        while (::waitpid(m_program, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_program = 0;
    }
}

} // namespace engine::bus_probe
