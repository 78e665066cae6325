/*
 * Makes OK close the notice before the sign-in window opens, which is started without waiting for
 * its end.
 */
#include "services/account/recent_login_required_popup.h"

#include "core/main_screen/disasters_controller.h"
#include "services/account/enter_account_popup.h"

namespace mollarks {

ENGINE_COMPONENT(recent_login_required_popup);

void recent_login_required_popup::on_ok()
{
    dismiss();
    execute(disasters_controller::instance->m_enter_account_popup->show_and_wait());
}

} // namespace mollarks
