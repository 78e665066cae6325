#include "support/buses.h"

#include "support/files.h"

#include <QCoreApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr double longest_daemon_start_seconds = 5;
constexpr std::size_t never_ending_line_length = 64 * 1024;
// 3 * 2^30 = 3,221,225,472, which fits an unsigned 32-bit length but not a signed one.
constexpr std::uint32_t gigabytes = 3U << 30;
// As deep as any home folder, so that the path leads from the keyrings' folder to the root.
constexpr int steps_up_to_the_root = 32;

// Waits until the stop, the listener or one of `others` can be read, and hands them back in that order with what each
// has. None once the stop is given, or the wait fails.
std::optional<std::vector<pollfd>> wait_on(int stop, int listener, const std::vector<pollfd>& others)
{
    // The stop is at index 0 and the listener at 1, so the others start at 2. The loops that call
    // this count on it.
    std::vector<pollfd> ends{{.fd = stop, .events = POLLIN, .revents = 0},
                             {.fd = listener, .events = POLLIN, .revents = 0}};
    ends.insert(ends.end(), others.begin(), others.end());
    int ready = 0;
    // A signal that interrupts the wait is no reason to end the thread, so the wait starts again.
    while ((ready = poll(ends.data(), ends.size(), -1)) < 0 && errno == EINTR) {
    }
    if (ready < 0 || ends[0].revents != 0)
        return std::nullopt;
    return ends;
}

std::string hex(std::string_view bytes)
{
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        // A plain char may be signed, and a byte from 0x80 up would then give a negative index. As
        // unsigned, 0xAF splits into 10 and 15, giving "af".
        const auto value = static_cast<unsigned char>(byte);
        text += {digits[value >> 4], digits[value & 0xf]};
    }
    return text;
}

// The start of a message, in either byte order: its end, kind, flags, version, body length, serial and header fields'
// length.
std::string message_start(char end, char kind, std::uint32_t body, std::uint32_t serial, std::uint32_t fields)
{
    std::string start{end, kind, 0, 1};
    for (const std::uint32_t number : {body, serial, fields}) {
        for (int byte = 0; byte < 4; ++byte) {
            // Little-endian messages start with 'l' and put the low byte first: 8 becomes 08 00 00
            // 00, and in the other order 00 00 00 08. With the four bytes before them, the three
            // numbers make 16 bytes.
            const int shift = end == 'l' ? 8 * byte : 8 * (3 - byte);
            start += static_cast<char>((number >> shift) & 0xff);
        }
    }
    return start;
}

// A Unix socket that takes callers at the path, or -1.
int listen_at(const std::string& path)
{
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    // Copies at most one byte less than the field holds; as the structure starts zeroed, the path
    // always ends in a zero.
    std::strncpy(place.sun_path, path.c_str(), sizeof place.sun_path - 1);
    if (listener >= 0 &&
        (bind(listener, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0 || listen(listener, SOMAXCONN) != 0)) {
        close(listener);
        return -1;
    }
    return listener;
}

// Wakes a stand-in's thread through its stop event, and waits for it to end.
void stop_thread(int stop, std::thread& thread)
{
    // An event descriptor takes exactly eight bytes. Nobody reads the event back, so it stays
    // readable until the thread sees it, even if the thread is busy now.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stop, &one, sizeof one);
    thread.join();
}

} // namespace

bool pump_until(const std::function<bool()>& condition, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is checked before the deadline, so one that already holds succeeds even with
    // no time allowed.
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
    // An empty piece of PATH leaves the bare program name, which is looked up in the current
    // folder.
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

private_bus::private_bus(std::string listen, std::string authentication)
{
    if (listen.empty())
        listen = "unix:path=" + (m_folder.path() / "socket").string();
    std::string ways;
    if (!authentication.empty())
        ways = "<auth>" + authentication + "</auth>";
    // Offering the mechanism is not enough: the daemon turns anonymous callers away unless its
    // configuration also allows them.
    if (authentication == "ANONYMOUS")
        ways += "<allow_anonymous/>";
    support::write_file(m_folder.path() / "bus.conf",
                        "<busconfig><listen>" + listen + "</listen>" + ways +
                            "<policy context=\"default\"><allow user=\"*\"/>"
                            "<allow own=\"*\"/><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                            "</policy></busconfig>");
    m_daemon.emplace(std::vector<std::string>{"dbus-daemon", "--nofork", "--nopidfile", "--print-address",
                                              "--config-file=" + (m_folder.path() / "bus.conf").string()});
    // Keeps the scheme with its colon, such as "unix:", to tell the address line from anything
    // else the daemon prints.
    const std::string transport = listen.substr(0, listen.find(':') + 1);
    // The printed address is used, not the one asked for, since the daemon completes it. If none
    // comes in time, the address stays empty and the constructor still returns.
    pump_until(
        [&] {
            std::istringstream lines(m_daemon->output());
            for (std::string line; std::getline(lines, line);) {
                if (line.starts_with(transport))
                    m_address = line;
            }
            return !m_address.empty();
        },
        longest_daemon_start_seconds);
}

mute_bus::mute_bus(transport kind, std::string first_words)
    : m_first_words(std::move(first_words)), m_stop(eventfd(0, EFD_CLOEXEC))
{
    if (kind == transport::unix_socket) {
        const std::string path = (m_folder.path() / "socket").string();
        m_listener = listen_at(path);
        if (m_listener >= 0)
            m_address = "unix:path=" + path;
    } else {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in place{};
        place.sin_family = AF_INET;
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof place;
        // The port was left at 0, so the system picks a free one at bind, and getsockname tells
        // which.
        if (m_listener >= 0 && bind(m_listener, reinterpret_cast<sockaddr*>(&place), sizeof place) == 0 &&
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&place), &length) == 0 &&
            listen(m_listener, SOMAXCONN) == 0)
            m_address = "tcp:host=127.0.0.1,port=" + std::to_string(ntohs(place.sin_port));
    }
    if (m_address.empty() || m_stop < 0)
        throw std::runtime_error("cannot listen for a mute bus");
    m_thread = std::thread([this] { take_callers(); });
}

mute_bus::~mute_bus()
{
    // The thread adds to the callers, so it has to end before they are closed. After the join no
    // lock is needed.
    stop_thread(m_stop, m_thread);
    for (const int caller : m_callers)
        close(caller);
    close(m_stop);
    close(m_listener);
}

int mute_bus::callers() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_callers.size());
}

void mute_bus::take_callers()
{
    // Holds callers who are still owed the first words. Each is answered once and then no longer
    // watched; its unread bytes would otherwise wake the loop over and over.
    std::vector<int> unanswered;
    for (;;) {
        std::vector<pollfd> callers;
        for (const int caller : unanswered)
            callers.push_back({.fd = caller, .events = POLLIN, .revents = 0});
        const std::optional<std::vector<pollfd>> ends = wait_on(m_stop, m_listener, callers);
        if (!ends)
            return;
        for (std::size_t at = 2; at < ends->size(); ++at) {
            const pollfd& end = (*ends)[at];
            if (end.revents == 0)
                continue;
            // What the caller says does not matter, only that it spoke or hung up; the bytes are
            // thrown away.
            char heard[256];
            [[maybe_unused]] const ssize_t got = recv(end.fd, heard, sizeof heard, 0);
            [[maybe_unused]] const ssize_t said =
                send(end.fd, m_first_words.data(), m_first_words.size(), MSG_NOSIGNAL);
            std::erase(unanswered, end.fd);
        }
        if ((*ends)[1].revents == 0)
            continue;
        const int caller = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller >= 0) {
            // Other threads count this list through callers(), while the unanswered list belongs
            // to this thread alone.
            const std::lock_guard lock(m_mutex);
            m_callers.push_back(caller);
            if (!m_first_words.empty())
                unanswered.push_back(caller);
        }
    }
}

relay_bus::relay_bus(std::string bus_socket, int first_silenced)
    : m_bus_socket(std::move(bus_socket)),
      m_first_silenced(first_silenced),
      m_listener(listen_at((m_folder.path() / "socket").string())),
      m_stop(eventfd(0, EFD_CLOEXEC))
{
    if (m_listener < 0 || m_stop < 0)
        throw std::runtime_error("cannot listen at " + (m_folder.path() / "socket").string());
    m_thread = std::thread([this] { relay(); });
}

relay_bus::~relay_bus()
{
    stop_thread(m_stop, m_thread);
    for (const pair& each : m_pairs) {
        close(each.caller);
        close(each.bus);
    }
    close(m_stop);
    close(m_listener);
}

// Passes bytes both ways between each caller and its own connection to the real bus. From the pair
// numbered by m_first_silenced on, counted from 1, a pair goes silent once the bus has accepted
// the caller. With 2, the first caller is served normally and the second is cut off.
void relay_bus::relay()
{
    for (;;) {
        std::vector<pollfd> sides;
        for (const pair& each : m_pairs) {
            // A silenced pair stays in the list without asking for input, so that pair number i
            // keeps its two ends at 2 + 2i and 3 + 2i.
            const short events = each.silenced ? 0 : POLLIN;
            sides.push_back({.fd = each.caller, .events = events, .revents = 0});
            sides.push_back({.fd = each.bus, .events = events, .revents = 0});
        }
        const std::optional<std::vector<pollfd>> ready = wait_on(m_stop, m_listener, sides);
        if (!ready)
            return;
        const std::vector<pollfd>& ends = *ready;
        for (std::size_t index = 0; index < m_pairs.size(); ++index) {
            pair& each = m_pairs[index];
            const bool silences = static_cast<int>(index) + 1 >= m_first_silenced;
            for (const bool from_caller : {true, false}) {
                if (each.silenced || (ends[2 + 2 * index + (from_caller ? 0 : 1)].revents & (POLLIN | POLLHUP)) == 0)
                    continue;
                char bytes[4096];
                const ssize_t got = recv(from_caller ? each.caller : each.bus, bytes, sizeof bytes, 0);
                if (got <= 0) {
                    // When one end closes, the pair is only silenced. Both sockets stay open until
                    // the destructor, so the other end sees silence and not a hang-up.
                    each.silenced = true;
                    continue;
                }
                std::string_view passed(bytes, static_cast<std::size_t>(got));
                if (!from_caller && silences) {
                    const std::size_t before = each.heard.size();
                    // The acceptance can arrive in pieces, so the search runs over everything the
                    // bus has said so far.
                    each.heard.append(passed);
                    const std::size_t accepted = each.heard.find("OK ");
                    const std::size_t end =
                        accepted == std::string::npos ? accepted : each.heard.find("\r\n", accepted);
                    if (end != std::string::npos) {
                        // Passes on just the rest of the accepting line. If "OK 12" went before
                        // and "34\r\nxyz" comes now, before is 5 and end is 7, so 7 + 2 - 5 = 4
                        // characters pass: "34\r\n".
                        passed = passed.substr(0, end + 2 - before);
                        each.silenced = true;
                    }
                }
                [[maybe_unused]] const ssize_t sent =
                    send(from_caller ? each.bus : each.caller, passed.data(), passed.size(), MSG_NOSIGNAL);
            }
        }
        if (ends[1].revents == 0)
            continue;
        const int caller = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0)
            continue;
        const int bus = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un place{};
        place.sun_family = AF_UNIX;
        std::strncpy(place.sun_path, m_bus_socket.c_str(), sizeof place.sun_path - 1);
        connect(bus, reinterpret_cast<sockaddr*>(&place), sizeof place);
        m_pairs.push_back({.caller = caller, .bus = bus, .silenced = false, .heard = {}});
        ++m_callers;
    }
}

mute_program_bus::mute_program_bus()
{
    const std::filesystem::path program = m_folder.path() / "bus";
    // The script notes its process id beside itself, then becomes a cat that swallows all input
    // and answers nothing. As exec keeps the id, the noted number still names the running process.
    support::write_file(program, "#!/bin/sh\necho $$ >> \"$(dirname \"$0\")/starts\"\nexec cat > /dev/null\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

mute_program_bus::~mute_program_bus()
{
    std::ifstream starts(m_folder.path() / "starts");
    // These processes are not children held by this object, so the noted ids are the way to end
    // them. If the program never ran, there is no file and nothing to do.
    for (pid_t started = 0; starts >> started;)
        kill(started, SIGKILL);
}

int mute_program_bus::starts() const
{
    // Each start appends one line, and a file that does not exist yet counts as none.
    std::ifstream starts(m_folder.path() / "starts");
    int count = 0;
    for (std::string line; std::getline(starts, line);)
        ++count;
    return count;
}

scripted_bus::scripted_bus(std::vector<std::string> answers, then after)
    : m_answers(std::move(answers)),
      m_after(after),
      m_listener(listen_at((m_folder.path() / "socket").string())),
      m_stop(eventfd(0, EFD_CLOEXEC))
{
    if (m_listener < 0 || m_stop < 0)
        throw std::runtime_error("cannot listen at " + (m_folder.path() / "socket").string());
    m_thread = std::thread([this] { answer(); });
}

scripted_bus::~scripted_bus()
{
    stop_thread(m_stop, m_thread);
    for (const caller& each : m_callers)
        close(each.socket);
    close(m_stop);
    close(m_listener);
}

std::vector<std::string> scripted_bus::heard() const
{
    const std::lock_guard lock(m_mutex);
    return m_heard;
}

void scripted_bus::answer()
{
    for (;;) {
        std::vector<pollfd> callers;
        for (const caller& each : m_callers)
            callers.push_back({.fd = each.socket, .events = POLLIN, .revents = 0});
        const std::optional<std::vector<pollfd>> ends = wait_on(m_stop, m_listener, callers);
        if (!ends)
            return;
        // Goes backwards because letting a caller go shifts those after it; the lower positions
        // still match their poll results.
        for (std::size_t at = m_callers.size(); at-- > 0;) {
            if ((*ends)[2 + at].revents != 0 && !hear(m_callers[at])) {
                close(m_callers[at].socket);
                m_callers.erase(m_callers.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        if ((*ends)[1].revents == 0)
            continue;
        const int socket = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket >= 0)
            m_callers.push_back({.socket = socket, .unread = {}});
    }
}

// False once the caller is to be let go.
bool scripted_bus::hear(caller& from)
{
    char bytes[4096];
    const ssize_t got = recv(from.socket, bytes, sizeof bytes, 0);
    if (got <= 0)
        return false;
    // A line may arrive in parts, or several at once. What has no line end yet waits here for the
    // next call.
    from.unread.append(bytes, static_cast<std::size_t>(got));
    for (std::size_t end = from.unread.find("\r\n"); end != std::string::npos; end = from.unread.find("\r\n")) {
        std::string line = from.unread.substr(0, end);
        from.unread.erase(0, end + 2);
        // A D-Bus client sends a zero byte before its first command, which would otherwise stick
        // to the first line.
        while (line.starts_with('\0'))
            line.erase(0, 1);
        {
            const std::lock_guard lock(m_mutex);
            // Recorded before the script is consulted, so lines that come after the last answer
            // are kept too, though nothing replies to them.
            m_heard.push_back(line);
        }
        if (from.answered == m_answers.size())
            continue;
        // Never waits for the caller to read: a line that never ends fills its socket.
        const std::string& answer = m_answers[from.answered++];
        [[maybe_unused]] const ssize_t said =
            send(from.socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        // Hangs up right after the last answer, whatever else the caller has already sent.
        if (from.answered == m_answers.size() && m_after == then::hangs_up)
            return false;
    }
    return true;
}

// Builds a bus for each way to answer wrongly, and writes a keyring into the folder that one of
// them points to. The folder should be absolute, as its path is followed down from the root.
std::vector<wrong_bus> wrong_buses(const std::filesystem::path& folder)
{
    const std::string cookie_id = "1";
    support::write_file(folder / "keyring", cookie_id + " 1700000000 0f1e2d3c4b5a69788796a5b4c3d2e1f0\n");
    std::string context;
    // Going up from the root stays at the root, so spare steps do no harm. For /tmp/x the result
    // is a run of "../" and then tmp/x/keyring.
    for (int step = 0; step < steps_up_to_the_root; ++step)
        context += "../";
    context += (folder / "keyring").relative_path().string();

    const std::string cookie_only = "REJECTED DBUS_COOKIE_SHA1\r\n";
    const std::string accepted = "OK 0123456789abcdef0123456789abcdef\r\n";
    // One answer goes out for each line heard. Texts with zero bytes inside need their length
    // spelled out, or they would end at the first zero. The garbage reply is 16 bytes long to
    // match its header: 6 of fields, 2 of padding up to a multiple of 8, and a body of 8.
    const struct {
        const char* name;
        std::vector<std::string> answers;
        scripted_bus::then after;
    } scripts[] = {
        {"a bare DATA for a cookie", {cookie_only, "DATA\r\n"}, scripted_bus::then::holds},
        {"a cookie challenge that is no hex", {cookie_only, "DATA 6d6f6c6c61726b7z\r\n"}, scripted_bus::then::holds},
        {"a cookie challenge that names a keyring in another folder",
         {cookie_only, "DATA " + hex(context + " " + cookie_id + " 4f1c2e") + "\r\n", accepted},
         scripted_bus::then::holds},
        {"an acceptance without a guid", {"OK\r\n"}, scripted_bus::then::holds},
        {"a line that never ends", {std::string(never_ending_line_length, 'D')}, scripted_bus::then::holds},
        {"bytes that are no text", {std::string("\x80\xfe\0\x01 \xff\xc3\r\n", 9)}, scripted_bus::then::holds},
        {"a reply whose header claims gigabytes",
         {accepted, message_start('l', 2, gigabytes, 1, 8)},
         scripted_bus::then::holds},
        {"a reply in the other byte order that is garbage",
         {accepted, message_start('B', 2, 8, 2, 6) + std::string("\xde\xad\xbe\xef\x07\x77\0\0garbage!", 16)},
         scripted_bus::then::holds},
        {"a hang-up once it accepted", {accepted}, scripted_bus::then::hangs_up},
    };
    std::vector<wrong_bus> buses;
    for (const auto& [name, answers, after] : scripts)
        buses.push_back({.name = name, .bus = std::make_unique<scripted_bus>(answers, after)});
    return buses;
}

bool answered_a_cookie(const std::vector<std::string>& heard)
{
    // The blank matters: a bare DATA line carries no response and does not count.
    return std::ranges::any_of(heard, [](const std::string& line) { return line.starts_with("DATA "); });
}

} // namespace support
