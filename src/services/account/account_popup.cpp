/*
 * Shows the signed-in player's identity and sync state, and starts the flows for saving, switching
 * cloud save on, logging out and deleting the account. Most flows end in `refresh_or_dismiss`,
 * which redraws the window while the session lasts and closes it otherwise. Meanwhile `on_update`
 * watches for a session that ends without the window's doing.
 */
#include "services/account/account_popup.h"

#include "common/helpers.h"
#include "common/localization/localization.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/time/network_time.h"
#include "engine/scope_exit.h"
#include "framework/popups/popups2.h"
#include "services/account/account_deletion_popup.h"
#include "services/account/choose_cloud_save_data_source_popup.h"
#include "services/account/cloud_save_steps.h"
#include "services/account/log_out_account_popup.h"
#include "services/cloud/cloud_services.h"

namespace mollarks {

ENGINE_COMPONENT(account_popup);

void account_popup::prepare()
{
    refresh();
    bind_with_pause(m_save_button, [this] { execute(save_now()); });
    bind_with_pause(m_enable_cloud_saving_button, [this] { execute(switch_cloud_save_on()); });
    bind_with_pause(m_log_out_button, [this] { execute(log_out()); });
    bind_with_pause(m_delete_button, [this] { delete_account(); });
}

void account_popup::refresh() const
{
    // Everything shown is set anew, in both states of cloud save, so this can be called again at
    // any time while the window lives.
    m_email_text.set_text(cloud_services::get_user_email());
    m_id_text.set_text(cloud_services::get_user_id());

    const cloud_save_data& state = game::record().cloud_save_data;
    if (state.enabled) {
        const auto since_sync = network_time::instance().get_time() - state.last_sync_time;
        const std::string time = helpers::to_string_dhms(since_sync, 2, /*short_names=*/true);
        m_synced_time_text.set_text(localization::format("SYNCED_X_AGO", time));
    }
    m_synced_time_text.set_active(state.enabled);
    m_cloud_save_is_disabled_holder.set_active(!state.enabled);
    m_enable_cloud_saving_holder.set_active(!state.enabled);

    // With cloud save off the player has not chosen between the copies, so the cloud's must not be overwritten.
    m_save_button.set_active(state.enabled);
}

// The server may sign the player out at any time, after a password reset or the account's deletion on another device.
// When one of this window's own calls was refused, its flow puts the same text into the same message window.
void account_popup::on_update()
{
    // Dismissing the window makes `is_dismissed` stop later updates here, so the message appears
    // once. `m_logging_out` keeps a sign-out the player asked for from being reported as one from
    // elsewhere.
    if (!is_open() || is_dismissed() || m_logging_out || cloud_services::is_signed_in_with_email())
        return;
    dismiss();
    execute(show_message(localization::localize("SIGNED_OUT_ELSEWHERE")));
}

void account_popup::refresh_or_dismiss()
{
    if (cloud_services::is_signed_in_with_email())
        refresh();
    else
        dismiss();
}

routine account_popup::save_now()
{
    if (!cloud_services::is_signed_in_with_email())
        co_return;
    co_await cloud_save_steps::upload(/*allow_creation=*/true);
    refresh_or_dismiss();
}

routine account_popup::switch_cloud_save_on()
{
    if (!cloud_services::is_signed_in_with_email())
        co_return;
    engine::pending<cloud_save_steps::outcome> cloud;
    co_await cloud_save_steps::switch_on(cloud);

    // There are three outcomes: a copy exists and the player must choose, cloud save is on and the
    // window closes, or the download failed, which `switch_on` has already told the player.
    if (const auto& copy = cloud.value().copy) {
        // The choice may be made after this window is gone, hence `while_alive` around the
        // callback.
        co_await disasters_controller::instance->m_choose_cloud_save_data_source_popup->show_and_wait(
            *copy, while_alive([this] { refresh_or_dismiss(); }));
    } else if (cloud.value().switched_on) {
        dismiss();
    } else {
        refresh_or_dismiss();
    }
}

routine account_popup::log_out()
{
    if (game::record().cloud_save_data.enabled) {
        // Raised before the log-out window opens, because that window signs the player out while
        // `on_update` keeps running. The guard lowers it on every way out, unless this window no
        // longer exists.
        m_logging_out = true;
        const engine::scope_exit done(while_alive([this] { m_logging_out = false; }));
        co_await disasters_controller::instance->m_log_out_account_popup->show_and_wait();
    } else {
        // Nothing is awaited between this sign-out and the dismissal below, so `on_update` gets no
        // turn to report it.
        cloud_services::sign_out();
    }
    // A player who backed out of logging out is still signed in and gets a refreshed window.
    refresh_or_dismiss();
}

void account_popup::delete_account()
{
    // The result is ignored because the deletion flow signs the player out even when the account
    // could not be deleted, which leaves nobody to show here.
    execute(disasters_controller::instance->m_account_deletion_popup->show_and_wait(
        while_alive([this](bool) { dismiss(); })));
}

} // namespace mollarks
