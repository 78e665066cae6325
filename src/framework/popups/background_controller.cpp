/*
 * Registers the background component; its behaviour is inline in the class.
 */
#include "framework/popups/background_controller.h"

namespace mollarks {

ENGINE_COMPONENT(background_controller);

} // namespace mollarks
