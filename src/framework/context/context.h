#pragma once

#include "core/config/config.h"
#include "framework/context/events.h"

namespace mollarks {

// What every screen shares for the whole run. It is created on first use.
class context {
public:
    static context& current();

    config m_config;
    events m_events;
};

} // namespace mollarks
