#pragma once

#include "engine/clock.h"

#include <optional>

namespace mollarks {

// A point in time that remembers the zone of the text that it was read from, so that a save writes the same text.
struct stored_date : engine::date_time {
    // In UTC. The minimum date stands for "never" and has no zone.
    stored_date(engine::date_time date = engine::minimum_date) : engine::date_time(date)
    {
        if (date > engine::minimum_date)
            zone = std::chrono::minutes::zero();
    }

    std::optional<std::chrono::minutes> zone; // ahead of UTC; without one, the time counts as UTC
};

} // namespace mollarks
