/*
 * Spins a node at 400 degrees a second, a full turn in 0.9 seconds.
 */
#include "framework/widgets/waiting_indicator_controller.h"

#include "engine/tween.h"

namespace mollarks {

ENGINE_COMPONENT(waiting_indicator_controller);

void waiting_indicator_controller::spin(const engine::node& element)
{
    constexpr double degrees_per_second = 400;
    // Ends the tween already on the element before a new one starts.
    engine::tween::stop(element);
    engine::tween::spin(element, degrees_per_second);
}

} // namespace mollarks
