/*
 * Switches the look of a bar button; its callers decide when.
 */
#include "framework/widgets/bottom_panel_button_controller.h"

namespace mollarks {

ENGINE_COMPONENT(bottom_panel_button_controller);

void bottom_panel_button_controller::select(bool state) const
{
    m_selection_highlight.set_active(state);
    // The icon and its background move together, to 30 when selected and back to 0.
    for (const engine::node& raised : {m_icon, m_icon_background})
        raised.set_number("lift", state ? m_y_shift : 0);
}

void bottom_panel_button_controller::available(bool state) const
{
    m_blocked.set_active(!state);
}

} // namespace mollarks
