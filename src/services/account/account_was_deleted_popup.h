#pragma once

#include "services/account/notice_window.h"

namespace mollarks {

// Confirms that the account and its cloud copy are gone.
class account_was_deleted_popup : public notice_window {
public:
    using notice_window::notice_window;
};

} // namespace mollarks
