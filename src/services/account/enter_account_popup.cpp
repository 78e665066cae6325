/*
 * Signs in with the typed credentials, then switches cloud save on and closes. Two more buttons
 * lead to the sign-up and forgotten-password windows.
 */
#include "services/account/enter_account_popup.h"

#include "core/main_screen/disasters_controller.h"
#include "framework/log/debug.h"
#include "services/account/choose_cloud_save_data_source_popup.h"
#include "services/account/cloud_save_steps.h"
#include "services/account/create_account_popup.h"
#include "services/account/forgot_password_popup.h"

namespace mollarks {

ENGINE_COMPONENT(enter_account_popup);

void enter_account_popup::prepare()
{
    prepare_form(m_sign_in_button);
    bind_with_pause(m_sign_up_button, [this] {
        debug::log("sign up");
        // Sign-up replaces this window, whereas the forgotten-password window below opens without
        // dismissing it.
        dismiss();
        execute(disasters_controller::instance->m_create_account_popup->show_and_wait());
    });
    bind_with_pause(m_forgot_password_button, [this] {
        debug::log("forgot password");
        execute(without_keyboard(disasters_controller::instance->m_forgot_password_popup->show_and_wait()));
    });
}

routine enter_account_popup::submit()
{
    answer signed_in;
    co_await send_credentials(input_type::sign_in, signed_in);
    // A failed sign-in leaves before the dismissal, so this routine does not close the form.
    if (signed_in.value() != cloud_services::credential_result::success)
        co_return;

    engine::pending<cloud_save_steps::outcome> cloud;
    co_await cloud_save_steps::switch_on(cloud);
    dismiss();
    // A copy in the outcome means that the player has to choose a record; without one, the sign-in
    // ends with the dismissal.
    if (const auto& copy = cloud.value().copy)
        execute(disasters_controller::instance->m_choose_cloud_save_data_source_popup->show_and_wait(*copy, [] {}));
}

} // namespace mollarks
