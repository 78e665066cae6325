#pragma once

#include "engine/clock.h"

namespace mollarks {

// Whether the record is mirrored to the cloud, and when that was last tried.
struct cloud_save_data {
    bool enabled = false;
    engine::date_time last_sync_time = engine::minimum_date;
};

} // namespace mollarks
