#include "engine/qt/bus_probe.h"

#include "engine/qt/bus_probe_address.h"
#include "engine/qt/bus_probe_authentication.h"
#include "engine/qt/bus_probe_line.h"
#include "engine/qt/bus_probe_message.h"
#include "engine/qt/bus_probe_transports.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace engine::bus_probe {
namespace {

// Where libdbus looks when DBUS_SYSTEM_BUS_ADDRESS is not set.
constexpr const char* default_system_bus = "unix:path=/run/dbus/system_bus_socket";
// A bus may send signals before it answers; one that sends this many has not answered.
constexpr int most_messages_before_the_answer = 16;

enum class outcome { accepted, refused, silent };

// A conversation that broke off: the bus hung up, or the probe gave up waiting.
outcome broken_off(const line& to)
{
    return to.was_cut_off() ? outcome::refused : outcome::silent;
}

outcome authenticate(line& to)
{
    authentication talk(credentials_of_this_user().value_or(credentials{.uid = ::getuid(), .name = {}, .home = {}}));
    if (!to.send(talk.opening()))
        return broken_off(to);
    while (!talk.has_ended()) {
        const std::optional<std::string> heard = to.receive_line(longest_line);
        if (!heard)
            return broken_off(to);
        const std::string answer = talk.answer(*heard);
        if (!answer.empty() && !to.send(answer))
            return broken_off(to);
    }
    return talk.was_accepted() ? outcome::accepted : outcome::refused;
}

outcome say_hello(line& to)
{
    if (!to.send("BEGIN\r\n" + hello()))
        return broken_off(to);
    for (int heard = 0; heard < most_messages_before_the_answer; ++heard) {
        std::string bytes(message_start_length, '\0');
        if (!to.receive(bytes.data(), bytes.size()))
            return broken_off(to);
        const std::optional<std::size_t> rest = length_after_start(bytes);
        if (!rest)
            return outcome::refused;
        bytes.resize(message_start_length + *rest);
        if (!to.receive(bytes.data() + message_start_length, *rest))
            return broken_off(to);
        const std::optional<message> read = message_of(bytes);
        // A bus that answers a call which the probe never made has not understood it.
        if (!read || (read->reply_serial != 0 && read->reply_serial != hello_serial))
            return outcome::refused;
        if (read->reply_serial == hello_serial)
            return read->kind == message_kind::reply ? outcome::accepted : outcome::refused;
    }
    return outcome::silent;
}

verdict ask_each_entry(const std::string& address, int stop, std::optional<line::clock_type::time_point> deadline)
{
    for (const address_entry& at : entries_of(address)) {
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
               : heard == outcome::refused ? verdict::refused
                                           : verdict::silent;
    }
    return verdict::absent;
}

} // namespace

verdict ask(const std::string& address, int stop,
            std::optional<std::chrono::steady_clock::time_point> deadline) noexcept
{
    // Whatever goes wrong inside, as a lack of memory, the bus is not to be handed to Qt, and the game plays on.
    try {
        return ask_each_entry(address, stop, deadline);
    } catch (...) {
        return verdict::refused;
    }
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
