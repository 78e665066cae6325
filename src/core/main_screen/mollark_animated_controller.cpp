/*
 * Drives the animator along two paths. The show and change requests compare against m_state, so
 * repeating one has no effect, while names queued in m_events are set as triggers by
 * dispatch_events without touching m_state. The wheel turns on m_state alone.
 */
#include "core/main_screen/mollark_animated_controller.h"

#include "engine/clock.h"
#include "framework/log/debug.h"

#include <cmath>

namespace mollarks {

ENGINE_COMPONENT(mollark_animated_controller);

void mollark_animated_controller::on_update()
{
    constexpr float degrees_per_second = 450;
    m_wheel_transform.set_rotation(m_angle);
    // Scaled by the frame time and wrapped at a full turn: 350 degrees plus 0.1 seconds gives 395,
    // stored as 35.
    if (m_state == state::run)
        m_angle = std::fmod(m_angle + degrees_per_second * engine::clock::delta_time(), 360.0f);
}

void mollark_animated_controller::show(state next, std::string_view trigger)
{
    if (std::exchange(m_state, next) != next) {
        m_animator.play("show");
        m_animator.set_trigger(trigger);
    }
}

void mollark_animated_controller::change(state next, std::string_view outdated_trigger, std::string_view trigger)
{
    if (std::exchange(m_state, next) != next) {
        // Clears an opposite request that may still be pending, so it cannot fire after the new
        // one.
        m_animator.reset_trigger(outdated_trigger);
        m_animator.set_trigger(trigger);
    }
}

routine mollark_animated_controller::dispatch_events()
{
    while (true) {
        co_await until([this] { return !m_events.empty(); });
        // The queue is emptied before the loop, so names added meanwhile wait for the next round.
        for (const std::string& name : std::exchange(m_events, {})) {
            if (name.starts_with("show_to_"))
                m_animator.play("show");
            m_animator.set_trigger(name);
            debug::error("event name: " + name);
        }
    }
}

mollark_animated_controller::state mollark_animated_controller::get_state() const
{
    const std::string playing = m_animator.current_state();
    return playing == "idle" ? state::idle : playing == "run" ? state::run : state::none;
}

} // namespace mollarks
