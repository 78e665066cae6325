/*
 * Registers two components that only hold labels for others to write.
 */
#include "framework/widgets/dormant/value_views.h"

namespace mollarks {

ENGINE_COMPONENT(value_ui_controller);
ENGINE_COMPONENT(value_with_power_ui_controller);

} // namespace mollarks
