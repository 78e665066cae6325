#pragma once

#include "core/save/stored_date.h"

namespace mollarks {

// Whether the record is mirrored to the cloud, and when that was last tried.
struct cloud_save_data {
    bool enabled = false;
    stored_date last_sync_time;
};

} // namespace mollarks
