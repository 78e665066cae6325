/*
 * Only applies ENGINE_COMPONENT to the class; showing and dismissing are inherited.
 */
#include "windows/info/energy_info_controller.h"

namespace mollarks {

ENGINE_COMPONENT(energy_info_controller);

} // namespace mollarks
