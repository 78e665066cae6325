#include "backend/http/connection.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace backend {
namespace {

using namespace std::chrono_literals;

constexpr auto idle_time = 30s;
// A transfer has this long, and one more second for each `slowest_bytes_per_second` that it moves.
constexpr auto transfer_time = 5s;
constexpr std::size_t slowest_bytes_per_second = 4096;
constexpr auto lingering_time = 2s;

std::chrono::microseconds time_earned_by(std::size_t bytes)
{
    return std::chrono::microseconds(1s) * static_cast<long>(bytes) / static_cast<long>(slowest_bytes_per_second);
}

} // namespace

connection::connection(int socket, SSL_CTX* tls, const stop_signal& stop, connection_places::place place)
    : m_socket(socket), m_place(std::move(place)), m_tls(tls ? SSL_new(tls) : nullptr, SSL_free), m_stop(stop)
{
    if (tls && !m_tls) {
        m_place.leave();
        close(m_socket);
        throw std::bad_alloc();
    }
    if (m_tls) {
        SSL_set_fd(m_tls.get(), m_socket);
        SSL_set_accept_state(m_tls.get());
    }
}

connection::~connection()
{
    // No upload of a connection that made room has been refused, and its client could make the next one wait.
    const bool made_room = m_place.leave();
    if (m_tls)
        SSL_shutdown(m_tls.get());
    if (!made_room)
        discard_unread_input();
    close(m_socket);
}

bool connection::await_request()
{
    m_deadline = clock::now() + (std::exchange(m_has_served, true) ? idle_time : transfer_time);
    if (m_stop.is_raised())
        return false;
    // A request that came with the last one is under way already. Any other is from its first byte on, even a byte
    // that TLS keeps to itself, such as a handshake's.
    if (m_unread.empty()) {
        m_place.await_request();
        if (!await_input() || !m_place.begin_request() || !receive())
            return false;
    }
    m_deadline = clock::now() + transfer_time;
    return true;
}

std::size_t connection::read(std::span<char> buffer)
{
    if (m_unread.empty() && !receive())
        return 0;
    const std::size_t count = std::min(buffer.size(), m_unread.size());
    std::copy_n(m_unread.begin(), count, buffer.begin());
    m_unread = m_unread.subspan(count);
    return count;
}

bool connection::write(std::string_view bytes)
{
    m_deadline = clock::now() + transfer_time + time_earned_by(bytes.size());
    while (!bytes.empty()) {
        const long sent = m_tls ? SSL_write(m_tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                                : send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0)
            bytes.remove_prefix(sent);
        else if (!wait_for(awaited_event(sent, POLLOUT)))
            return false;
    }
    return true;
}

bool connection::receive()
{
    for (;;) {
        const long count = m_tls ? SSL_read(m_tls.get(), m_buffer.data(), static_cast<int>(m_buffer.size()))
                                 : recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
        if (count > 0) {
            m_unread = std::span(m_buffer).first(count);
            // Capped, so that a fast start buys no long silence.
            m_deadline = std::min(m_deadline + time_earned_by(count), clock::now() + transfer_time);
            return true;
        }
        if (!wait_for(awaited_event(count, POLLIN)))
            return false;
    }
}

bool connection::await_input() const
{
    return (m_tls && SSL_has_pending(m_tls.get()) == 1) || wait_for(POLLIN);
}

// What a transfer that moved nothing has to wait for; 0 when the connection is over.
short connection::awaited_event(long result, short plain_event) const
{
    if (!m_tls)
        return result < 0 && (errno == EAGAIN || errno == EINTR) ? plain_event : short{0};
    switch (SSL_get_error(m_tls.get(), static_cast<int>(result))) {
    case SSL_ERROR_WANT_READ: return POLLIN;
    case SSL_ERROR_WANT_WRITE: return POLLOUT;
    default: return 0;
    }
}

bool connection::wait_for(short event) const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_deadline - clock::now());
    if (event == 0 || left <= 0ms)
        return false;
    std::array<pollfd, 2> watched{{{m_socket, event}, {m_stop.descriptor(), POLLIN}}};
    return poll(watched.data(), watched.size(), static_cast<int>(left.count())) != 0 && !m_stop.is_raised();
}

std::string connection::peer_address() const
{
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return {};
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&peer);
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&peer);
    const void* address = peer.ss_family == AF_INET6 ? static_cast<const void*>(&v6->sin6_addr) : &v4->sin_addr;
    std::array<char, INET6_ADDRSTRLEN> text{};
    return inet_ntop(peer.ss_family, address, text.data(), text.size()) ? text.data() : "";
}

// Closing on unread input resets the connection, and the client would never see why its upload was refused.
void connection::discard_unread_input()
{
    shutdown(m_socket, SHUT_WR);
    m_deadline = clock::now() + lingering_time;
    while (wait_for(POLLIN) && recv(m_socket, m_buffer.data(), m_buffer.size(), 0) > 0) {
    }
}

} // namespace backend
