#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Dates count 100 ns ticks from 1970, which reaches back to year 1 where nanoseconds would overflow.
using ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using date_time = std::chrono::time_point<std::chrono::system_clock, ticks>;
constexpr date_time minimum_date = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// The one source of game time and device time. Tests and tools make it virtual.
namespace clock {

// The device's UTC time. Any thread may ask.
date_time device_time();

// Scaled seconds since the launch, and the scaled length of the current frame.
double game_time();
float delta_time();
std::uint64_t frame_number();

void set_time_scale(double scale);

// From now on the device's time starts at `start` and moves only by `begin_frame` and `skip`.
void make_virtual(date_time start);
bool is_virtual();
void skip(double seconds);

void begin_frame(double seconds);

} // namespace clock
} // namespace engine
