/*
 * Keeps a mutex-guarded list of open connections, in which each place holds an iterator to its own
 * entry. Connection threads update their entry through the place, while the accepting thread
 * checks for room, picks a connection to displace and waits on an eventfd that a destroyed place
 * signals.
 */
#include "backend/http/connection_places.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

namespace backend {

connection_places::place::place(connection_places& places, std::list<occupant>::iterator occupant)
    : m_places(&places), m_occupant(occupant)
{}

// The moved-from place is left with a null pointer, so its destructor frees nothing; its other
// methods must not be called.
connection_places::place::place(place&& other) noexcept
    : m_places(std::exchange(other.m_places, nullptr)), m_occupant(other.m_occupant)
{}

connection_places::place::~place()
{
    if (!m_places)
        return;
    const std::scoped_lock lock(m_places->m_mutex);
    m_places->m_occupants.erase(m_occupant);
    eventfd_write(m_places->m_freed, 1);
}

void connection_places::place::await_request()
{
    const std::scoped_lock lock(m_places->m_mutex);
    m_occupant->now = state::awaiting_request;
    m_occupant->awaiting_since = clock::now();
}

bool connection_places::place::begin_request()
{
    const std::scoped_lock lock(m_places->m_mutex);
    m_occupant->now = state::in_request;
    // `make_room` holds the same lock, so it either sees this request and passes over it, or its
    // displacement is seen here.
    return !m_occupant->is_displaced;
}

bool connection_places::place::leave()
{
    const std::scoped_lock lock(m_places->m_mutex);
    // The entry still counts as taken until the destructor erases it, but `make_room` no longer
    // picks it.
    m_occupant->now = state::left;
    return m_occupant->is_displaced;
}

connection_places::connection_places(std::size_t count)
    : m_count(count), m_freed(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_freed < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

connection_places::~connection_places()
{
    close(m_freed);
}

bool connection_places::are_all_taken()
{
    const std::scoped_lock lock(m_mutex);
    return m_occupants.size() >= m_count;
}

// Doesn't check the count: only the accepting thread adds entries, so room found by
// `are_all_taken` can't vanish in between.
connection_places::place connection_places::take(int socket)
{
    const std::scoped_lock lock(m_mutex);
    m_occupants.push_back({.socket = socket});
    return {*this, std::prev(m_occupants.end())};
}

void connection_places::make_room()
{
    const std::scoped_lock lock(m_mutex);
    // The place of one that is being closed comes free as soon as its thread has seen the close.
    if (std::ranges::any_of(m_occupants, &occupant::is_displaced))
        return;

    std::vector<std::list<occupant>::iterator> candidates;
    for (auto candidate = m_occupants.begin(); candidate != m_occupants.end(); ++candidate) {
        if (candidate->now == state::awaiting_request)
            candidates.push_back(candidate);
    }
    std::ranges::sort(candidates, {}, [](auto candidate) { return candidate->awaiting_since; });
    // If the longest wait is 20 s but has input, and the next is 15 s without any, the second is
    // displaced.
    const auto oldest = std::ranges::find_if(candidates, [](auto candidate) { return !has_input(*candidate); });
    if (oldest == candidates.end())
        return;
    // Its thread wakes up, reads the end of the stream and closes the socket; the client opens another connection.
    (*oldest)->is_displaced = true;
    shutdown((*oldest)->socket, SHUT_RDWR);
}

void connection_places::wait_for_room(std::chrono::milliseconds time) const
{
    pollfd watched{m_freed, POLLIN};
    eventfd_t count = 0;
    // Reading resets the counter, however many places came free. A signal left from earlier ends
    // the wait at once, so the caller must check again.
    if (poll(&watched, 1, static_cast<int>(time.count())) > 0)
        eventfd_read(m_freed, &count);
}

// The first bytes of a request, which a close would cut off.
bool connection_places::has_input(const occupant& candidate)
{
    pollfd watched{candidate.socket, POLLIN};
    // The zero timeout keeps this from blocking under the mutex. A hang-up or error counts as
    // input too.
    return poll(&watched, 1, 0) != 0;
}

} // namespace backend
