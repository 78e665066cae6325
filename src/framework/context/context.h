#pragma once

#include "core/config/config.h"
#include "framework/context/events.h"
#include "services/account/user_id.h"

namespace mollarks {

// What every screen shares for the whole run. It is created on first use.
class context {
public:
    static context& current();

    config m_config;
    events m_events;
    user_id m_user_id;
};

} // namespace mollarks
