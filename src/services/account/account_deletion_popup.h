#pragma once

#include "engine/pending.h"
#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Deletes the cloud copy and the account. The local record stays.
class account_deletion_popup : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    // `on_result` hears whether the account was deleted; it is not called when the player backs out.
    routine show_and_wait(std::function<void(bool)> on_result);

private:
    void prepare() override;
    routine delete_and_report();
    static routine delete_copy_and_account(engine::pending<bool> deleted, engine::pending<bool> signed_out_elsewhere);

    const engine::button m_delete_account_button = child("m_delete_account_button");
    std::function<void(bool)> m_on_result;
};

} // namespace mollarks
