#pragma once

#include "engine/clock.h"
#include "engine/routine.h"
#include "engine/service_calls.h"

namespace support {

constexpr double frame_length = 1.0 / 59;

// Frames without a window: the clock, finished service calls and routines.
inline void run_frames(int count = 1)
{
    for (int i = 0; i < count; ++i) {
        engine::clock::begin_frame(frame_length);
        engine::service_calls::deliver();
        engine::routines::advance();
    }
}

inline void run_seconds(double length)
{
    run_frames(static_cast<int>(length / frame_length) + 1);
}

} // namespace support
