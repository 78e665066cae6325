/*
 * Sends the reset request for the typed e-mail and moves on to the notice window only when the
 * server reports success.
 */
#include "services/account/forgot_password_popup.h"

#include "core/main_screen/disasters_controller.h"
#include "framework/popups/scoped_fence.h"
#include "services/account/post_password_reset_popup.h"

namespace mollarks {

ENGINE_COMPONENT(forgot_password_popup);

routine forgot_password_popup::submit()
{
    // Being a local, the fence lasts over the wait for the server and ends with the routine.
    const scoped_fence fence;
    answer sent;
    cloud_services::reset_password(m_email_input_field.text(), sent.callback());
    co_await sent;

    m_credentials_input_controller->check(input_type::forgot_password, sent.value());
    if (sent.value() == cloud_services::credential_result::success) {
        dismiss();
        execute(disasters_controller::instance->m_post_password_reset_popup->show_and_wait());
    }
}

} // namespace mollarks
