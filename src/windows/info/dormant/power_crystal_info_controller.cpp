/*
 * Leads the inherited create button to the energy concentrator's popup. The routine is returned,
 * not awaited, so the caller runs it.
 */
#include "windows/info/dormant/power_crystal_info_controller.h"

#include "core/main_screen/disasters_controller.h"
#include "windows/converters/converter_popups.h"

namespace mollarks {

ENGINE_COMPONENT(power_crystal_info_controller);

routine power_crystal_info_controller::show_converter(disasters_controller& screen) const
{
    return screen.m_energy_concentrator_controller->show();
}

} // namespace mollarks
