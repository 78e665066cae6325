/*
 * Deletes the cloud copy, then the account, then signs the player out, and picks the window that
 * explains the result. `delete_and_report` handles what the player sees, while
 * `delete_copy_and_account` does the work with saving suspended. The two share their results
 * through `pending` objects.
 */
#include "services/account/account_deletion_popup.h"

#include "common/localization/localization.h"
#include "core/application.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/scope_exit.h"
#include "framework/popups/popups2.h"
#include "framework/popups/scoped_fence.h"
#include "services/account/account_was_deleted_popup.h"
#include "services/account/recent_login_required_popup.h"
#include "services/cloud/cloud_save_service_interface.h"
#include "services/cloud/cloud_services.h"

namespace mollarks {

ENGINE_COMPONENT(account_deletion_popup);

routine account_deletion_popup::show_and_wait(std::function<void(bool)> on_result)
{
    m_on_result = std::move(on_result);
    co_await dismissible_window::show_and_wait();
}

void account_deletion_popup::prepare()
{
    bind_with_pause(m_delete_account_button, [this] { execute(delete_and_report()); });
}

routine account_deletion_popup::delete_and_report()
{
    // The session may have ended while the window was open. The tap then does nothing, and
    // `on_result` is not called.
    if (!cloud_services::is_signed_in_with_email())
        co_return;
    const scoped_fence fence(localization::localize("PLEASE_WAIT"));
    engine::pending<bool> deleted;
    engine::pending<bool> signed_out_elsewhere;
    // The pendings are passed by value, yet copies share one result, so both can be read here
    // after the wait.
    co_await delete_copy_and_account(deleted, signed_out_elsewhere);

    const auto& screen = disasters_controller::instance;
    // Success is tested first because `signed_out_elsewhere` is set whatever came of the deletion.
    if (deleted.value())
        execute(screen->m_account_was_deleted_popup->show_and_wait());
    else if (signed_out_elsewhere.value())
        execute(show_message(localization::localize("SIGNED_OUT_ELSEWHERE")));
    else
        execute(screen->m_recent_login_required_popup->show_and_wait());
    dismiss();
    m_on_result(deleted.value());
}

routine account_deletion_popup::delete_copy_and_account(engine::pending<bool> deleted,
                                                        engine::pending<bool> signed_out_elsewhere)
{
    application& app = application::instance();
    // Set up before anything is switched off, so that saving resumes however this routine ends.
    // The flags return before the save, which would otherwise run while saving is still forbidden.
    const engine::scope_exit resume_saving([&app] {
        app.save_data_listeing = true;
        app.saving_allowed = true;
        app.save();
    });
    app.save_data_listeing = false;
    app.switch_cloud_save_off();
    app.saving_allowed = false;

    // Whatever becomes of the copy, the account goes next, and takes its data with it.
    engine::pending<platform::result<>> copy_deleted;
    app.cloud_save_service().delete_save_data(cloud_services::get_user_id(), copy_deleted.callback());
    co_await copy_deleted;
    cloud_services::delete_user_account(deleted.callback());
    co_await deleted;
    // A refused request has signed the player out already: signing in again is not what was missing.
    signed_out_elsewhere.set(!cloud_services::is_signed_in_with_email());
    // This has to come after the check above, which would otherwise find nobody signed in and
    // report every refusal as a sign-out elsewhere.
    cloud_services::sign_out();
}

} // namespace mollarks
