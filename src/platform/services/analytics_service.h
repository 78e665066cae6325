#pragma once

#include "platform/services/value.h"

#include <chrono>

namespace platform {

// Receives the game's events and passes them on in order.
class analytics_service {
public:
    virtual ~analytics_service() = default;

    virtual void set_collection_enabled(bool enabled) = 0;
    virtual void set_session_timeout(std::chrono::seconds timeout) = 0;
    virtual void set_user_id(const std::string& id) = 0;
    virtual void log_event(const std::string& name, const value_map& parameters) = 0;
};

} // namespace platform
