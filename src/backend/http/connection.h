#pragma once

#include "backend/http/byte_stream.h"
#include "backend/http/connection_places.h"
#include "backend/http/stop_signal.h"

#include <openssl/ssl.h>

#include <array>
#include <chrono>
#include <memory>

namespace backend {

// A client's socket, plain or TLS. Every wait ends at a deadline or when the server stops, which the HTTP library's
// own streams cannot do: they poll, and a client that sends a byte now and then holds them for ever.
class connection : public byte_stream {
public:
    // Owns `socket`, which must be non-blocking, and holds its place. `tls` may be null.
    connection(int socket, SSL_CTX* tls, const stop_signal& stop, connection_places::place place);
    connection(const connection&) = delete;
    connection& operator=(const connection&) = delete;
    ~connection() override;

    // Waits for the first byte of a request, and starts the time within which the rest must arrive. False as well when
    // the connection has had to make room for another.
    bool await_request();

    std::size_t read(std::span<char> buffer) override;
    bool write(std::string_view bytes) override;
    std::string peer_address() const override;

private:
    using clock = std::chrono::steady_clock;

    bool await_input() const;
    bool receive();
    short awaited_event(long result, short plain_event) const;
    bool wait_for(short event) const;
    void discard_unread_input();

    int m_socket;
    connection_places::place m_place;
    std::unique_ptr<SSL, decltype(&SSL_free)> m_tls;
    const stop_signal& m_stop;
    clock::time_point m_deadline;
    bool m_has_served = false;
    std::array<char, 32 << 10> m_buffer;
    std::span<char> m_unread;
};

} // namespace backend
