#pragma once

#include "engine/clock.h"

namespace mollarks {

// Paces a refresh that need not run in every frame.
class refresh_timer {
public:
    explicit refresh_timer(float interval_seconds) : m_interval(interval_seconds) {}

    // Ask once per frame.
    bool is_due()
    {
        m_elapsed += engine::clock::delta_time();
        if (m_elapsed <= m_interval)
            return false;
        m_elapsed = 0;
        return true;
    }

private:
    float m_interval;
    float m_elapsed = 0;
};

} // namespace mollarks
