#pragma once

#include "services/account/notice_window.h"

namespace mollarks {

// Says that the account was not deleted, and leads to the fresh sign-in that a deletion needs.
class recent_login_required_popup : public notice_window {
public:
    using notice_window::notice_window;

private:
    void on_ok() override;
};

} // namespace mollarks
