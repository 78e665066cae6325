#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace backend {

// What HTTP is spoken over: a client's connection, or memory in a test.
class byte_stream {
public:
    virtual ~byte_stream() = default;

    // The number of bytes read; 0 when no more will come.
    virtual std::size_t read(std::span<char> buffer) = 0;
    virtual bool write(std::string_view bytes) = 0;
};

} // namespace backend
