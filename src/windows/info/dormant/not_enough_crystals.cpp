/*
 * Only applies ENGINE_COMPONENT to the class, whose own behaviour is in its header.
 */
#include "windows/info/dormant/not_enough_crystals.h"

namespace mollarks {

ENGINE_COMPONENT(not_enough_crystals);

} // namespace mollarks
