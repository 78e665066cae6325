/*
 * Registers the screens component; its cloning code is inline in the class.
 */
#include "framework/popups/dormant/screens.h"

namespace mollarks {

ENGINE_COMPONENT(screens);

} // namespace mollarks
