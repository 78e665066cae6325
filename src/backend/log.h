#pragma once

#include <cstdio>
#include <string_view>

namespace backend {

// One line on standard error. Never hand it anything that a client sent.
inline void log(std::string_view message)
{
    std::fprintf(stderr, "server: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace backend
