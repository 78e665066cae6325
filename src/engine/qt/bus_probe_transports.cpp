/*
 * Turns one address entry into an open connection, by a way chosen from the transport's name. The
 * socket ways meet in connect_socket, which never blocks in connect() but waits through the line,
 * where a stop or the deadline can end the wait. The program way makes a socket pair instead and
 * starts the program on one end. Whatever is opened ends up owned by the line, and the result
 * tells a refusal from a stop.
 */
#include "engine/qt/bus_probe_transports.h"

#include "engine/scope_exit.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace engine::bus_probe {
namespace {

constexpr int busy_bus_retry_milliseconds = 100;
constexpr std::size_t nonce_length = 16;

// Connects without blocking, so that a connection that hangs can be given up.
reach connect_socket(line& to, int family, const sockaddr* address, socklen_t length)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return reach::unreachable;
    // The line takes the socket before it is connected, because wait_for() waits on the line's own
    // socket, and so that no return below has to close it.
    to.take(socket);
    while (::connect(socket, address, length) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EINPROGRESS) {
            if (!to.wait_for(POLLOUT))
                return reach::stopped;
            // The socket turns writable when the connection fails as well as when it succeeds;
            // only this option tells which.
            int error = 0;
            socklen_t size = sizeof error;
            ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size);
            return error == 0 ? reach::reached : reach::unreachable;
        }
        if (errno != EAGAIN)
            return reach::unreachable;
        // A Unix socket whose owner does not take its callers off the queue, and has a full one.
        if (!to.pause(busy_bus_retry_milliseconds))
            return reach::stopped;
    }
    return reach::reached;
}

reach connect_unix(line& to, const address_entry& at)
{
    // Zeroed, which supplies the zero byte before an abstract name or after a path.
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    // An entry with both keys is taken as abstract.
    const bool abstract = at.keys.contains("abstract");
    const std::string name = abstract ? at.key("abstract") : at.key("path");
    // Leaves room for that zero byte: with the 108 bytes of Linux, the longest name let through is
    // 106.
    if (name.empty() || name.size() >= sizeof place.sun_path - 1)
        return reach::unreachable;
    // An abstract name begins with a zero byte, and a path ends with one.
    std::memcpy(place.sun_path + (abstract ? 1 : 0), name.data(), name.size());
    // The exact length matters for an abstract name, where each byte counted is part of the name:
    // 10 characters give 11 bytes after the offset.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
    return connect_socket(to, AF_UNIX, reinterpret_cast<const sockaddr*>(&place), length);
}

reach connect_tcp(line& to, const address_entry& at)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    const std::string family = at.key("family");
    // Any other family, or none, lets the lookup return both kinds.
    hints.ai_family = family == "ipv4" ? AF_INET : family == "ipv6" ? AF_INET6 : AF_UNSPEC;
    const std::string host = at.keys.contains("host") ? at.key("host") : "localhost";
    addrinfo* found = nullptr;
    if (at.key("port").empty() || ::getaddrinfo(host.c_str(), at.key("port").c_str(), &hints, &found) != 0)
        return reach::unreachable;
    // Made only after a successful lookup, so there is a list to free.
    const scope_exit forget([found] { ::freeaddrinfo(found); });
    for (const addrinfo* place = found; place; place = place->ai_next) {
        const reach reached = connect_socket(to, place->ai_family, place->ai_addr, place->ai_addrlen);
        // Only a refusal moves on to the next address; a stop ends the whole search.
        if (reached != reach::unreachable)
            return reached;
    }
    return reach::unreachable;
}

// A nonce-TCP bus takes only callers that first send the nonce in its file.
reach connect_nonce_tcp(line& to, const address_entry& at)
{
    // Read before connecting, so a missing file or one under 16 bytes costs no connection. Bytes
    // beyond the 16 are ignored.
    std::ifstream file(at.key("noncefile"), std::ios::binary);
    std::string nonce(nonce_length, '\0');
    if (!file.read(nonce.data(), static_cast<std::streamsize>(nonce.size())))
        return reach::unreachable;
    const reach reached = connect_tcp(to, at);
    if (reached == reach::reached && !to.send(nonce))
        return reach::unreachable;
    return reached;
}

// A program that speaks for the bus on its standard input and output, started for the probe alone.
reach start_program(line& to, const address_entry& at)
{
    const std::string path = at.key("path");
    if (path.empty())
        return reach::unreachable;
    std::vector<std::string> words{at.keys.contains("argv0") ? at.key("argv0") : path};
    // Stops at the first gap: with argv1 and argv3 but no argv2, only argv1 is passed.
    for (int index = 1; at.keys.contains("argv" + std::to_string(index)); ++index)
        words.push_back(at.key("argv" + std::to_string(index)));
    // Points into `words`, so it is filled once that is complete; a later push_back could move the
    // strings.
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close when a program starts, but the copies made by dup2 below stay open in it.
    // Only our end is made non-blocking later, so the program gets ordinary blocking streams.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return reach::unreachable;
    // Our copy of the program's end must go, or the program's exit would not show as a hang-up.
    const scope_exit close_theirs([&ends] { ::close(ends[1]); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const scope_exit forget([&actions] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t program = 0;
    // A path without a slash is looked up in PATH. On failure the line has not taken our end yet,
    // so it is closed here.
    if (::posix_spawnp(&program, path.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
        ::close(ends[0]);
        return reach::unreachable;
    }
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    to.take(ends[0], program);
    return reach::reached;
}

} // namespace

reach reach_entry(line& to, const address_entry& at)
{
    if (at.transport == "unix")
        return connect_unix(to, at);
    if (at.transport == "tcp")
        return connect_tcp(to, at);
    if (at.transport == "nonce-tcp")
        return connect_nonce_tcp(to, at);
    if (at.transport == "unixexec")
        return start_program(to, at);
    // What the game makes of a bus that it takes away, and what a player sets to have none.
    if (at.transport == "disabled")
        return reach::unreachable;
    return reach::unknown;
}

} // namespace engine::bus_probe
