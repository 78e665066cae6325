#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::bus_probe {

// The fixed start of every message: byte order, kind, flags, version, the body's length, the serial, and the header
// fields' length.
constexpr std::size_t message_start_length = 16;
// The serial of the probe's one call.
constexpr std::uint32_t hello_serial = 1;

enum class message_kind : char { call = 1, reply = 2, error = 3, signal = 4 };

// What the probe needs to know of a message from the bus.
struct message {
    message_kind kind;
    std::uint32_t reply_serial; // of the call that it answers; 0 for a call or a signal
};

// The first call of every client: "org.freedesktop.DBus.Hello", with `hello_serial`, in little-endian order.
std::string hello();

// How many bytes of a message follow its start. None when `start` is no message's start, or claims more than the
// probe reads.
std::optional<std::size_t> length_after_start(std::string_view start);

// A whole message, its start included. None when it breaks the rules of the encoding anywhere.
std::optional<message> message_of(std::string_view bytes);

} // namespace engine::bus_probe
