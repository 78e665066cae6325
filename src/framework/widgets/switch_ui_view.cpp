/*
 * Shows one of two holders and hides the other, as told.
 */
#include "framework/widgets/switch_ui_view.h"

namespace mollarks {

ENGINE_COMPONENT(switch_ui_view);

void switch_ui_view::enable(bool on) const
{
    m_on_holder.set_active(on);
    m_off_holder.set_active(!on);
}

} // namespace mollarks
