#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// The window of a player who is signed in with e-mail: who they are, when they last synced, and the ways out.
class account_popup : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    void refresh() const;

private:
    void prepare() override;
    void on_update() override;

    routine save_now();
    routine switch_cloud_save_on();
    routine log_out();
    void delete_account();

    // A call may have found the session revoked, which leaves this window nobody to show.
    void refresh_or_dismiss();

    // The log-out window signs the player out and then asks for a restart, in front of this one.
    bool m_logging_out = false;

    const engine::button m_save_button = child("m_save_button");
    const engine::button m_enable_cloud_saving_button = child("m_enable_cloud_saving_button");
    const engine::button m_log_out_button = child("m_log_out_button");
    const engine::button m_delete_button = child("m_delete_button");
    const engine::node m_enable_cloud_saving_holder = child("m_enable_cloud_saving_holder");
    const engine::node m_cloud_save_is_disabled_holder = child("m_cloud_save_is_disabled_holder");
    const engine::label m_email_text = child("m_email_text");
    const engine::label m_id_text = child("m_id_text");
    const engine::label m_synced_time_text = child("m_synced_time_text");
};

} // namespace mollarks
