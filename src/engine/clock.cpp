/*
 * Keeps two clocks: begin_frame advances the frame number, the scaled game time and the virtual
 * tick count, while device_time reads that count only after make_virtual and the system clock
 * before it.
 */
#include "engine/clock.h"

#include <atomic>

namespace engine::clock {
namespace {

// Atomic because any thread may ask for the device time; the frame values below are plain and
// belong to the thread that runs begin_frame.
std::atomic<bool> s_virtual = false;
std::atomic<ticks::rep> s_virtual_ticks = 0;
double s_game_time = 0;
double s_time_scale = 1;
float s_delta_time = 0;
std::uint64_t s_frame_number = 0;

} // namespace

date_time device_time()
{
    if (s_virtual)
        return date_time(ticks(s_virtual_ticks));
    return std::chrono::time_point_cast<ticks>(std::chrono::system_clock::now());
}

double game_time()
{
    return s_game_time;
}

float delta_time()
{
    return s_delta_time;
}

std::uint64_t frame_number()
{
    return s_frame_number;
}

void set_time_scale(double scale)
{
    s_time_scale = scale;
}

void make_virtual(date_time start)
{
    // Stored before the switch, so a reader that sees the switch also sees the new start.
    s_virtual_ticks = start.time_since_epoch().count();
    s_virtual = true;
}

bool is_virtual()
{
    return s_virtual;
}

void skip(double seconds)
{
    // Unscaled and rounded to whole ticks: 0.016 seconds add 160,000.
    s_virtual_ticks += std::chrono::round<ticks>(std::chrono::duration<double>(seconds)).count();
}

void begin_frame(double seconds)
{
    ++s_frame_number;
    skip(seconds);
    s_delta_time = static_cast<float>(seconds * s_time_scale);
    s_game_time += seconds * s_time_scale;
}

} // namespace engine::clock
