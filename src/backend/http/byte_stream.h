#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace backend {

// What HTTP is spoken over: a client's connection, or memory in a test.
class byte_stream {
public:
    virtual ~byte_stream() = default;

    // The number of bytes read; 0 when no more will come.
    virtual std::size_t read(std::span<char> buffer) = 0;
    virtual bool write(std::string_view bytes) = 0;
    // The address of the other end, such as "192.0.2.7" or "2001:db8::7"; empty when there is none.
    virtual std::string peer_address() const { return {}; }
};

} // namespace backend
