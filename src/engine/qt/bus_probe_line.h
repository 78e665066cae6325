#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::bus_probe {

// A conversation over one connection to a bus, each wait of which ends when the probe is stopped or its time is up.
// It owns the socket, and the program that speaks for the bus at its other end, if any.
class line {
public:
    using clock_type = std::chrono::steady_clock;

    line(int stop, std::optional<clock_type::time_point> deadline) : m_stop(stop), m_deadline(deadline) {}
    line(const line&) = delete;
    line& operator=(const line&) = delete;
    ~line() { hang_up(); }

    void take(int socket, pid_t program = 0);
    int socket() const { return m_socket; }

    // False when it was stopped or timed out first.
    bool wait_for(short events) const;
    // False when it was stopped, or would time out first.
    bool pause(int milliseconds) const;

    bool send(std::string_view bytes);
    bool receive(char* into, std::size_t length);
    // A line that ends in "\r\n", without its end. One that runs on past `longest` comes back as far as it was read,
    // longer than `longest`, so that no reader takes it for a line.
    std::optional<std::string> receive_line(std::size_t longest);

    // Whether the other end hung up, rather than left the conversation waiting.
    bool was_cut_off() const;

private:
    void hang_up();
    // Sends or receives the bytes through `step`, which moves some of them from the offset that it is given and answers
    // as send() and recv() do, waiting for the socket as `events` say.
    bool move_all(std::size_t length, short events, const std::function<ssize_t(std::size_t)>& step);

    int m_stop;
    std::optional<clock_type::time_point> m_deadline;
    int m_socket = -1;
    pid_t m_program = 0;
};

} // namespace engine::bus_probe
