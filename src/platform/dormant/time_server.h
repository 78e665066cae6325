#pragma once

#include "engine/clock.h"

#include <optional>
#include <string>

namespace platform {

constexpr std::uint16_t time_server_port = 123;

// Asks a network time server over UDP, blocking for three seconds at most. None without a complete answer.
std::optional<engine::date_time> get_utc_from_server(const std::string& host, std::uint16_t port = time_server_port);

} // namespace platform
