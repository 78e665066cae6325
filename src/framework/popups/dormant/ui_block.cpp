/*
 * Shows an overlay by activating it and moving it to the front.
 */
#include "framework/popups/dormant/ui_block.h"

namespace mollarks {

ENGINE_COMPONENT(ui_block);

void ui_block::show() const
{
    self().set_active(true);
    self().bring_to_front();
}

} // namespace mollarks
