#pragma once

#include "engine/routine.h"

#include <string>

namespace mollarks {

// The player's identity. It is taken at boot and kept for the whole run, whoever signs in or out later.
class user_id {
public:
    enum class type { unknown, unique_device_id, backend, guest, social, platform_account };

    routine request_backend_user_id_3();

    // Takes over the user of an earlier run, or signs in anonymously. When that fails the id stays empty.
    routine request_anonymous_backend_user_id();

    std::string m_value;
    type m_type = type::unknown;
};

} // namespace mollarks
