#pragma once

#include "platform/services/result.h"
#include "platform/services/value.h"

#include <chrono>

namespace platform {

// Settings that the operator can change without a new build.
class remote_settings {
public:
    virtual ~remote_settings() = default;

    virtual void set_fetch_timeout(std::chrono::milliseconds timeout) = 0;
    virtual void set_defaults(value_map defaults) = 0;

    // Always asks the server. What it brings takes effect with `activate`.
    virtual void fetch(completion<> done) = 0;
    virtual void activate() = 0;

    // The active value when it has the type asked for, else the default, else false, 0 or "".
    virtual bool get_bool(const std::string& key) const = 0;
    virtual std::int64_t get_long(const std::string& key) const = 0;
    virtual double get_double(const std::string& key) const = 0;
    virtual std::string get_string(const std::string& key) const = 0;
};

} // namespace platform
