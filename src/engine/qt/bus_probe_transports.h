#pragma once

#include "engine/qt/bus_probe_address.h"
#include "engine/qt/bus_probe_line.h"

namespace engine::bus_probe {

enum class reach {
    reached,     // the line is open to the bus
    unreachable, // nothing is there, or what is there refused the connection
    stopped,     // the probe was stopped, or its time was up, before the bus took the connection
    unknown,     // a transport that the probe cannot reach
};

// Opens the line to the bus at one entry of its address, in a way that can be given up: a Unix socket (`unix:path=`,
// `unix:abstract=`), TCP (`tcp:`, `nonce-tcp:`), or a program that speaks for the bus on its standard input and
// output (`unixexec:`), which is started for the line alone. The no-bus address (`disabled:`) has nothing there.
reach reach_entry(line& to, const address_entry& at);

} // namespace engine::bus_probe
