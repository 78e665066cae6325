#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace platform {

// A remote setting or an event's parameter.
using value = std::variant<bool, std::int64_t, double, std::string>;
using value_map = std::map<std::string, value>;

} // namespace platform
