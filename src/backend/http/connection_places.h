#pragma once

#include <chrono>
#include <cstddef>
#include <list>
#include <mutex>

namespace backend {

// The server's places for connections. When they are all taken, a newcomer is given the place of the connection that
// has waited longest for a request: HTTP lets a server close a connection between requests, and a client that kept
// many open and idle would otherwise shut every other client out. A connection in the middle of a request keeps its
// place.
class connection_places {
    struct occupant;

public:
    // One connection's place, from its accept until its thread ends.
    class place {
    public:
        place(place&& other) noexcept;
        place(const place&) = delete;
        place& operator=(const place&) = delete;
        place& operator=(place&&) = delete;
        ~place();

        // From now until `begin_request`, the connection may be closed to make room.
        void await_request();
        // False when the connection has been closed to make room: what it read is not to be answered.
        bool begin_request();
        // Before the socket is closed, since its number may then go to a newcomer. True when it was closed to make
        // room.
        bool leave();

    private:
        friend class connection_places;
        place(connection_places& places, std::list<occupant>::iterator occupant);

        connection_places* m_places;
        std::list<occupant>::iterator m_occupant;
    };

    explicit connection_places(std::size_t count);
    connection_places(const connection_places&) = delete;
    connection_places& operator=(const connection_places&) = delete;
    ~connection_places();

    bool are_all_taken();
    // A connection waits for its first request from its accept on.
    place take(int socket);
    // Closes the connection that has waited longest for a request, unless one is being closed already.
    void make_room();
    // Until a place comes free, for at most `time`.
    void wait_for_room(std::chrono::milliseconds time) const;

private:
    using clock = std::chrono::steady_clock;

    enum class state { awaiting_request, in_request, left };

    struct occupant {
        int socket;
        state now = state::awaiting_request;
        clock::time_point awaiting_since = clock::now();
        bool is_displaced = false;
    };

    static bool has_input(const occupant& candidate);

    const std::size_t m_count;
    std::mutex m_mutex;
    std::list<occupant> m_occupants;
    // Readable once a place has come free.
    int m_freed;
};

} // namespace backend
