/*
 * Applies ENGINE_COMPONENT to controllers, whose members all sit in its header.
 */
#include "core/main_screen/dormant/controllers.h"

namespace mollarks {

ENGINE_COMPONENT(controllers);

} // namespace mollarks
