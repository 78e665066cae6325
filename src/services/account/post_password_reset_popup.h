#pragma once

#include "services/account/notice_window.h"

namespace mollarks {

// Says that the mail with the reset link is on its way, or in which folder it lies.
class post_password_reset_popup : public notice_window {
public:
    using notice_window::notice_window;

private:
    void prepare() override;

    const engine::node m_mail_folder_holder = child("m_mail_folder_holder");
    const engine::label m_mail_folder_text = child("m_mail_folder_text");
};

} // namespace mollarks
