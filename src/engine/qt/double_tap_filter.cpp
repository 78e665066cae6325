/*
 * Remembers the latest tap that counted, and ignores a pointer that soon presses the same place on
 * another node.
 */
#include "engine/qt/double_tap_filter.h"

#include "engine/clock.h"

#include <cmath>

namespace engine {
namespace {

constexpr float same_place_pixels = 16;

} // namespace

void double_tap_filter::note_press(const node& target, const pointer_event& event)
{
    // Quick taps on one and the same node all count.
    if (target != m_latest_tap.target && repeats_latest_tap(event.position))
        m_ignored.insert(event.pointer_id);
    else
        forget(event.pointer_id);
}

void double_tap_filter::note_release(const node& target, const pointer_event& event)
{
    // The new tap starts with no guarded time, so guard_latest_tap must be called after the
    // release it is meant for.
    if (!ignores(event.pointer_id))
        m_latest_tap = {.target = target, .position = event.position, .time = clock::game_time()};
}

bool double_tap_filter::repeats_latest_tap(vector2 position) const
{
    const vector2 offset = position - m_latest_tap.position;
    return clock::game_time() < m_latest_tap.time + m_latest_tap.guarded_seconds &&
           std::hypot(offset.x, offset.y) <= same_place_pixels;
}

} // namespace engine
