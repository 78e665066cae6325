/*
 * Asks the device whether a network is reachable and keeps no answer between calls.
 */
#pragma once

#include "engine/device.h"

namespace mollarks::internet_connection {

inline bool valid()
{
    return engine::device::is_network_reachable();
}

} // namespace mollarks::internet_connection
