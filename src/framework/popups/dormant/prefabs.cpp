/*
 * Registers prefabs, a component that only holds templates for cloning.
 */
#include "framework/popups/dormant/prefabs.h"

namespace mollarks {

ENGINE_COMPONENT(prefabs);

} // namespace mollarks
