/*
 * Signs up with the typed credentials and, once that succeeds, switches cloud save on. The outcome
 * picks the next window: one to choose between records if it holds a copy, else the account
 * window.
 */
#include "services/account/create_account_popup.h"

#include "core/main_screen/disasters_controller.h"
#include "services/account/account_popup.h"
#include "services/account/choose_cloud_save_data_source_popup.h"
#include "services/account/cloud_save_steps.h"

namespace mollarks {

ENGINE_COMPONENT(create_account_popup);

routine create_account_popup::submit()
{
    answer signed_up;
    co_await send_credentials(input_type::sign_up, signed_up);
    // Any other answer ends the routine before cloud save is touched.
    if (signed_up.value() != cloud_services::credential_result::success)
        co_return;

    engine::pending<cloud_save_steps::outcome> cloud;
    co_await cloud_save_steps::switch_on(cloud);
    if (const auto& copy = cloud.value().copy) {
        co_await disasters_controller::instance->m_choose_cloud_save_data_source_popup->show_and_wait(*copy, [] {});
    } else {
        dismiss();
        // Started, not awaited, so submit can end while the account window is open.
        execute(disasters_controller::instance->m_account_popup->show_and_wait());
    }
}

} // namespace mollarks
