/*
 * Restarts a countdown on each enabling and hides the blocker when it runs out.
 */
#include "framework/widgets/dormant/button_blocker_with_counter_controller.h"

#include "engine/clock.h"

#include <cmath>

namespace mollarks {

ENGINE_COMPONENT(button_blocker_with_counter_controller);

void button_blocker_with_counter_controller::on_enabled()
{
    m_counter_value = m_block_duration;
    on_update();
}

void button_blocker_with_counter_controller::on_update()
{
    // Rounding up shows 3 while 2.4 seconds remain. The text is set before time is subtracted, so
    // it starts at the full duration.
    m_counter_text.set_text(std::to_string(std::lround(std::ceil(m_counter_value))));
    m_counter_value -= engine::clock::delta_time();
    m_round_fill.set_fill(m_counter_value / m_block_duration);
    m_blocker.set_active(m_counter_value > 0);
}

} // namespace mollarks
