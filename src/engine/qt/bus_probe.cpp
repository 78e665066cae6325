#include "engine/qt/bus_probe.h"

#include "engine/scope_exit.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

extern char** environ;

namespace engine::bus_probe {
namespace {

using clock_type = std::chrono::steady_clock;

// Where libdbus looks when DBUS_SYSTEM_BUS_ADDRESS is not set.
constexpr const char* default_system_bus = "unix:path=/run/dbus/system_bus_socket";
constexpr int busy_bus_retry_milliseconds = 100;
constexpr std::size_t longest_line = 4096;
constexpr std::uint32_t longest_message = 1 << 20;
// A bus may send signals before it answers; one that sends this many has not answered.
constexpr int most_messages_before_the_answer = 16;
constexpr int most_authentication_rounds = 4;
constexpr std::size_t nonce_length = 16;
constexpr std::size_t challenge_bytes = 16;

enum class method_return : char { call = 1, reply = 2, error = 3 };

// One entry of an address: "unix:path=/run/dbus/system_bus_socket,guid=...".
struct entry {
    std::string transport;
    std::map<std::string, std::string, std::less<>> keys;

    std::string key(std::string_view name) const
    {
        const auto found = keys.find(name);
        return found == keys.end() ? "" : found->second;
    }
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

std::vector<entry> entries_of(std::string_view address)
{
    std::vector<entry> entries;
    while (!address.empty()) {
        std::string_view text = address.substr(0, address.find(';'));
        address.remove_prefix(std::min(address.size(), text.size() + 1));
        const std::size_t colon = text.find(':');
        if (text.empty() || colon == std::string_view::npos)
            continue;
        entry parsed{.transport = std::string(text.substr(0, colon)), .keys = {}};
        text.remove_prefix(colon + 1);
        while (!text.empty()) {
            const std::string_view pair = text.substr(0, text.find(','));
            text.remove_prefix(std::min(text.size(), pair.size() + 1));
            const std::size_t equals = pair.find('=');
            if (equals != std::string_view::npos)
                parsed.keys.emplace(pair.substr(0, equals), unescaped(pair.substr(equals + 1)));
        }
        entries.push_back(std::move(parsed));
    }
    return entries;
}

std::string hex(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex().toStdString();
}

std::string unhex(std::string_view text)
{
    return QByteArray::fromHex(QByteArray(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

// A conversation over one line to the bus, each wait of which ends when the probe is stopped or its time is up.
class line {
public:
    line(int stop, std::optional<clock_type::time_point> deadline) : m_stop(stop), m_deadline(deadline) {}
    line(const line&) = delete;
    line& operator=(const line&) = delete;
    ~line() { hang_up(); }

    void take(int socket, pid_t program = 0)
    {
        hang_up();
        m_socket = socket;
        m_program = program;
    }
    int socket() const { return m_socket; }

    // False when it was stopped or timed out first.
    bool wait_for(short events) const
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

    // False when it was stopped or timed out first.
    bool pause(int milliseconds) const
    {
        if (m_deadline && clock_type::now() + std::chrono::milliseconds(milliseconds) > *m_deadline)
            return false;
        pollfd end{.fd = m_stop, .events = POLLIN, .revents = 0};
        return ::poll(&end, 1, milliseconds) == 0;
    }

    bool send(std::string_view bytes)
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

    bool receive(char* into, std::size_t length)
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

    // A line of the authentication, without its "\r\n".
    std::optional<std::string> receive_line()
    {
        std::string text;
        char next = 0;
        while (text.size() < longest_line && receive(&next, 1)) {
            text += next;
            if (text.ends_with("\r\n"))
                return text.substr(0, text.size() - 2);
        }
        return std::nullopt;
    }

    // Whether the socket was cut off, rather than left waiting.
    bool was_cut_off() const
    {
        pollfd end{.fd = m_socket, .events = POLLIN, .revents = 0};
        char next = 0;
        return ::poll(&end, 1, 0) == 1 && ::recv(m_socket, &next, 1, MSG_PEEK) <= 0;
    }

private:
    void hang_up()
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

    int m_stop;
    std::optional<clock_type::time_point> m_deadline;
    int m_socket = -1;
    pid_t m_program = 0;
};

enum class reach { reached, unreachable, stopped, unknown };

// Connects without blocking, so that a connection that hangs can be given up.
reach connect_socket(line& to, int family, const sockaddr* address, socklen_t length)
{
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0)
        return reach::unreachable;
    to.take(socket);
    while (::connect(socket, address, length) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EINPROGRESS) {
            if (!to.wait_for(POLLOUT))
                return reach::stopped;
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

reach connect_unix(line& to, const entry& at)
{
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    const bool abstract = at.keys.contains("abstract");
    const std::string name = abstract ? at.key("abstract") : at.key("path");
    if (name.empty() || name.size() >= sizeof place.sun_path - 1)
        return reach::unreachable;
    // An abstract name begins with a zero byte, and a path ends with one.
    std::memcpy(place.sun_path + (abstract ? 1 : 0), name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
    return connect_socket(to, AF_UNIX, reinterpret_cast<const sockaddr*>(&place), length);
}

reach connect_tcp(line& to, const entry& at)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    const std::string family = at.key("family");
    hints.ai_family = family == "ipv4" ? AF_INET : family == "ipv6" ? AF_INET6 : AF_UNSPEC;
    const std::string host = at.keys.contains("host") ? at.key("host") : "localhost";
    addrinfo* found = nullptr;
    if (at.key("port").empty() || ::getaddrinfo(host.c_str(), at.key("port").c_str(), &hints, &found) != 0)
        return reach::unreachable;
    const scope_exit forget([found] { ::freeaddrinfo(found); });
    for (const addrinfo* place = found; place; place = place->ai_next) {
        const reach reached = connect_socket(to, place->ai_family, place->ai_addr, place->ai_addrlen);
        if (reached != reach::unreachable)
            return reached;
    }
    return reach::unreachable;
}

// A nonce-TCP bus takes only callers that first send the nonce in its file.
reach connect_nonce_tcp(line& to, const entry& at)
{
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
reach start_program(line& to, const entry& at)
{
    const std::string path = at.key("path");
    if (path.empty())
        return reach::unreachable;
    std::vector<std::string> words{at.keys.contains("argv0") ? at.key("argv0") : path};
    for (int index = 1; at.keys.contains("argv" + std::to_string(index)); ++index)
        words.push_back(at.key("argv" + std::to_string(index)));
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return reach::unreachable;
    const scope_exit close_theirs([&ends] { ::close(ends[1]); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const scope_exit forget([&actions] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t program = 0;
    if (::posix_spawnp(&program, path.c_str(), &actions, nullptr, arguments.data(), environ) != 0) {
        ::close(ends[0]);
        return reach::unreachable;
    }
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    to.take(ends[0], program);
    return reach::reached;
}

reach reach_entry(line& to, const entry& at)
{
    if (at.transport == "unix")
        return connect_unix(to, at);
    if (at.transport == "tcp")
        return connect_tcp(to, at);
    if (at.transport == "nonce-tcp")
        return connect_nonce_tcp(to, at);
    if (at.transport == "unixexec")
        return start_program(to, at);
    return reach::unknown;
}

// The user's name and home folder, from the user database, as the bus finds them. Never from the environment, which
// another thread may change.
std::optional<std::pair<std::string, std::string>> user()
{
    std::vector<char> buffer(longest_line * 4);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return std::pair<std::string, std::string>(found->pw_name, found->pw_dir);
}

// The answer to a cookie challenge, from the secret that the bus shares with the user's own files.
std::optional<std::string> cookie_answer(std::string_view challenge)
{
    std::istringstream words{std::string(challenge)};
    std::string context;
    std::string id;
    std::string server_challenge;
    if (!(words >> context >> id >> server_challenge) || context.find('/') != std::string::npos)
        return std::nullopt;
    const auto me = user();
    if (!me)
        return std::nullopt;
    std::ifstream keyring(me->second + "/.dbus-keyrings/" + context);
    std::string cookie;
    for (std::string line_id, created, secret; keyring >> line_id >> created >> secret;) {
        if (line_id == id)
            cookie = secret;
    }
    if (cookie.empty())
        return std::nullopt;
    std::string mine(challenge_bytes, '\0');
    for (char& byte : mine)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    const std::string client_challenge = hex(mine);
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromStdString(server_challenge + ":" + client_challenge + ":" + cookie), QCryptographicHash::Sha1);
    return client_challenge + " " + digest.toHex().toStdString();
}

enum class outcome { accepted, refused, silent };

// The client's side of the authentication, one mechanism after another among those that the bus offers.
outcome authenticate(line& to)
{
    if (!to.send(std::string_view("\0", 1)))
        return outcome::silent;
    const std::string uid = hex(std::to_string(::getuid()));
    std::vector<std::string> mechanisms{"EXTERNAL", "DBUS_COOKIE_SHA1", "ANONYMOUS"};
    std::string offered = " EXTERNAL DBUS_COOKIE_SHA1 ANONYMOUS ";
    for (const std::string& mechanism : mechanisms) {
        if (offered.find(" " + mechanism + " ") == std::string::npos)
            continue;
        const std::string initial = mechanism == "EXTERNAL"           ? uid
                                    : mechanism == "DBUS_COOKIE_SHA1" ? hex(user() ? user()->first : "")
                                                                      : hex("mollarks");
        if (!to.send("AUTH " + mechanism + " " + initial + "\r\n"))
            return outcome::silent;
        std::optional<std::string> reply = to.receive_line();
        // A bus may ask for more, as with an EXTERNAL request that it wants confirmed.
        for (int round = 0; reply && reply->starts_with("DATA") && round < most_authentication_rounds; ++round) {
            std::string more = "DATA\r\n";
            if (mechanism == "DBUS_COOKIE_SHA1") {
                const std::optional<std::string> answer = cookie_answer(unhex(reply->substr(5)));
                more = answer ? "DATA " + hex(*answer) + "\r\n" : std::string("CANCEL\r\n");
            }
            if (!to.send(more))
                return outcome::silent;
            reply = to.receive_line();
        }
        if (!reply)
            return to.was_cut_off() ? outcome::refused : outcome::silent;
        if (reply->starts_with("OK "))
            return outcome::accepted;
        if (!reply->starts_with("REJECTED"))
            return outcome::refused;
        offered = reply->substr(std::string_view("REJECTED").size()) + " ";
    }
    return outcome::refused;
}

void append_number(std::string& message, std::uint32_t number)
{
    while (message.size() % 4 != 0)
        message += '\0';
    for (int shift = 0; shift < 32; shift += 8)
        message += static_cast<char>((number >> shift) & 0xff);
}

// The first call of every client: "org.freedesktop.DBus.Hello", serial 1, in little-endian order.
std::string hello()
{
    std::string message{'l', static_cast<char>(method_return::call), 0, 1};
    append_number(message, 0); // the body's length
    append_number(message, 1); // the serial
    append_number(message, 0); // the header fields' length, filled in below
    const auto field = [&message](char code, char type, std::string_view value) {
        while (message.size() % 8 != 0)
            message += '\0';
        message += {code, 1, type, '\0'};
        append_number(message, static_cast<std::uint32_t>(value.size()));
        message += value;
        message += '\0';
    };
    field(1, 'o', "/org/freedesktop/DBus");
    field(6, 's', "org.freedesktop.DBus");
    field(2, 's', "org.freedesktop.DBus");
    field(3, 's', "Hello");
    const auto fields = static_cast<std::uint32_t>(message.size() - 16);
    for (int at = 0; at < 4; ++at)
        message[12 + at] = static_cast<char>((fields >> (8 * at)) & 0xff);
    while (message.size() % 8 != 0)
        message += '\0';
    return message;
}

std::uint32_t number_at(const std::array<char, 16>& header, std::size_t at)
{
    std::uint32_t number = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) {
        const std::size_t from = header[0] == 'B' ? at + byte : at + 3 - byte;
        number = (number << 8) | static_cast<unsigned char>(header[from]);
    }
    return number;
}

outcome say_hello(line& to)
{
    if (!to.send("BEGIN\r\n" + hello()))
        return outcome::silent;
    for (int message = 0; message < most_messages_before_the_answer; ++message) {
        std::array<char, 16> header{};
        if (!to.receive(header.data(), header.size()))
            return to.was_cut_off() ? outcome::refused : outcome::silent;
        if (header[0] != 'l' && header[0] != 'B')
            return outcome::refused;
        const std::uint32_t fields = number_at(header, 12);
        const std::uint32_t body = number_at(header, 4);
        if (fields > longest_message || body > longest_message)
            return outcome::refused;
        std::string rest(((fields + 7) & ~7U) + body, '\0');
        if (!to.receive(rest.data(), rest.size()))
            return to.was_cut_off() ? outcome::refused : outcome::silent;
        if (header[1] == static_cast<char>(method_return::reply))
            return outcome::accepted;
        if (header[1] == static_cast<char>(method_return::error))
            return outcome::refused;
    }
    return outcome::silent;
}

} // namespace

verdict ask(const std::string& address, int stop, std::optional<std::chrono::steady_clock::time_point> deadline)
{
    for (const entry& at : entries_of(address)) {
        line to(stop, deadline);
        switch (reach_entry(to, at)) {
        case reach::unreachable: continue;
        case reach::stopped: return verdict::silent;
        case reach::unknown: return verdict::unknown;
        case reach::reached: break;
        }
        outcome heard = authenticate(to);
        if (heard == outcome::accepted)
            heard = say_hello(to);
        return heard == outcome::accepted  ? verdict::answered
               : heard == outcome::refused ? verdict::absent
                                           : verdict::silent;
    }
    return verdict::absent;
}

std::string default_address(bool system)
{
    if (system)
        return default_system_bus;
    // libdbus takes this socket when it belongs to the user; it would otherwise start a bus of its own, which is not
    // asked for here.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return "";
    const std::string socket = std::string(runtime) + "/bus";
    struct stat found{};
    if (::stat(socket.c_str(), &found) != 0 || !S_ISSOCK(found.st_mode) || found.st_uid != ::getuid())
        return "";
    return "unix:path=" + socket;
}

} // namespace engine::bus_probe
