#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace mollarks {

using config_values = std::map<std::string, std::variant<bool, std::int64_t, double, std::string>>;

// Where the configuration reads its remote keys. A key without a remote value answers with its default.
class config_source {
public:
    virtual ~config_source() = default;

    virtual bool get_bool_value(const std::string& key) const = 0;
    virtual std::int64_t get_long_value(const std::string& key) const = 0;
    virtual std::string get_string_value(const std::string& key) const = 0;
};

} // namespace mollarks
