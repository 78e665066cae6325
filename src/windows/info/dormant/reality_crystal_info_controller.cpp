/*
 * Leads the inherited create button to the super-serum tab of the multiverse window. The screen
 * makes room first, and the returned routine is left to the caller to run.
 */
#include "windows/info/dormant/reality_crystal_info_controller.h"

#include "core/main_screen/disasters_controller.h"
#include "windows/multiverse/multiverse_controller.h"

namespace mollarks {

ENGINE_COMPONENT(reality_crystal_info_controller);

routine reality_crystal_info_controller::show_converter(disasters_controller& screen) const
{
    screen.make_room_for(screen.m_multivers_button);
    return screen.m_multiverse_controller->show(multiverse_controller::tab_name::tab_super_serum, {});
}

} // namespace mollarks
