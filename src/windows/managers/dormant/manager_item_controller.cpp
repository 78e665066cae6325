/*
 * Registers the component, whose items are bound in the class itself.
 */
#include "windows/managers/dormant/manager_item_controller.h"

namespace mollarks {

ENGINE_COMPONENT(manager_item_controller);

} // namespace mollarks
