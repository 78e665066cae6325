/*
 * Adds no behaviour to restart_app_required_popup, so OK quits the game.
 */
#include "services/account/dormant/account_deleted_restart_app_popup.h"

namespace mollarks {

ENGINE_COMPONENT(account_deleted_restart_app_popup);

} // namespace mollarks
