/*
 * Makes OK quit the game in place of the base's dismissal.
 */
#include "services/account/restart_app_required_popup.h"

#include "engine/screen.h"

namespace mollarks {

ENGINE_COMPONENT(restart_app_required_popup);

void restart_app_required_popup::on_ok()
{
    engine::screen::quit();
}

} // namespace mollarks
