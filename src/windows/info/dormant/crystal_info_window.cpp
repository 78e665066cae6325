/*
 * Binds the two ways onward from a crystal's explanation; both dismiss this window before opening
 * the next. Which converter opens is left to show_converter, which the concrete windows override.
 */
#include "windows/info/dormant/crystal_info_window.h"

#include "core/main_screen/disasters_controller.h"
#include "windows/upgrades/upgrades_controller.h"

namespace mollarks {

void crystal_info_window::prepare()
{
    const auto screen = disasters_controller::instance;
    bind_with_click(m_create_button, [this, screen] {
        dismiss();
        execute(show_converter(*screen));
    });
    bind_with_click(m_upgrades_button, [this, screen] {
        dismiss();
        // Room is made before the upgrades window is shown, and that window opens directly on its
        // crystals tab.
        screen->make_room_for(screen->m_upgrades_button);
        execute(
            screen->m_upgrades_controller->show(/*preload_only=*/false, upgrades_controller::tab_name::tab_crystals));
    });
}

} // namespace mollarks
