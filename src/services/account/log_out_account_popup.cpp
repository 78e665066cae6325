/*
 * Logs out in a fixed order: upload the record, wipe the local one, stop saving, sign out, ask for
 * a restart. A failure in either of the first two steps shows a message and ends the routine with
 * saving_allowed untouched and sign_out not called.
 */
#include "services/account/log_out_account_popup.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/pending.h"
#include "framework/popups/popups2.h"
#include "framework/popups/scoped_fence.h"
#include "services/account/cloud_save_steps.h"
#include "services/account/restart_app_required_popup.h"
#include "services/cloud/cloud_save_service_interface.h"
#include "services/cloud/cloud_services.h"

namespace mollarks {

ENGINE_COMPONENT(log_out_account_popup);

void log_out_account_popup::prepare()
{
    bind_with_pause(m_log_out_button, [this] { execute(log_out()); });
}

routine log_out_account_popup::log_out()
{
    const scoped_fence fence;
    application& app = application::instance();
    // Kept from before the upload, so that a failed one can put it back.
    const engine::date_time last_sync_time = app.data.cloud_save_data.last_sync_time;

    // Uploaded first: the local record may be wiped only while the cloud holds all of it.
    engine::pending<platform::result<>> uploaded;
    app.cloud_save_service().upload_save_data(app.data, /*allow_creation=*/true, uploaded.callback());
    co_await uploaded;
    if (!uploaded.value().ok()) {
        app.data.cloud_save_data.last_sync_time = last_sync_time;
        // The session can end during the upload; the log-out window then has nothing left to log
        // out and closes.
        const bool was_revoked = !cloud_services::is_signed_in_with_email();
        if (was_revoked)
            dismiss();
        execute(show_message(cloud_save_steps::failure_text("LOG_OUT_NOT_UPLOADED")));
        co_return;
    }
    if (!save_data::delete_local()) {
        execute(show_message(localization::localize("LOG_OUT_NOT_WIPED")));
        co_return;
    }

    // Off before anything else happens, since a later save would bring back the record just wiped.
    app.saving_allowed = false;
    // Cancelled ahead of the sign-out, so that handlers held here do not react to it.
    m_subscriptions.cancel();
    cloud_services::sign_out();
    execute(disasters_controller::instance->m_restart_app_required_popup->show_and_wait());
}

} // namespace mollarks
