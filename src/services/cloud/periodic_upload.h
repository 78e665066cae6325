#pragma once

#include "engine/tracked.h"

namespace mollarks {

// Mirrors the record to the cloud each time that the cool-down has passed, one upload at a time.
class periodic_upload : public engine::tracked {
public:
    // Meant to be called about once a second.
    void start_if_due();

private:
    bool is_due() const;

    bool cloud_sync_started = false;
};

} // namespace mollarks
