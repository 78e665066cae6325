/*
 * Passes show and hide on to the window's appear and disappear, whose routines the caller
 * receives.
 */
#include "services/ads/ad_opening_message_controller.h"

namespace mollarks {

ENGINE_COMPONENT(ad_opening_message_controller);

routine ad_opening_message_controller::show()
{
    return appear();
}

routine ad_opening_message_controller::hide()
{
    return disappear();
}

} // namespace mollarks
