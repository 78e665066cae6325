#pragma once

#include "services/account/restart_app_required_popup.h"

namespace mollarks {

// Asks for a restart after the account was deleted.
class account_deleted_restart_app_popup : public restart_app_required_popup {
public:
    using restart_app_required_popup::restart_app_required_popup;
};

} // namespace mollarks
