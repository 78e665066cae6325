/*
 * Registers the fence component; its methods are inline in the class.
 */
#include "framework/popups/fence_controller.h"

namespace mollarks {

ENGINE_COMPONENT(fence_controller);

} // namespace mollarks
