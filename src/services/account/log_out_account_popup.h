#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Logs out a player with cloud save: the record moves to the cloud, and this device starts a new game.
class log_out_account_popup : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

private:
    void prepare() override;
    routine log_out();

    const engine::button m_log_out_button = child("m_log_out_button");
};

} // namespace mollarks
