#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// Goes through the start of a connection to a D-Bus bus by itself, as a client of the bus would, in a way that can be
// given up at any moment: it reaches the bus (`bus_probe_transports.h`), authenticates (`bus_probe_authentication.h`),
// says Hello and reads the answer (`bus_probe_message.h`). Only a bus that has answered all of it is handed to Qt,
// which could not give up. Whatever the bus says is read within bounds, and anything that breaks the protocol is a
// refusal.
namespace bus_probe {

enum class verdict {
    answered, // the bus took the connection and answered Hello
    absent,   // nothing is there
    refused,  // what is there refused the connection, or answered outside the protocol
    silent,   // something took the call and has not answered all of it, in the time or before it was stopped
    unknown,  // a transport that the probe cannot reach
};

// Tries the entries of `address` in turn, as libdbus does: the first one that can be reached is the bus. Gives up as
// soon as the eventfd `stop` can be read, or at the deadline. Throws nothing.
verdict ask(const std::string& address, int stop,
            std::optional<std::chrono::steady_clock::time_point> deadline = std::nullopt) noexcept;

// The bus that libdbus would take when its variable is not set; empty for a session bus without one.
std::string default_address(bool system);

} // namespace bus_probe

} // namespace engine
