/*
 * Moves bytes over a socket so that a wait ends when the stop descriptor becomes readable or the
 * deadline passes. Sending and receiving share one loop, which tries the socket first and polls
 * only when it would block. A failure is a plain false; `was_cut_off` then tells a bus that hung
 * up from one that is merely slow.
 */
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
    // Lets go of the former socket and program first, or they would leak.
    hang_up();
    m_socket = socket;
    m_program = program;
}

bool line::wait_for(short events) const
{
    for (;;) {
        int timeout = -1;
        if (m_deadline) {
            // Worked out anew after each interruption, so signals cannot stretch the deadline.
            // Rounded up: 0.4 ms left waits 1 ms instead of spinning at 0.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*m_deadline - clock_type::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        pollfd ends[] = {{.fd = m_stop, .events = POLLIN, .revents = 0},
                         {.fd = m_socket, .events = events, .revents = 0}};
        const int ready = ::poll(ends, m_socket < 0 ? 1 : 2, timeout);
        if (ready < 0 && errno == EINTR)
            continue;
        // A stop wins even when the socket is ready too.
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
    return move_all(bytes.size(), POLLOUT, [&](std::size_t done) {
        // Without MSG_NOSIGNAL, writing to a bus that hung up would raise SIGPIPE.
        return ::send(m_socket, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    });
}

bool line::receive(char* into, std::size_t length)
{
    return move_all(length, POLLIN, [&](std::size_t done) { return ::recv(m_socket, into + done, length - done, 0); });
}

bool line::move_all(std::size_t length, short events, const std::function<ssize_t(std::size_t)>& step)
{
    for (std::size_t done = 0; done < length;) {
        // If 10 of 16 bytes moved, the next step asks for the other 6. A result of 0 from `recv`
        // is the end of the stream and fails.
        const ssize_t moved = step(done);
        if (moved > 0)
            done += static_cast<std::size_t>(moved);
        else if (moved < 0 && errno == EINTR)
            continue;
        else if (moved < 0 && errno == EAGAIN && wait_for(events))
            continue;
        else
            return false;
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
    // No line end came within the bound: the text returned is longer than `longest`, which
    // `authentication::answer` refuses.
    return text;
}

bool line::was_cut_off() const
{
    pollfd end{.fd = m_socket, .events = POLLIN, .revents = 0};
    char next = 0;
    // MSG_PEEK leaves a waiting byte unread, and unread data counts as not cut off.
    return ::poll(&end, 1, 0) == 1 && ::recv(m_socket, &next, 1, MSG_PEEK) <= 0;
}

void line::hang_up()
{
    if (m_socket >= 0)
        ::close(std::exchange(m_socket, -1));
    if (m_program > 0) {
        ::kill(m_program, SIGKILL);
        // Reaps the killed program, which would otherwise stay a zombie.
        while (::waitpid(m_program, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_program = 0;
    }
}

} // namespace engine::bus_probe
