/*
 * Fills one row with a disaster's next milestone. The record tells how far the disaster has come,
 * and the simulation turns that level into the next goal, its boost and its multiplier. One index
 * serves both the records and m_disasters, so the two must be in the same order.
 */
#include "windows/info/dormant/energy_level_item_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"

#include <fmt/core.h>

namespace mollarks {

ENGINE_COMPONENT(energy_level_item_controller);

void energy_level_item_controller::fill(int index) const
{
    const logic& simulation = game::logic();
    const logic::disaster_desc& record = simulation.disaster_records()[index];
    const logic::level_t& next = simulation.get_next_level(index, record.level);

    m_icon.set_sprite(simulation.m_disasters[index].icon);
    // At the top level a fixed text replaces the number, but `next` is still read for the boost
    // type, so get_next_level must return a valid entry there too.
    m_next_level.set_text(simulation.is_maximum_energy_level(index, record.level) ? "MAXIMUM REACHED"
                                                                                  : std::to_string(next.m_level));
    // Any type other than speed is shown as a power boost.
    m_boost_type.set_text(next.m_multiplier_type == logic::multiplier_type::speed ? "Speed boost" : "Power boost");
    m_max_level.set_text(
        fmt::format("Maximum level reached: {}/{}", record.max_level_reached, simulation.get_max_level(index)));
    m_multiplier.set_text(fmt::format("x{}", simulation.get_unlock_multiplier(index, record.level)));
}

} // namespace mollarks
