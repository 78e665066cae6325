#pragma once

#include "services/account/notice_window.h"

namespace mollarks {

// Says that the mail with the reset link is on its way.
class post_password_reset_popup : public notice_window {
public:
    using notice_window::notice_window;
};

} // namespace mollarks
