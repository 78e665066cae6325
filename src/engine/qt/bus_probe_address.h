#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::bus_probe {

// One entry of a bus's address, as "unix:path=/run/dbus/system_bus_socket,guid=...": the transport and its keys.
struct address_entry {
    std::string transport;
    std::map<std::string, std::string, std::less<>> keys;

    // Empty when there is no such key.
    std::string key(std::string_view name) const;
};

// The entries of an address in their order, with their values unescaped. An entry without a transport is left out.
std::vector<address_entry> entries_of(std::string_view address);

} // namespace engine::bus_probe
