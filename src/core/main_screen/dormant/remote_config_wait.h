#pragma once

#include "engine/routine.h"

#include <cstdint>

namespace mollarks {

// Waits until the remote settings are in the configuration, but no longer than that much device time.
routine wait_for_remote_config(std::int64_t max_duration_sec);

} // namespace mollarks
