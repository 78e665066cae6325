/*
 * Decides anew on each update whether the badge shows: accounts must be switched on and cloud save
 * still be needed.
 */
#include "services/account/enable_cloud_save_notification_controller.h"

#include "core/game.h"

namespace mollarks {

ENGINE_COMPONENT(enable_cloud_save_notification_controller);

void enable_cloud_save_notification_controller::on_update()
{
    m_notification.set_active(game::config().use_account && application::instance().is_need_to_enable_cloud_save());
}

} // namespace mollarks
